#include "core/FileOutput.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <time.h>
#include <unistd.h>

#include <array>
#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstdint>
#include <cstring>
#include <utility>

namespace tarabead::files {

namespace {

// ---------------------------------------------------------------------------------------------
// The test seam: a write failure after a number of bytes, or a failing flush at commit.

struct InjectedFailure {
    std::atomic<bool> WritesArmed{false};
    std::atomic<std::size_t> Remaining{0};
    std::atomic<int> WriteError{0};
    std::atomic<int> CommitError{0};  // 0: none
};
InjectedFailure gInjected;

// ---------------------------------------------------------------------------------------------
// The temporary files a signal handler removes. Plain fixed slots, so that the handler touches
// nothing but lock-free atomics, character arrays and unlink(2).

constexpr std::size_t kSlotCount = 32;
constexpr std::size_t kSlotPathRoom = 4096;

struct TemporarySlot {
    // 0 free, 1 being filled or emptied, 2 holds the path of a live temporary file.
    std::atomic<int> State{0};
    char Path[kSlotPathRoom];
};
std::array<TemporarySlot, kSlotCount> gSlots;
static_assert(std::atomic<int>::is_always_lock_free, "the signal handler reads the slots");

int RememberTemporary(const std::string& path) {
    if (path.size() >= kSlotPathRoom) return -1;
    for (std::size_t i = 0; i < gSlots.size(); ++i) {
        int expected = 0;
        if (gSlots[i].State.compare_exchange_strong(expected, 1)) {
            std::memcpy(gSlots[i].Path, path.c_str(), path.size() + 1);
            gSlots[i].State.store(2);
            return static_cast<int>(i);
        }
    }
    return -1;  // more writers at once than slots: this one is removed only by its destructor
}

void ForgetTemporary(int slot) {
    if (slot >= 0) gSlots[static_cast<std::size_t>(slot)].State.store(0);
}

extern "C" void RemoveTemporariesAndDie(int signal) {
    for (TemporarySlot& slot : gSlots) {
        if (slot.State.load() == 2) ::unlink(slot.Path);
    }
    // The signal's own action now: the process ends as the sender meant, with the signal as its
    // status. The raised signal is blocked until the handler returns.
    std::signal(signal, SIG_DFL);
    std::raise(signal);
}

// ---------------------------------------------------------------------------------------------

// A name for a temporary file beside path: ".NAME.XXXXXX" with six letters or digits.
std::string TemporaryName(const std::string& path, std::uint64_t& state) {
    static constexpr char kLetters[] =
        "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    const std::size_t slash = path.rfind('/');
    const std::string folder = slash == std::string::npos ? "" : path.substr(0, slash + 1);
    const std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
    std::string result = folder + "." + name + ".";
    for (int i = 0; i < 6; ++i) {
        // xorshift64*: only the names need to differ, not to be unguessable (O_EXCL guards).
        state ^= state >> 12;
        state ^= state << 25;
        state ^= state >> 27;
        result += kLetters[((state * 0x2545F4914F6CDD1DULL) >> 33) % (sizeof kLetters - 1)];
    }
    return result;
}

std::uint64_t NameSeed() {
    static std::atomic<std::uint64_t> counter{0};
    timespec now{};
    ::clock_gettime(CLOCK_REALTIME, &now);
    const std::uint64_t seed = static_cast<std::uint64_t>(now.tv_nsec) ^
                               (static_cast<std::uint64_t>(now.tv_sec) << 30) ^
                               (static_cast<std::uint64_t>(::getpid()) << 40) ^
                               (counter.fetch_add(1) * 0x9E3779B97F4A7C15ULL);
    return seed | 1;  // xorshift needs a state other than zero
}

// What kind of special file a mode describes, for the reason a special target is refused.
const char* SpecialKind(mode_t mode) {
    if (S_ISFIFO(mode)) return "Not a regular file (a FIFO)";
    if (S_ISCHR(mode)) return "Not a regular file (a character device)";
    if (S_ISBLK(mode)) return "Not a regular file (a block device)";
    if (S_ISSOCK(mode)) return "Not a regular file (a socket)";
    return "Not a regular file";
}

// The folder part of a path, for syncing the folder after a rename: "." when there is none.
std::string FolderOf(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    if (slash == std::string::npos) return ".";
    if (slash == 0) return "/";
    return path.substr(0, slash);
}

}  // namespace

WholeFileWriter::WholeFileWriter(std::string path, SpecialTarget special)
    : Path(std::move(path)), Special(special) {}

WholeFileWriter::~WholeFileWriter() {
    if (Fd >= 0) ::close(Fd);
    DropTemporary();
}

bool WholeFileWriter::Fail(int error) { return Fail(std::strerror(error)); }

bool WholeFileWriter::Fail(std::string reason) {
    Reason = std::move(reason);
    return false;
}

void WholeFileWriter::DropTemporary() {
    if (Temporary.empty()) return;
    ::unlink(Temporary.c_str());
    ForgetTemporary(Slot);
    Slot = -1;
    Temporary.clear();
}

bool WholeFileWriter::Open() {
    if (Path.empty()) return Fail(ENOENT);
    // What the path names, as the system follows it: this also sees through links whose text is
    // no path, such as /dev/stdout on a pipe (/proc/self/fd/1 -> "pipe:[...]").
    struct stat named {};
    if (::stat(Path.c_str(), &named) == 0 && !S_ISREG(named.st_mode)) {
        if (S_ISDIR(named.st_mode)) return Fail(EISDIR);
        if (Special == SpecialTarget::Refuse) return Fail(SpecialKind(named.st_mode));
        // A device or FIFO takes the bytes as they come; there is nothing to replace.
        Fd = ::open(Path.c_str(), O_WRONLY | O_CLOEXEC | O_NOCTTY);
        if (Fd < 0) return Fail(errno);
        Direct = true;
        return true;
    }

    // A symbolic link is followed to its final target (which may not exist yet): that file is
    // replaced and the link stays a link. Relative links count from the link's own folder.
    FinalPath = Path;
    for (int hops = 0;; ++hops) {
        struct stat link {};
        if (::lstat(FinalPath.c_str(), &link) != 0 || !S_ISLNK(link.st_mode)) break;
        if (hops == 40) return Fail(ELOOP);
        std::string target(static_cast<std::size_t>(link.st_size > 0 ? link.st_size : 255) + 1,
                           '\0');
        const ssize_t length = ::readlink(FinalPath.c_str(), target.data(), target.size());
        if (length < 0) return Fail(errno);
        target.resize(static_cast<std::size_t>(length));
        if (target.empty()) return Fail(ENOENT);
        if (target.front() != '/') {
            const std::size_t slash = FinalPath.rfind('/');
            if (slash != std::string::npos) target = FinalPath.substr(0, slash + 1) + target;
        }
        FinalPath = std::move(target);
    }

    struct stat existing {};
    const bool exists = ::stat(FinalPath.c_str(), &existing) == 0;
    if (exists && !S_ISREG(existing.st_mode)) {  // replaced since the look above
        return Fail(S_ISDIR(existing.st_mode) ? std::strerror(EISDIR)
                                              : SpecialKind(existing.st_mode));
    }

    // A new file gets the permissions any new file gets (0666 less the umask, which open applies);
    // a replaced file keeps its own, and its owner where the system allows.
    std::uint64_t seed = NameSeed();
    for (int attempt = 0; Fd < 0; ++attempt) {
        std::string name = TemporaryName(FinalPath, seed);
        Fd = ::open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, exists ? 0600 : 0666);
        if (Fd >= 0) {
            Temporary = std::move(name);
        } else if (errno != EEXIST || attempt == 100) {
            return Fail(errno);
        }
    }
    Slot = RememberTemporary(Temporary);
    if (exists) {
        if (existing.st_uid != ::geteuid() || existing.st_gid != ::getegid()) {
            // Fails for anyone but the owner of both; the file is then the writer's own.
            [[maybe_unused]] const int ignored = ::fchown(Fd, existing.st_uid, existing.st_gid);
        }
        if (::fchmod(Fd, existing.st_mode & 07777) != 0) {
            const int error = errno;
            ::close(Fd);
            Fd = -1;
            DropTemporary();
            return Fail(error);
        }
    }
    return true;
}

