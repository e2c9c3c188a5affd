// Where a command reads and writes: standard input or a file, standard output or a file written
// whole or not at all.
#pragma once

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <istream>
#include <memory>
#include <optional>
#include <ostream>
#include <string>

#include "cli/CsvStream.h"
#include "core/FileOutput.h"

namespace tarabead::cli {

/// The text of the last system error (errno).
inline std::string ErrnoText() { return std::strerror(errno); }

// The output a command writes: standard output, or a file written whole or not at all (see
// files::WholeFileWriter: a regular file is replaced only when complete, a symbolic link's target
// is replaced and the link kept, a device or FIFO is written into). A failure on standard output
// is reported once, by Run, after the command.
class OutputTarget {
  public:
    OutputTarget(const std::string* path, std::ostream& out) : Out(out) {
        if (path && *path != "-") {
            Path = *path;
            File.emplace(*path, files::SpecialTarget::WriteInto);
        }
    }
    OutputTarget(const OutputTarget&) = delete;
    OutputTarget& operator=(const OutputTarget&) = delete;

    /// Opens the file; false with Error set if it cannot be written.
    bool Open() {
        if (!File) {
            Sink = std::make_unique<StreamSink>(Out);
            return true;
        }
        if (!File->Open()) return false;
        Sink = std::make_unique<WriterSink>(*File);
        return true;
    }

    ByteSink& Bytes() { return *Sink; }

    /// Puts the file in place (or flushes standard output); false on a failure of the file.
    bool Commit() {
        if (!File) {
            Out.flush();
            return true;
        }
        return File->Commit();
    }

    bool ToFile() const { return File.has_value(); }
    /// Why the file could not be opened, written or put in place, naming it as the user did.
    std::string Error() const { return "cannot write " + Path + ": " + File->Error(); }

  private:
    // The file's writer as a sink for the output buffer.
    class WriterSink final : public ByteSink {
      public:
        explicit WriterSink(files::WholeFileWriter& writer) : Writer(writer) {}
        bool Write(const char* data, std::size_t size) override { return Writer.Write(data, size); }

      private:
        files::WholeFileWriter& Writer;
    };

    std::ostream& Out;
    std::string Path;
    std::optional<files::WholeFileWriter> File;
    std::unique_ptr<ByteSink> Sink;
};

// The input a command reads: standard input, or a file.
class InputSource {
  public:
    InputSource(const std::string* path, std::istream& in) : In(in) {
        if (path && *path != "-") Path = *path;
    }
    InputSource(const InputSource&) = delete;
    InputSource& operator=(const InputSource&) = delete;
    ~InputSource() {
        if (Fd >= 0) ::close(Fd);
    }

    bool Open() {
        if (Path.empty()) {
            Source = std::make_unique<StreamSource>(In);
            return true;
        }
        Fd = ::open(Path.c_str(), O_RDONLY | O_CLOEXEC);
        if (Fd < 0) return false;
        Source = std::make_unique<FileSource>(Fd);
        return true;
    }

    ByteSource& Bytes() { return *Source; }
    /// The name to show in messages: the file as the user gave it, or empty for standard input.
    const std::string& Name() const { return Path; }
    std::string Error() const {
        return "cannot read " + (Path.empty() ? std::string("standard input") : Path) + ": " +
               ErrnoText();
    }

  private:
    std::istream& In;
    std::string Path;
    int Fd = -1;
    std::unique_ptr<ByteSource> Source;
};

}  // namespace tarabead::cli
