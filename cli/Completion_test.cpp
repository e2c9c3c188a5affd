// The completion scripts of bash, zsh and fish.
#include <gtest/gtest.h>

#include <cstdio>

#include "chart/modVedicEphemeris.h"
#include "cli/CliCommands.h"
#include "cli/testing/CliRun.h"

namespace tarabead::cli {
namespace {

using namespace tarabead::cli::testing;

// For each of the three scripts, in the directory TARABEAD_COMPLETIONS names, it checks by
// substring search that every command name, every option of every command and every nakshatra name
// appears. An empty read ends the whole test at the ASSERT.
TEST(Completion, EveryScriptKnowsEveryCommandOptionAndName) {
    for (const char* script : {"tarabead-cli.bash", "_tarabead-cli", "tarabead-cli.fish"}) {
        const std::string text = Contents(std::string(TARABEAD_COMPLETIONS) + "/" + script);
        ASSERT_FALSE(text.empty()) << script;
        // fish names long options without their dashes.
        const bool fish = std::string_view(script).ends_with(".fish");
        for (const CommandSpec& command : Commands()) {
            EXPECT_NE(text.find(command.Name), std::string::npos) << script << " " << command.Name;
            for (const OptionSpec& option : command.Options) {
                // For fish, "--depth" becomes "-l depth"; the other scripts are searched for the
                // option as written.
                const std::string name =
                    fish ? "-l " + std::string(option.Name.substr(2)) : std::string(option.Name);
                EXPECT_NE(text.find(name), std::string::npos) << script << " " << name;
            }
        }
        for (std::string_view name : modVedicEphemeris::NakshatraNames) {
            EXPECT_NE(text.find(name), std::string::npos) << script << " " << name;
        }
    }
}

// A word in single quotes for the shell.
std::string Quoted(const std::string& word) {
    // Each single quote inside the word becomes '\'' (close, escaped quote, reopen), since nothing
    // else is special within single quotes. For example, it's becomes 'it'\''s'.
    std::string quoted = "'";
    for (char c : word) quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return quoted + "'";
}

TEST(Completion, BashCompletesCommandsOptionsValuesAndNames) {
    // The "=" case shows bash splitting "--format=" so that "=" arrives as a word of its own,
    // which the script must still treat as the option's value position.
    struct Case {
        std::vector<std::string> words;  // the words typed, the last one being completed
        std::string offered;
    } cases[] = {
        {{""}, "[nakshatra][periods][places][report][zones][batch][help][--help][--version]"},
        {{"periods", "--de"}, "[--depth]"},
        {{"periods", "--depth", ""}, "[1][2][3]"},
        {{"nakshatra", "--p"}, "[--place]"},
        {{"pl"}, "[places]"},
        {{"ba"}, "[batch]"},
        {{"nakshatra", "--d"}, "[--date][--dst][--details]"},
        {{"nakshatra", "--zone", "7"}, "[7][70]"},
        {{"report", "--format", "h"}, "[html]"},
        {{"report", "--format", "=", "t"}, "[text]"},
        {{"report", "Purva"}, "[Purva\\ Ashadha]"},
        {{"report", "Uttara\\ B"}, "[Uttara\\ Bhadrapada]"},
        {{"report", "\"Poorva P"}, "[Poorva Phalguni]"},
        {{"help", "re"}, "[report]"},
        {{"zones", "--"}, "[--help]"},
    };
    for (const Case& c : cases) {
        // Inside bash -c, $0 is "bash" and $1 is the script to source. After shift, the words are
        // "tarabead-cli" and then the typed ones, so COMP_CWORD = $# - 1 points at the last word,
        // the one being completed. printf puts each reply in brackets so the joined output shows
        // where words begin and end.
        std::string command =
            "bash --norc -c 'source \"$1\"; shift; COMP_WORDS=(\"$@\"); "
            "COMP_CWORD=$(($# - 1)); _tarabead_cli; "
            "printf \"[%s]\" \"${COMPREPLY[@]}\"' bash " +
            Quoted(std::string(TARABEAD_COMPLETIONS) + "/tarabead-cli.bash") + " tarabead-cli";
        for (const std::string& word : c.words) command += ' ' + Quoted(word);
        const auto p = Shell(command);
        // A nonzero status means sourcing the script or running _tarabead_cli failed inside bash.
        EXPECT_EQ(p.status, 0) << c.words.back() << p.err;
        EXPECT_EQ(p.out, c.offered) << c.words.back();
    }
}

}  // namespace
}  // namespace tarabead::cli