bool WholeFileWriter::Write(const void* data, std::size_t size) {
    if (Fd < 0) return Reason.empty() ? Fail(EBADF) : false;
    const char* at = static_cast<const char*>(data);
    while (size > 0) {
        std::size_t chunk = size;
        if (gInjected.WritesArmed.load()) {
            const std::size_t remaining = gInjected.Remaining.load();
            if (remaining == 0) {
                Failed = true;
                return Fail(gInjected.WriteError.load());
            }
            if (chunk > remaining) chunk = remaining;
        }
        const ssize_t put = ::write(Fd, at, chunk);
        if (put < 0) {
            if (errno == EINTR) continue;
            Failed = true;
            return Fail(errno);
        }
        if (gInjected.WritesArmed.load()) gInjected.Remaining -= static_cast<std::size_t>(put);
        at += put;
        size -= static_cast<std::size_t>(put);
    }
    return true;
}

bool WholeFileWriter::Commit() {
    if (Fd < 0) return Reason.empty() ? Fail(EBADF) : false;
    const int fd = std::exchange(Fd, -1);
    if (Failed) {  // a write went wrong: the old file stays
        ::close(fd);
        DropTemporary();
        return false;
    }
    if (Direct) {
        if (::close(fd) != 0) return Fail(errno);
        return true;
    }
    // Everything on the disk before the rename: a full disk, a quota or an I/O error that the
    // file system reports only now still leaves the old file in place.
    int error = gInjected.CommitError.exchange(0);
    if (error == 0 && ::fsync(fd) != 0) error = errno;
    if (::close(fd) != 0 && error == 0) error = errno;
    if (error == 0 && ::rename(Temporary.c_str(), FinalPath.c_str()) != 0) error = errno;
    if (error != 0) {
        DropTemporary();
        return Fail(error);
    }
    ForgetTemporary(Slot);
    Slot = -1;
    Temporary.clear();
    // The rename itself on the disk, so that the new name survives a crash; a folder that cannot
    // be synced (some file systems refuse) changes nothing about the file written.
    const int folder = ::open(FolderOf(FinalPath).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folder >= 0) {
        ::fsync(folder);
        ::close(folder);
    }
    return true;
}

bool WriteWholeFile(const std::string& path, std::string_view bytes, SpecialTarget special,
                    std::string& error) {
    WholeFileWriter writer(path, special);
    if (writer.Open() && writer.Write(bytes.data(), bytes.size()) && writer.Commit()) return true;
    error = writer.Error();
    return false;
}

void RemoveTemporaryFilesOnSignals() {
    for (const int signal : {SIGINT, SIGTERM, SIGHUP}) {
        struct sigaction current {};
        if (::sigaction(signal, nullptr, &current) != 0) continue;
        if (current.sa_handler == SIG_IGN) continue;  // nohup, or a shell's background job
        struct sigaction action {};
        action.sa_handler = RemoveTemporariesAndDie;
        sigfillset(&action.sa_mask);
        ::sigaction(signal, &action, nullptr);
    }
}

void FailWritesAfter(std::size_t bytes, int error) {
    gInjected.WriteError = error;
    gInjected.Remaining = bytes;
    gInjected.WritesArmed = true;
}

void FailCommitWith(int error) { gInjected.CommitError = error; }

void ClearWriteFailure() {
    gInjected.WritesArmed = false;
    gInjected.CommitError = 0;
}

}  // namespace tarabead::files
