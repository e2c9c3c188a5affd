// Writing a file whole or not at all. A regular file (or a new one) is written under a unique
// temporary name beside it, every write and the final flush to the disk checked, and renamed over
// the old file only when all of it is on the disk: a full disk, a quota or an I/O error leaves the
// old file byte for byte and no temporary file behind. A symbolic link is followed to its final
// target, which is replaced the same way; the link stays. A device, FIFO or socket is not a file
// that can be replaced: it is either written into directly or refused, as the caller chooses.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace tarabead::files {

/// What to do when the target exists and is not a regular file (a device, a FIFO, a socket).
enum class SpecialTarget {
    WriteInto,  ///< open it and write straight into it (a FIFO blocks until a reader comes)
    Refuse,     ///< Open() fails at once with a clear reason, without opening it
};

/// Writes one file whole or not at all; see the top of this file.
class WholeFileWriter {
  public:
    WholeFileWriter(std::string path, SpecialTarget special);
    ~WholeFileWriter();  // an uncommitted temporary file is removed
    WholeFileWriter(const WholeFileWriter&) = delete;
    WholeFileWriter& operator=(const WholeFileWriter&) = delete;

    /// Creates the temporary file (or opens the special target); false: Error() says why.
    bool Open();
    /// Writes all size bytes with write(2), unbuffered, over short writes and interruptions.
    bool Write(const void* data, std::size_t size);
    /// A regular target: flushes the file to the disk, closes it and renames it over the target.
    /// A special target: closes it. False: Error() says why, and the old file is as it was.
    bool Commit();
    /// The system's reason for the last failure, e.g. "No space left on device".
    const std::string& Error() const { return Reason; }
    /// True once Open() has found a special target that is written into directly.
    bool WritesInPlace() const { return Direct; }

  private:
    bool Fail(int error);
    bool Fail(std::string reason);
    void DropTemporary();

    std::string Path;       // as given
    std::string FinalPath;  // after following symbolic links
    std::string Temporary;  // the file being written, beside FinalPath; empty when none
    SpecialTarget Special;
    int Fd = -1;
    int Slot = -1;  // the temporary file's place in the list the signal handler removes
    bool Direct = false;
    bool Failed = false;  // a write went wrong: Commit() keeps the old file
    std::string Reason;
};

/// Convenience for small files: the whole text in one go. False with error set to the reason.
bool WriteWholeFile(const std::string& path, std::string_view bytes, SpecialTarget special,
                    std::string& error);

/// Removes the temporary files of every writer still open when the process gets SIGINT, SIGTERM
/// or SIGHUP, then ends the process by the signal as if it had not been caught. A signal the
/// process ignores (SIGHUP under nohup) stays ignored. Call once, early in main().
void RemoveTemporaryFilesOnSignals();

/// Test seam: after `bytes` more bytes have been written by any writer, the next write fails with
/// errno `error` (e.g. ENOSPC); the bytes up to there are really written. ClearWriteFailure()
/// ends it.
void FailWritesAfter(std::size_t bytes, int error);
/// Test seam: the next Commit() of a regular target fails in its flush to the disk with `error`
/// (EIO, or ENOSPC and EDQUOT as network and quota file systems report them late).
void FailCommitWith(int error);
void ClearWriteFailure();

}  // namespace tarabead::files
