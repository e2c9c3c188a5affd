// Where commands read and write: a file or standard input, a file written whole or not at all or
// standard output, FIFOs, devices and symbolic links.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "cli/CliCommands.h"
#include "cli/testing/CliRun.h"

namespace tarabead::cli {
namespace {

using namespace tarabead::cli::testing;

TEST(Report, OutputFileIsWrittenWholeOrNotAtAll) {
    const std::string folder =
        ::testing::TempDir() + "tarabead-report-test-" + std::to_string(::getpid());
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    const std::string path = folder + "/reading.txt";
    const mode_t mask = ::umask(022);
    auto r = RunWith({"report", "Hasta", "--output", path});
    ::umask(mask);
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.out, "");
    EXPECT_EQ(Contents(path), RunWith({"report", "Hasta"}).out);
    struct stat written {};
    ASSERT_EQ(::stat(path.c_str(), &written), 0);
    EXPECT_EQ(written.st_mode & 0777, 0644u);  // as any new file, not private to the user
    EXPECT_EQ(FilesIn(folder), std::vector<std::string>{"reading.txt"});

    // "-" is standard output.
    r = RunWith({"report", "Hasta", "--output=-"});
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.out, Contents(path));

    // Failures name the file asked for and leave nothing behind.
    struct Case {
        const char* what;
        std::string output, reason;
    } cases[] = {
        {"missing folder", folder + "/no/such/folder/reading.txt",
         "cannot write " + folder + "/no/such/folder/reading.txt: No such file or directory"},
        {"a folder in the way", folder + "/sub", "cannot write " + folder + "/sub: Is a directory"},
    };
    std::filesystem::create_directories(folder + "/sub");
    for (const Case& c : cases) {
        r = RunWith({"report", "Hasta", "--output", c.output});
        EXPECT_EQ(r.status, ExitStatus::BadInput) << c.what;
        EXPECT_EQ(r.err, "tarabead-cli: " + c.reason + "\n") << c.what;
        EXPECT_EQ(FilesIn(folder), (std::vector<std::string>{"reading.txt", "sub"})) << c.what;
        EXPECT_TRUE(std::filesystem::is_empty(folder + "/sub")) << c.what;
    }
    std::filesystem::remove_all(folder);
}

TEST(Batch, ReadsAFileOrStandardInputAndWritesAFileOrStandardOutput) {
    const std::string folder =
        ::testing::TempDir() + "tarabead-batch-test-" + std::to_string(::getpid());
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    const std::string input =
        "day,month,year,hour,minute,zone,lon_deg,lon_min,lon_dir,dst\n"
        "15,8,1947,0,0,34,77,13,E,0\n"
        "30,2,2004,1,0,0,1,0,E,0\n";
    const std::string path = folder + "/births.csv";
    std::ofstream(path) << input;

    const auto fromStdin = RunWith({"batch"}, input);
    EXPECT_EQ(fromStdin.status, ExitStatus::BadInput);
    EXPECT_EQ(fromStdin.err, "tarabead-cli: line 3: Please Enter Correct Date Or Month!\n");
    EXPECT_EQ(RunWith({"batch", "-"}, input).out, fromStdin.out);

    // Messages about rows name the file.
    auto r = RunWith({"batch", path});
    EXPECT_EQ(r.out, fromStdin.out);
    EXPECT_EQ(r.err, "tarabead-cli: " + path + ": line 3: Please Enter Correct Date Or Month!\n");

    r = RunWith({"batch", path, "--output", folder + "/out.csv"});
    EXPECT_EQ(r.status, ExitStatus::BadInput);
    EXPECT_EQ(r.out, "");
    EXPECT_EQ(Contents(folder + "/out.csv"), fromStdin.out);
    EXPECT_EQ(RunWith({"batch", "--output=-", path}).out, fromStdin.out);

    struct Case {
        const char* what;
        std::vector<std::string> args;
        std::string err;
    } cases[] = {
        {"missing input",
         {"batch", folder + "/none.csv"},
         "tarabead-cli: cannot read " + folder + "/none.csv: No such file or directory\n"},
        {"a folder as input",
         {"batch", folder},
         "tarabead-cli: cannot read " + folder + ": Is a directory\n"},
        {"output into a missing folder",
         {"batch", path, "--output", folder + "/no/out.csv"},
         "tarabead-cli: cannot write " + folder + "/no/out.csv: No such file or directory\n"},
    };
    for (const Case& c : cases) {
        r = RunWith(c.args);
        EXPECT_EQ(r.status, ExitStatus::BadInput) << c.what;
        EXPECT_EQ(r.err, c.err) << c.what;
        EXPECT_EQ(r.out, "") << c.what;
    }
    EXPECT_EQ(FilesIn(folder), (std::vector<std::string>{"births.csv", "out.csv"}));
    std::filesystem::remove_all(folder);
}

