// The command line: malformed lines, option values, help and version, and a failed standard
// output.
#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>

#include "cli/CliCommands.h"
#include "cli/testing/CliRun.h"

namespace tarabead::cli {
namespace {

using namespace tarabead::cli::testing;

TEST(CommandLine, MalformedCommandLinesPrintUsageAndExit2) {
    const std::vector<std::vector<std::string>> cases{
        {},
        {"horoscope"},
        {"nakshatra", "--date", "1947-08-15"},
        {"nakshatra", "--date", "1947-08-15", "--time", "0:00", "--zone", "34"},
        {"nakshatra", "--date", "1947-08-15", "--time", "0:00", "--longitude", "77:13E"},
        {"nakshatra", "--date", "1947-08-15", "--time", "0:00", "--zone", "34", "--longitude"},
        {"nakshatra", "--date", "1947-08-15", "--time", "0:00", "--zone", "34", "--longitude",
         "77:13E", "--colour"},
        {"zones", "extra"},
        {"nakshatra", "--dst=1", "--date", "1947-08-15", "--time", "0:00", "--zone", "34",
         "--longitude", "77:13E"},
        {"nakshatra", "--date=1947-08-15", "--date", "1947-08-15", "--time", "0:00", "--zone", "34",
         "--longitude", "77:13E"},
        {"batch", "a.csv", "b.csv"},
        {"help", "horoscope"},
        {"report", "Revati", "--format", "xml"},
        {"batch", "--output", ""},
        {"report", "Revati", "--output="},
    };
    for (const auto& args : cases) {
        const auto r = RunWith(args);
        const std::string line = ::testing::PrintToString(args);
        EXPECT_EQ(r.status, ExitStatus::Usage) << line;
        EXPECT_NE(r.err.find("usage:"), std::string::npos) << line << ": " << r.err;
        EXPECT_EQ(r.out, "") << line;
    }
}

TEST(CommandLine, OptionValuesWithEqualsSignOrInTheNextArgument) {
    const auto spaced = RunWith({"nakshatra", "--date", "1976-07-04", "--time", "12:00", "--zone",
                                 "27", "--longitude", "74:0W", "--dst", "--details"});
    const auto joined = RunWith({"nakshatra", "--date=1976-07-04", "--time=12:00", "--zone=27",
                                 "--longitude=74:0W", "--dst", "--details"});
    EXPECT_EQ(spaced.status, 0);
    EXPECT_EQ(joined.status, 0);
    EXPECT_EQ(joined.out, spaced.out);
    EXPECT_NE(joined.out.find("nakshatra Hasta\n"), std::string::npos);
    // A value may begin with a dash; it is then refused on its merits, not as an option.
    const auto dashed = RunWith({"nakshatra", "--date", "1990-04-01", "--time", "1:00", "--zone",
                                 "-1", "--longitude", "1:0E"});
    EXPECT_EQ(dashed.status, ExitStatus::BadInput);
    EXPECT_NE(dashed.err.find("zone"), std::string::npos);
    // After "--" a word that begins with a dash is an operand.
    const auto operand = RunWith({"report", "--", "--Revati"});
    EXPECT_EQ(operand.status, ExitStatus::BadInput);
    EXPECT_NE(operand.err.find("does not name a known birth nakshatra"), std::string::npos);
}

TEST(CommandLine, HelpAndVersionGoToStandardOutputWithStatus0) {
    struct Case {
        std::vector<std::string> args;
        const char* starts;
    } cases[] = {
        {{"--help"}, "usage: tarabead-cli COMMAND"},
        {{"-h"}, "usage: tarabead-cli COMMAND"},
        {{"help"}, "usage: tarabead-cli COMMAND"},
        {{"help", "batch"}, "usage: tarabead-cli batch [--output FILE] [--crossings] [FILE|-]\n"},
        {{"batch", "--help"}, "usage: tarabead-cli batch [--output FILE] [--crossings] [FILE|-]\n"},
        {{"report", "-h"},
         "usage: tarabead-cli report [--format text|html] [--output FILE] NAME\n"},
        {{"zones", "--help"}, "usage: tarabead-cli zones\n"},
        // Help is given even where the rest of the command line is incomplete.
        {{"nakshatra", "--date", "1947-08-15", "--help"},
         "usage: tarabead-cli nakshatra --date YYYY-MM-DD --time H:MM [--zone ROW]"},
        {{"--version"}, "tarabead-cli 1."},
    };
    for (const Case& c : cases) {
        const auto r = RunWith(c.args);
        EXPECT_EQ(r.status, 0) << c.args[0];
        EXPECT_EQ(r.err, "") << c.args[0];
        EXPECT_EQ(r.out.rfind(c.starts, 0), 0u) << r.out;
    }
    // Every command is listed in the help, and every option explained in its command's help.
    const std::string help = RunWith({"--help"}).out;
    for (const CommandSpec& command : Commands()) {
        EXPECT_NE(help.find("\n  " + std::string(command.Name) + " "), std::string::npos);
        const auto r = RunWith({std::string(command.Name), "--help"});
        for (const OptionSpec& option : command.Options) {
            EXPECT_NE(r.out.find("\n  " + std::string(option.Name)), std::string::npos)
                << command.Name << " " << option.Name;
        }
    }
}

// A stream buffer that takes the first `room` bytes and then fails, either on the write that
// passes them or only when flushed.
class FailingBuffer : public std::streambuf {
  public:
    FailingBuffer(std::size_t room, bool failOnFlushOnly) : Room(room), OnFlush(failOnFlushOnly) {}
    std::string Taken;

