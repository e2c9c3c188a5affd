#include "result/core/ReadingFileReader.h"

#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "core/modRTB.h"

namespace tarabead::result {
namespace {

namespace fs = std::filesystem;

class ReadingFileReaderTest : public ::testing::Test {
  protected:
    void SetUp() override {
        folder_ = fs::temp_directory_path() /
                  ("tarabead-reader-" + std::to_string(::getpid()) + "-" +
                   ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(folder_);
        fs::create_directories(folder_);
    }
    void TearDown() override { fs::remove_all(folder_); }

    std::string Write(const std::string& name, const std::string& bytes) {
        const std::string path = (folder_ / name).string();
        std::ofstream(path, std::ios::binary) << bytes;
        return path;
    }

    fs::path folder_;
};

TEST_F(ReadingFileReaderTest, ReadsTheStartOfARegularFile) {
    const std::string reading = ReadingFileBytes("Revati");
    EXPECT_EQ(ReadReadingFileStart(Write("r.tbx", reading)).Bytes, reading);
    const ReadingFileStart empty = ReadReadingFileStart(Write("empty.tbx", ""));
    EXPECT_EQ(empty.Problem, "");
    EXPECT_EQ(empty.Bytes, "");
    // At the size limit a file is still read, but only its first ReadingFileLineLimit bytes.
    const ReadingFileStart full =
        ReadReadingFileStart(Write("full.tbx", std::string(ReadingFileSizeLimit, 'x')));
    EXPECT_EQ(full.Problem, "");
    EXPECT_EQ(full.Bytes.size(), ReadingFileLineLimit);
}

// The birth details are read from the whole file, however far past the first line's bound they
// reach; a one-line file and details that are not whole give none, and the file opens all the
// same.
TEST_F(ReadingFileReaderTest, ReadsTheBirthDetailsOfTheWholeFile) {
    SavedBirth birth;
    birth.PersonName = std::string(2 * ReadingFileLineLimit, 'a');
    birth.ZoneRow = 34;
    birth.BirthDetails.Day = 15;
    birth.BirthDetails.Month = 8;
    birth.BirthDetails.Year = 1947;
    birth.BirthDetails.ZoneHours = 5;
    birth.BirthDetails.ZoneMinutes = 30;
    birth.BirthDetails.ZoneEast = true;
    birth.BirthDetails.LongitudeDegrees = 77;
    birth.BirthDetails.LongitudeMinutes = 13;
    birth.BirthDetails.LongitudeEast = true;
    birth.City = "Delhi";
    const std::string bytes = ReadingFileBytes("Pushya", birth);
    ASSERT_GT(bytes.size(), ReadingFileLineLimit);
    const ReadingFileContent whole = ReadReadingFile(Write("long.tbx", bytes));
    EXPECT_EQ(whole.NakshatraName, "Pushya");
    ASSERT_TRUE(whole.Birth.has_value());
    EXPECT_EQ(*whole.Birth, birth);

    const ReadingFileContent oneLine =
        ReadReadingFile(Write("one.tbx", ReadingFileBytes("Pushya")));
    EXPECT_EQ(oneLine.NakshatraName, "Pushya");
    EXPECT_FALSE(oneLine.Birth.has_value());
    // Cut short before its longitude: not whole, so the file reads as its first line alone.
    const std::string cut = bytes.substr(0, bytes.find("longitude="));
    const ReadingFileContent partial = ReadReadingFile(Write("cut.tbx", cut));
    EXPECT_EQ(partial.NakshatraName, "Pushya");
    EXPECT_FALSE(partial.Birth.has_value());
}

// Each of these would once have kept the window waiting (a named pipe without a writer) or read
// something that cannot be a reading; each is refused at once, before a byte is read.
TEST_F(ReadingFileReaderTest, RefusesWhatIsNotAFileAtOnce) {
    const std::string pipe = (folder_ / "pipe.tbx").string();
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
    const std::string socketPath = (folder_ / "socket.tbx").string();
    const int sock = ::socket(AF_UNIX, SOCK_STREAM, 0);
    ASSERT_GE(sock, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    ASSERT_LT(socketPath.size(), sizeof(address.sun_path));
    socketPath.copy(address.sun_path, socketPath.size());
    ASSERT_EQ(::bind(sock, reinterpret_cast<sockaddr*>(&address), sizeof(address)), 0);
    fs::create_directory(folder_ / "folder.tbx");
    const std::string large = Write("large.tbx", std::string(ReadingFileSizeLimit + 1, 'x'));

    const struct {
        std::string Path;
        std::string Problem;
    } cases[] = {
        {pipe, "is a named pipe, not a file"},
        {socketPath, "is a socket, not a file"},
        {(folder_ / "folder.tbx").string(), "is a folder, not a file"},
        {large, "is too large to be a reading (65537 bytes)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Path);
        const ReadingFileStart start = ReadReadingFileStart(c.Path);
        EXPECT_EQ(start.Problem, c.Problem);
        EXPECT_TRUE(start.NotAFile);
        EXPECT_EQ(start.Bytes, "");
    }
    ::close(sock);
}

TEST_F(ReadingFileReaderTest, AMissingFileGivesTheSystemsReason) {
    const ReadingFileStart start = ReadReadingFileStart((folder_ / "missing.tbx").string());
    EXPECT_EQ(start.Problem, "cannot be read: No such file or directory");
    EXPECT_FALSE(start.NotAFile);
}

TEST_F(ReadingFileReaderTest, AReadingMustNameANakshatra) {
    EXPECT_EQ(ReadReadingFile(Write("r.tbx", ReadingFileBytes("Uttara Ashadha"))).NakshatraName,
              "Uttara Ashadha");
    for (const std::string& bytes : {std::string(), std::string("Revati\r\n")}) {
        const ReadingFileContent content = ReadReadingFile(Write("other.tbx", bytes));
        EXPECT_TRUE(content.Refused());
        EXPECT_EQ(content.Problem, "is not a reading");
    }
    EXPECT_EQ(ReadReadingFile(Write("r.TBX", ReadingFileBytes("Revati"))).Problem,
              "is not a reading");
    const std::string pipe = (folder_ / "pipe.tbx").string();
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
    EXPECT_TRUE(ReadReadingFile(pipe).NotAFile);
}

}  // namespace
}  // namespace tarabead::result
