// The installed program, as a shell runs it: standard streams, a full device, signals, and runs
// writing the same file at once.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <regex>

#include "cli/CliCommands.h"
#include "cli/testing/CliRun.h"

namespace tarabead::cli {
namespace {

using namespace tarabead::cli::testing;

TEST(Program, VersionHelpAndStandardStreams) {
    auto p = Shell(kCli + " --version");
    EXPECT_EQ(p.status, 0);
    EXPECT_TRUE(std::regex_match(p.out, std::regex("tarabead-cli [0-9]+\\.[0-9]+(\\.[0-9]+)*\n")))
        << p.out;
    EXPECT_EQ(p.err, "");
    p = Shell(kCli + " batch --help");
    EXPECT_EQ(p.status, 0);
    EXPECT_EQ(p.out.rfind("usage: tarabead-cli batch", 0), 0u);

    const std::string input =
        "day,month,year,hour,minute,zone,lon_deg,lon_min,lon_dir,dst\\r\\n"
        "15,8,1947,0,0,34,77,13,E,0\\r\\n";
    const auto piped = Shell("printf '" + input + "' | " + kCli + " batch -");
    EXPECT_EQ(piped.status, 0);
    EXPECT_EQ(piped.out,
              std::string(kHeaderOut) +
                  "15,8,1947,0,0,34,77,13,E,0,-5.5,2432413,-0.52382557608943647,117.10965572771966,"
                  "-23.121832510157226,93.987823217562436,7,Pushya,\n");
    EXPECT_EQ(Shell("printf '" + input + "' | " + kCli + " batch").out, piped.out);
    p = Shell(kCli + " report Revati --output -");
    EXPECT_EQ(p.status, 0);
    EXPECT_EQ(p.out, RunWith({"report", "Revati"}).out);
}

// Standard output on a full device: every command says so and exits 1.
TEST(Program, StandardOutputOnAFullDeviceIsAWriteError) {
    if (!IsCharacterDevice("/dev/full")) GTEST_SKIP() << "no /dev/full here";
    for (const std::string args :
         {"zones", "places pune",
          "nakshatra --date 1947-08-15 --time 0:00 --zone 34 --longitude "
          "77:13E",
          "--help", "--version", "batch --help", "help batch", "report Revati"}) {
        const auto p = Shell(kCli + " " + args + " >/dev/full");
        EXPECT_EQ(p.status, 1) << args;
        EXPECT_EQ(p.err, "tarabead-cli: write error: No space left on device\n") << args;
    }
    const auto p = Shell(
        "printf 'day,month,year,hour,minute,zone,lon_deg,lon_min,lon_dir,dst\\n"
        "15,8,1947,0,0,34,77,13,E,0\\n' | " +
        kCli + " batch >/dev/full");
    EXPECT_EQ(p.status, 1);
    EXPECT_EQ(p.err, "tarabead-cli: write error: No space left on device\n");
}

// A batch stopped by SIGINT, SIGTERM or SIGHUP while it writes an output file leaves the old
// file and no temporary file, and ends by that signal.
TEST(Program, ASignalLeavesNoTemporaryFileBehind) {
    const std::string folder =
        ::testing::TempDir() + "tarabead-signal-test-" + std::to_string(::getpid());
    const std::string target = folder + "/out.csv";
    for (const int signal : {SIGINT, SIGTERM, SIGHUP}) {
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
        std::ofstream(target) << "old";
        int input[2];
        ASSERT_EQ(::pipe(input), 0);
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            // The dispositions a user's shell gives a program in the foreground.
            for (const int s : {SIGINT, SIGTERM, SIGHUP}) std::signal(s, SIG_DFL);
            ::dup2(input[0], STDIN_FILENO);
            ::close(input[0]);
            ::close(input[1]);
            ::execl(TARABEAD_CLI, "tarabead-cli", "batch", "-", "--output", target.c_str(),
                    static_cast<char*>(nullptr));
            ::_exit(127);
        }
        ::close(input[0]);
        const std::string rows =
            "day,month,year,hour,minute,zone,lon_deg,lon_min,lon_dir,dst\n"
            "15,8,1947,0,0,34,77,13,E,0\n";
        ASSERT_EQ(::write(input[1], rows.data(), rows.size()), static_cast<ssize_t>(rows.size()));
        // The batch is running, its temporary file beside the target, the input still open.
        bool writing = false;
        for (int wait = 0; wait < 1000 && !writing; ++wait) {
            writing = FilesIn(folder).size() == 2;
            if (!writing) ::usleep(10000);
        }
        EXPECT_TRUE(writing) << strsignal(signal);
        ::kill(child, signal);
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        ::close(input[1]);
        EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == signal)
            << strsignal(signal) << ": status " << status;
        EXPECT_EQ(FilesIn(folder), std::vector<std::string>{"out.csv"}) << strsignal(signal);
        EXPECT_EQ(Contents(target), "old") << strsignal(signal);
    }
    std::filesystem::remove_all(folder);
}

// Runs writing the same file at once each write a whole file of their own and rename it into
// place, so the file afterwards is one run's output, whole, and no partial file is left over.
TEST(Program, RunsWritingTheSameOutputAtOnceLeaveOneWholeFile) {
    const std::string folder =
        ::testing::TempDir() + "tarabead-race-test-" + std::to_string(::getpid());
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    const std::string target = folder + "/reading";
    const std::string text = RunWith({"report", "Revati"}).out;
    const std::string html = RunWith({"report", "Krittika", "--format", "html"}).out;
    for (int round = 0; round < 8; ++round) {
        const auto p = Shell(kCli + " report Revati --output '" + target + "' & " + kCli +
                             " report Krittika --format=html --output '" + target + "' & " + kCli +
                             " report Revati --output '" + target + "' & wait");
        ASSERT_EQ(p.err, "");
        const std::string written = Contents(target);
        EXPECT_TRUE(written == text || written == html) << "round " << round;
        EXPECT_EQ(FilesIn(folder), std::vector<std::string>{"reading"});
    }
    std::filesystem::remove_all(folder);
}

}  // namespace
}  // namespace tarabead::cli