  protected:
    int_type overflow(int_type c) override {
        if (traits_type::eq_int_type(c, traits_type::eof())) return traits_type::not_eof(c);
        const char ch = traits_type::to_char_type(c);
        return xsputn(&ch, 1) == 1 ? c : traits_type::eof();
    }
    std::streamsize xsputn(const char* data, std::streamsize size) override {
        const auto wanted = static_cast<std::size_t>(size);
        if (!OnFlush && Taken.size() + wanted > Room) return 0;
        Taken.append(data, wanted);
        return size;
    }
    int sync() override { return OnFlush && Taken.size() > Room ? -1 : 0; }

  private:
    std::size_t Room;
    bool OnFlush;
};

// Every command that writes standard output fails with status 1 and one message when its output
// does not all get there, whether the write itself fails or only the final flush.
TEST(CommandLine, AFailedStandardOutputIsAWriteErrorWithStatus1) {
    const std::string rows =
        "day,month,year,hour,minute,zone,lon_deg,lon_min,lon_dir,dst\n15,8,1947,0,0,34,77,13,E,0\n";
    const std::vector<std::vector<std::string>> commands{
        {"zones"},
        {"places", "pune"},
        {"nakshatra", "--date", "1947-08-15", "--time", "0:00", "--zone", "34", "--longitude",
         "77:13E", "--details"},
        {"--help"},
        {"--version"},
        {"batch", "--help"},
        {"help", "batch"},
        {"report", "Revati"},
        {"report", "Revati", "--output", "-"},
        {"batch"},
    };
    for (const bool onFlush : {false, true}) {
        for (const std::size_t room : {std::size_t{0}, std::size_t{10}}) {
            for (const auto& args : commands) {
                const std::string what = ::testing::PrintToString(args) +
                                         (onFlush ? " failing on flush" : " failing on write") +
                                         " after " + std::to_string(room) + " bytes";
                FailingBuffer buffer(room, onFlush);
                std::ostream out(&buffer);
                std::istringstream in(rows);
                std::ostringstream err;
                EXPECT_EQ(cli::Run(args, in, out, err), ExitStatus::BadInput) << what;
                const std::string message = err.str();
                EXPECT_EQ(message.rfind("tarabead-cli: write error: ", 0), 0u) << what;
                EXPECT_EQ(std::count(message.begin(), message.end(), '\n'), 1) << what;
            }
        }
    }
    // Output that all gets there is a success, whatever the buffer.
    FailingBuffer roomy(1 << 20, true);
    std::ostream out(&roomy);
    std::istringstream in;
    std::ostringstream err;
    EXPECT_EQ(cli::Run({"zones"}, in, out, err), ExitStatus::Success);
    EXPECT_EQ(roomy.Taken, RunWith({"zones"}).out);
}

}  // namespace
}  // namespace tarabead::cli
