#include "result/core/ReadingFileReader.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

#include "chart/modVedicEphemeris.h"
#include "core/modRTB.h"

namespace tarabead::result {

namespace {

const char* KindOf(mode_t mode) {
    if (S_ISDIR(mode)) return "is a folder, not a file";
    if (S_ISFIFO(mode)) return "is a named pipe, not a file";
    if (S_ISSOCK(mode)) return "is a socket, not a file";
    if (S_ISCHR(mode) || S_ISBLK(mode)) return "is a device, not a file";
    return "is not a regular file";
}

ReadingFileStart Unreadable(int error) {
    return {{}, std::string("cannot be read: ") + std::strerror(error), false};
}

class FileDescriptor {
  public:
    explicit FileDescriptor(int fd) : fd_(fd) {}
    ~FileDescriptor() {
        if (fd_ >= 0) ::close(fd_);
    }
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;
    int get() const { return fd_; }

  private:
    int fd_;
};

}  // namespace

ReadingFileStart ReadReadingFileStart(const std::string& path, std::size_t limit) {
    // O_NONBLOCK: opening a named pipe for reading returns at once instead of waiting for a
    // writer, and a device is never waited on. The kind of file is then judged on what was
    // opened, so it cannot be swapped between the check and the read.
    const FileDescriptor file(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY));
    if (file.get() < 0) {
        // A folder cannot always be opened (no read permission); say what it is all the same.
        struct stat info {};
        if (::stat(path.c_str(), &info) == 0 && !S_ISREG(info.st_mode))
            return {{}, KindOf(info.st_mode), true};
        return Unreadable(errno);
    }
    struct stat info {};
    if (::fstat(file.get(), &info) != 0) return Unreadable(errno);
    if (!S_ISREG(info.st_mode)) return {{}, KindOf(info.st_mode), true};
    if (static_cast<std::uintmax_t>(info.st_size) > ReadingFileSizeLimit) {
        return {
            {}, "is too large to be a reading (" + std::to_string(info.st_size) + " bytes)", true};
    }

    ReadingFileStart start;
    start.Bytes.resize(limit);
    std::size_t have = 0;
    while (have < start.Bytes.size()) {
        const ssize_t got =
            ::read(file.get(), start.Bytes.data() + have, start.Bytes.size() - have);
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) return Unreadable(errno);
        if (got == 0) break;
        have += static_cast<std::size_t>(got);
    }
    start.Bytes.resize(have);
    return start;
}

ReadingFileContent ReadReadingFile(const std::string& path) {
    constexpr const char* NotAReading = "is not a reading";
    if (!HasReadingFileExtension(path)) return {{}, NotAReading, false};
    ReadingFileStart start = ReadReadingFileStart(path, ReadingFileSizeLimit);
    if (!start.Problem.empty()) return {{}, std::move(start.Problem), start.NotAFile};
    std::string name = NakshatraNameFromReadingFile(start.Bytes);
    // A reading names one of the 27 nakshatras; anything else (an empty file, some other text)
    // is not a reading, and would only give empty reports.
    const auto& names = modVedicEphemeris::NakshatraNames;
    if (std::find(names.begin(), names.end(), name) == names.end()) return {{}, NotAReading, false};
    return {std::move(name), {}, false, SavedBirthFromReadingFile(start.Bytes)};
}

}  // namespace tarabead::result
