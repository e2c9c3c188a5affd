// Reads the start of a reading file without ever blocking on what only looks like one.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

#include "core/modRTB.h"
#include "result/core/SavedBirth.h"

namespace tarabead::result {

/// Largest file taken for a reading. A reading is one short line; anything this large is some
/// other file under a reading's name.
inline constexpr std::uintmax_t ReadingFileSizeLimit = 64 * 1024;

/// The start of a reading file, or why it was not read.
struct ReadingFileStart {
    /// Up to the limit asked for of the bytes from the start of the file.
    std::string Bytes;
    /// Empty when Bytes were read; otherwise what stands in the way, to follow the file's name:
    /// "is a named pipe, not a file", "cannot be read: Permission denied", ...
    std::string Problem;
    /// True when the path names something other than a regular file, or a file too large to be
    /// a reading: not a reading, whatever it holds.
    bool NotAFile = false;
};

/// Opens path without waiting for a writer (a named pipe answers at once) and reads the start of
/// it when it is a regular file of at most ReadingFileSizeLimit bytes. Folders, named pipes,
/// devices and sockets are refused before a byte is read. At most limit bytes are read.
ReadingFileStart ReadReadingFileStart(const std::string& path,
                                      std::size_t limit = ReadingFileLineLimit);

/// A file opened as a reading: the nakshatra it names, or why it is not a reading.
struct ReadingFileContent {
    std::string NakshatraName;  ///< one of the 27 names, in UTF-8; empty when refused
    std::string Problem;        ///< as in ReadingFileStart; "is not a reading" for other content
    bool NotAFile = false;      ///< as in ReadingFileStart
    /// The birth details the file keeps after its first line; nothing for a one-line file and
    /// for details that are not whole.
    std::optional<SavedBirth> Birth{};
    bool Refused() const { return NakshatraName.empty(); }
};

/// Judges the file at path (a name ending in "tbx") as a reading: its first line must name one
/// of the 27 nakshatras. The whole file (at most ReadingFileSizeLimit bytes) is read for the
/// birth details after that line. Never blocks (see ReadReadingFileStart).
ReadingFileContent ReadReadingFile(const std::string& path);

}  // namespace tarabead::result