// --output writes into a FIFO or a device instead of putting a file in its place, and replaces
// the target of a symbolic link, keeping the link. The device is a node of its own like
// /dev/full (made where the system allows it), never the system's.
TEST(Batch, OutputIntoFifosDevicesAndLinks) {
    const std::string folder =
        ::testing::TempDir() + "tarabead-special-test-" + std::to_string(::getpid());
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    const std::string input =
        "day,month,year,hour,minute,zone,lon_deg,lon_min,lon_dir,dst\n15,8,1947,0,0,34,77,13,E,0\n";
    const std::string expected = RunWith({"batch"}, input).out;

    const std::string fifo = folder + "/fifo";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    // The reading end is open before the batch starts, so its output waits in the pipe (it is
    // smaller than a pipe holds) and nothing blocks, however the batch treats the FIFO.
    const int readEnd = ::open(fifo.c_str(), O_RDONLY | O_NONBLOCK);
    ASSERT_GE(readEnd, 0);
    auto r = RunWith({"batch", "--output", fifo}, input);
    std::string received(1 << 16, '\0');
    const ssize_t got = ::read(readEnd, received.data(), received.size());
    received.resize(got > 0 ? static_cast<std::size_t>(got) : 0);
    ::close(readEnd);
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(received, expected);
    struct stat s {};
    ASSERT_EQ(::lstat(fifo.c_str(), &s), 0);
    EXPECT_TRUE(S_ISFIFO(s.st_mode));

    std::filesystem::create_directories(folder + "/data");
    std::ofstream(folder + "/data/out.csv") << "old";
    std::filesystem::create_symlink("data/out.csv", folder + "/link");
    r = RunWith({"report", "Revati", "--output", folder + "/link"});
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_TRUE(std::filesystem::is_symlink(folder + "/link"));
    EXPECT_EQ(Contents(folder + "/data/out.csv"), RunWith({"report", "Revati"}).out);
    EXPECT_EQ(FilesIn(folder), (std::vector<std::string>{"data", "fifo", "link"}));
    EXPECT_EQ(FilesIn(folder + "/data"), std::vector<std::string>{"out.csv"});

    const std::string full = folder + "/full";
    if (::mknod(full.c_str(), S_IFCHR | 0600, ::makedev(1, 7)) == 0 &&
        ::access(full.c_str(), W_OK) == 0 && IsCharacterDevice(full)) {
        for (const std::vector<std::string>& args :
             {std::vector<std::string>{"batch", "--output", full},
              {"report", "Revati", "--output", full}}) {
            r = RunWith(args, input);
            EXPECT_EQ(r.status, ExitStatus::BadInput) << args[0];
            EXPECT_EQ(r.err, "tarabead-cli: cannot write " + full + ": No space left on device\n");
            EXPECT_TRUE(IsCharacterDevice(full)) << args[0];
        }
    } else {
        std::cout << "[  NOTE    ] no device node could be made here; devices left unchecked\n";
    }
    std::filesystem::remove_all(folder);
}

}  // namespace
}  // namespace tarabead::cli
