/*
 * Exercises the whole-file writer against real files in a folder of each test's own. Each test
 * writes through WriteWholeFile or a WholeFileWriter and then checks two things: the target's
 * content and mode, and the folder listing, which shows any temporary file left beside the target.
 * The failure seam is process-wide state, so the fixture clears it after every test. The signal
 * test forks a child so that the signal's default action ends the child and not the test runner.
 */
#include "core/FileOutput.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

namespace tarabead::files {
namespace {

namespace fs = std::filesystem;

// A missing file gives an empty string, since the stream fails at once and the iterator starts at
// end of file.
std::string Contents(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// The unnamed stream creates or truncates the file and closes it at the end of the statement, so
// the text is on disk before the next line.
void Put(const std::string& path, const std::string& text) {
    std::ofstream(path, std::ios::binary) << text;
}

// Uses lstat, so a symbolic link reports its own mode and not its target's; on failure the test is
// marked failed and the zeroed mode is returned.
mode_t ModeOf(const std::string& path) {
    struct stat s {};
    EXPECT_EQ(::lstat(path.c_str(), &s), 0) << path;
    return s.st_mode;
}

// A fresh folder of this test alone, removed afterwards; no write failure outlives a test.
class FileOutput : public ::testing::Test {
  protected:
    // The process id and test name keep parallel test processes and the tests of one process
    // apart; a leftover folder from an earlier run is removed first.
    void SetUp() override {
        Folder = ::testing::TempDir() + "tarabead-file-output-" + std::to_string(::getpid()) + "-" +
                 ::testing::UnitTest::GetInstance()->current_test_info()->name();
        fs::remove_all(Folder);
        fs::create_directories(Folder);
    }
    // The injected failures are global, so they are cleared before the folder goes, or the next
    // test's writes would fail.
    void TearDown() override {
        ClearWriteFailure();
        fs::remove_all(Folder);
    }
    // Sorted, so comparisons don't depend on directory order; an unremoved temporary would show up
    // as an extra name starting with a dot.
    std::vector<std::string> Files() const {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(Folder)) {
            names.push_back(entry.path().filename().string());
        }
        std::sort(names.begin(), names.end());
        return names;
    }
    std::string Folder;
};

TEST_F(FileOutput, NewFileGetsTheUsualPermissionsAndAReplacedFileKeepsItsOwn) {
    const std::string fresh = Folder + "/fresh.txt", kept = Folder + "/kept.txt";
    // A new file is opened with 0666, so under umask 027 it gets 0666 & ~027 = 0640; the old mask
    // is restored right after the write.
    const mode_t mask = ::umask(027);
    std::string error;
    const bool written = WriteWholeFile(fresh, "new text", SpecialTarget::Refuse, error);
    ::umask(mask);
    ASSERT_TRUE(written) << error;
    EXPECT_EQ(Contents(fresh), "new text");
    EXPECT_EQ(ModeOf(fresh) & 07777, 0640u);

    Put(kept, "old");
    // An existing target's temporary is created 0600, so 0604 after the write can only come from
    // the writer copying the old mode with fchmod.
    ASSERT_EQ(::chmod(kept.c_str(), 0604), 0);
    ASSERT_TRUE(WriteWholeFile(kept, "replaced", SpecialTarget::Refuse, error)) << error;
    EXPECT_EQ(Contents(kept), "replaced");
    EXPECT_EQ(ModeOf(kept) & 07777, 0604u);
    // Only the two targets remain: both temporaries were renamed over them.
    EXPECT_EQ(Files(), (std::vector<std::string>{"fresh.txt", "kept.txt"}));
}

// Whatever fails on the way, the old file stays byte for byte, no temporary file is left, and
// the reason is the system's.
TEST_F(FileOutput, AFailedWriteOrFlushKeepsTheOldFileAndLeavesNothingBehind) {
    const std::string path = Folder + "/reading.tbx";
    // Eight old bytes against 100000 new ones, so any partial replacement would show in the
    // content check.
    const std::string old = "8 bytes!", text(100000, 'x');
    struct Case {
        const char* what;
        std::size_t failAfter;  // bytes that reach the file before the failure
        int writeError, commitError;
    } cases[] = {
        {"full disk at the first byte", 0, ENOSPC, 0},
        {"full disk halfway", 40000, ENOSPC, 0},
        {"quota one byte short", text.size() - 1, EDQUOT, 0},
        {"I/O error in the last piece", 99000, EIO, 0},
        {"flush to the disk fails", text.size(), 0, EIO},
        {"flush reports a full disk late", text.size(), 0, ENOSPC},
    };
    // Each case restores the old file and clears the seam first, so no case inherits the previous
    // one's byte counter.
    for (const Case& c : cases) {
        Put(path, old);
        ClearWriteFailure();
        if (c.writeError != 0) FailWritesAfter(c.failAfter, c.writeError);
        if (c.commitError != 0) FailCommitWith(c.commitError);
        {
            WholeFileWriter writer(path, SpecialTarget::Refuse);
            ASSERT_TRUE(writer.Open()) << c.what << ": " << writer.Error();
            // Written in pieces, as a stream hands them over.
            bool ok = true;
            // Pieces start at 0, 30000, 60000 and 90000, the last 10000 long; with failAfter 40000
            // the second piece writes 10000 of its bytes and Write returns false, ending the loop.
            for (std::size_t at = 0; ok && at < text.size(); at += 30000) {
                ok = writer.Write(text.data() + at, std::min<std::size_t>(30000, text.size() - at));
            }
            // Writes go through in the two cases whose failure is armed only at commit.
            EXPECT_EQ(ok, c.writeError == 0) << c.what;
            // After a failed write Commit refuses because the writer is marked failed; otherwise
            // the injected error takes the place of fsync's result.
            EXPECT_FALSE(writer.Commit()) << c.what;
            // Either way the reason is the system text of the injected errno.
            EXPECT_EQ(writer.Error(), std::strerror(c.writeError ? c.writeError : c.commitError))
                << c.what;
        }
        // Checked after the writer's scope ends, so its destructor's cleanup is covered too.
        EXPECT_EQ(Contents(path), old) << c.what;
        EXPECT_EQ(Files(), std::vector<std::string>{"reading.tbx"}) << c.what;
    }
    // The seam cleared, the same write goes through.
    ClearWriteFailure();
    std::string error;
    // The same path and text now succeed, so the earlier failures came from the seam.
    EXPECT_TRUE(WriteWholeFile(path, text, SpecialTarget::Refuse, error)) << error;
    EXPECT_EQ(Contents(path), text);
}

TEST_F(FileOutput, AWriterNeverCommittedLeavesTheOldFile) {
    const std::string path = Folder + "/out.csv";
    Put(path, "old");
    {
        // WriteInto matters only for special targets; a regular file is still written under a
        // temporary name.
        WholeFileWriter writer(path, SpecialTarget::WriteInto);
        ASSERT_TRUE(writer.Open());
        ASSERT_TRUE(writer.Write("half", 4));
        EXPECT_EQ(Files().size(), 2u);  // the temporary file beside the target
    }
    // The destructor unlinks the uncommitted temporary, so the target keeps its old text.
    EXPECT_EQ(Contents(path), "old");
    EXPECT_EQ(Files(), std::vector<std::string>{"out.csv"});
}

// A link stays a link: its final target gets the new text, through a chain of links, a link
// relative to its own folder, and a link whose target does not exist yet.
TEST_F(FileOutput, SymbolicLinksAreFollowedAndKept) {
    fs::create_directories(Folder + "/data");
    Put(Folder + "/data/target.txt", "old");
    // The target's own mode must survive replacement through every link.
    ASSERT_EQ(::chmod((Folder + "/data/target.txt").c_str(), 0600), 0);
    fs::create_symlink("data/target.txt", Folder + "/relative");  // relative to Folder
    // Chain points at the relative link, so following it takes two hops.
    fs::create_symlink(Folder + "/relative", Folder + "/chain");
    // The text is relative to the data folder, so the new file must appear as data/missing.txt.
    fs::create_symlink("missing.txt", Folder + "/data/dangling");
    std::string error;
    for (const char* link : {"relative", "chain"}) {
        const std::string text = std::string("through ") + link;
        ASSERT_TRUE(WriteWholeFile(Folder + "/" + link, text, SpecialTarget::Refuse, error))
            << link << ": " << error;
        EXPECT_TRUE(S_ISLNK(ModeOf(Folder + "/" + link))) << link;
        EXPECT_EQ(Contents(Folder + "/data/target.txt"), text) << link;
        EXPECT_EQ(ModeOf(Folder + "/data/target.txt") & 07777, 0600u) << link;
    }
    ASSERT_TRUE(WriteWholeFile(Folder + "/data/dangling", "created", SpecialTarget::Refuse, error))
        << error;
    EXPECT_TRUE(S_ISLNK(ModeOf(Folder + "/data/dangling")));
    EXPECT_EQ(Contents(Folder + "/data/missing.txt"), "created");
    // No temporary is left at the top level; the listing does not look inside data.
    EXPECT_EQ(Files(), (std::vector<std::string>{"chain", "data", "relative"}));

    // A link to itself: the writer follows it until the hop limit of 40 and fails with ELOOP.
    fs::create_symlink("loop", Folder + "/loop");
    EXPECT_FALSE(WriteWholeFile(Folder + "/loop", "x", SpecialTarget::Refuse, error));
    EXPECT_EQ(error, std::strerror(ELOOP));
}

TEST_F(FileOutput, AFifoIsWrittenIntoWhenAskedAndStaysAFifo) {
    const std::string fifo = Folder + "/pipe";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    std::string received;
    // The writer's open of the FIFO blocks until this reader opens it; the reader sees end of file
    // once Commit closes the write end.
    std::thread reader([&] {
        const int fd = ::open(fifo.c_str(), O_RDONLY);
        char buffer[4096];
        for (ssize_t got; fd >= 0 && (got = ::read(fd, buffer, sizeof buffer)) > 0;) {
            received.append(buffer, static_cast<std::size_t>(got));
        }
        if (fd >= 0) ::close(fd);
    });
    const std::string text(200000, 'f');  // more than a pipe holds at once
    WholeFileWriter writer(fifo, SpecialTarget::WriteInto);
    // Short-circuits: Commit runs only after Open and Write both succeed.
    const bool ok = writer.Open() && writer.Write(text.data(), text.size()) && writer.Commit();
    // Joined before the checks, so received is complete and no longer touched by the thread.
    reader.join();
    EXPECT_TRUE(ok) << writer.Error();
    EXPECT_TRUE(writer.WritesInPlace());
    EXPECT_EQ(received, text);
    EXPECT_TRUE(S_ISFIFO(ModeOf(fifo)));
    EXPECT_EQ(Files(), std::vector<std::string>{"pipe"});
}

// A link whose text is no path, as /dev/stdout on a pipe is (/proc/self/fd/N -> "pipe:[...]"),
// still leads to what it names.
TEST_F(FileOutput, ALinkToAPipeOfTheProcessLeadsIntoThePipe) {
    int pipeEnds[2];
    ASSERT_EQ(::pipe(pipeEnds), 0);
    const std::string link = Folder + "/stdout";
    // The link names this process's write end of the pipe.
    fs::create_symlink("/proc/self/fd/" + std::to_string(pipeEnds[1]), link);
    std::string error;
    // stat on the pipe reports a FIFO, so Refuse gives the FIFO reason.
    EXPECT_FALSE(WriteWholeFile(link, "text", SpecialTarget::Refuse, error));
    EXPECT_EQ(error, "Not a regular file (a FIFO)");
    // WriteInto opens the pipe directly; 16 bytes fit in the pipe without a reader.
    EXPECT_TRUE(WriteWholeFile(link, "through the pipe", SpecialTarget::WriteInto, error)) << error;
    ::close(pipeEnds[1]);
    char buffer[64] = {};
    // The buffer is one byte larger than the read limit, so the text stays null-terminated for
    // EXPECT_STREQ.
    EXPECT_EQ(::read(pipeEnds[0], buffer, sizeof buffer - 1), 16);
    EXPECT_STREQ(buffer, "through the pipe");
    ::close(pipeEnds[0]);
    EXPECT_TRUE(S_ISLNK(ModeOf(link)));
    EXPECT_EQ(Files(), std::vector<std::string>{"stdout"});
}

// Refused special files are not opened (a FIFO without a reader would block the open), not
// replaced, and the reason says what they are. A folder is never written into.
TEST_F(FileOutput, SpecialTargetsAreRefusedAtOnceWhenAsked) {
    const std::string fifo = Folder + "/pipe", socket = Folder + "/socket",
                      folder = Folder + "/folder";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    // bind creates the socket file; the descriptor stays open until the cases are done.
    const int s = ::socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    // sun_path is a fixed array, so the path and its null must fit before strcpy.
    ASSERT_LT(socket.size(), sizeof address.sun_path);
    std::strcpy(address.sun_path, socket.c_str());
    ASSERT_EQ(::bind(s, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
    fs::create_directories(folder);
    // The link's text is relative to Folder, where the FIFO lies.
    fs::create_symlink("pipe", Folder + "/link-to-pipe");
    struct Case {
        std::string path;
        SpecialTarget special;
        std::string reason;
    } cases[] = {
        {fifo, SpecialTarget::Refuse, "Not a regular file (a FIFO)"},
        {Folder + "/link-to-pipe", SpecialTarget::Refuse, "Not a regular file (a FIFO)"},
        {socket, SpecialTarget::Refuse, "Not a regular file (a socket)"},
        {folder, SpecialTarget::Refuse, std::strerror(EISDIR)},
        {folder, SpecialTarget::WriteInto, std::strerror(EISDIR)},
    };
    // A folder fails with EISDIR under either choice, since Open checks for a directory before it
    // looks at the choice.
    for (const Case& c : cases) {
        std::string error;
        EXPECT_FALSE(WriteWholeFile(c.path, "text", c.special, error)) << c.path;
        EXPECT_EQ(error, c.reason) << c.path;
    }
    ::close(s);
    EXPECT_TRUE(S_ISFIFO(ModeOf(fifo)));
    EXPECT_TRUE(S_ISSOCK(ModeOf(socket)));
    EXPECT_TRUE(fs::is_empty(folder));
    EXPECT_EQ(Files(), (std::vector<std::string>{"folder", "link-to-pipe", "pipe", "socket"}));

    std::string error;
    // An empty path fails with ENOENT before any system call.
    EXPECT_FALSE(WriteWholeFile("", "text", SpecialTarget::WriteInto, error));
    // A missing folder makes the exclusive create of the temporary fail with ENOENT; only this
    // call's error is checked below.
    EXPECT_FALSE(
        WriteWholeFile(Folder + "/no/such/folder/x", "text", SpecialTarget::WriteInto, error));
    EXPECT_EQ(error, std::strerror(ENOENT));
}

// A process stopped by SIGINT, SIGTERM or SIGHUP in the middle of a write removes its temporary
// file and still ends by that signal; the old file stays.
TEST_F(FileOutput, TemporaryFilesAreRemovedWhenASignalEndsTheProcess) {
    const std::string path = Folder + "/big.csv";
    for (const int signal : {SIGINT, SIGTERM, SIGHUP}) {
        Put(path, "old");
        // Each signal runs in a forked child, since its default action ends the process that gets
        // it.
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            std::signal(signal, SIG_DFL);  // whatever the test runner inherited
            RemoveTemporaryFilesOnSignals();
            // WriteInto on a regular file still uses a temporary; with the second writer the child
            // holds two live temporaries, so the handler must remove more than one slot.
            WholeFileWriter writer(path, SpecialTarget::WriteInto);
            // Distinct exit codes tell in the parent's status which step failed, as a normal exit
            // instead of a signal.
            if (!writer.Open() || !writer.Write("partial", 7)) ::_exit(3);
            WholeFileWriter other(Folder + "/second.csv", SpecialTarget::WriteInto);
            if (!other.Open()) ::_exit(4);
            // The installed handler unlinks both temporaries, restores the default action and
            // raises the signal again.
            std::raise(signal);
            ::_exit(5);  // not reached: the signal ends the process
        }
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        // Ending by the same signal shows the handler re-raised rather than returning or exiting.
        EXPECT_TRUE(WIFSIGNALED(status)) << strsignal(signal) << ", status " << status;
        if (WIFSIGNALED(status)) {
            EXPECT_EQ(WTERMSIG(status), signal);
        }
        EXPECT_EQ(Contents(path), "old") << strsignal(signal);
        // Only big.csv remains: neither temporary, nor second.csv, which was never committed.
        EXPECT_EQ(Files(), std::vector<std::string>{"big.csv"}) << strsignal(signal);
    }
}

}  // namespace
}  // namespace tarabead::files
