// The command-line companion as main() and the tests see it: the commands, their options and help,
// the check of one set of birth fields, and Run. Kept apart from main() so it can be tested with
// string streams; the code is in CommandLine.cpp (command line and help), BirthArguments.cpp and
// one file per command (NakshatraCommand.cpp ...).
#pragma once

#include <cstddef>
#include <iosfwd>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/BirthDetails.h"

namespace tarabead::cli {

/// Exit statuses: 0 success, 1 bad input (message on standard error), 2 malformed command line.
enum ExitStatus { Success = 0, BadInput = 1, Usage = 2 };

/// Birth details parsed from text, or the reason they were refused.
struct ParsedBirth {
    std::optional<BirthDetails> Details;
    std::string_view Error;  ///< a constant text; empty when Details is set
};

/// Parses and checks birth data with the rules of the main window: years 1905 to 2050, hour 0 to
/// 24, minute 0 to 59, the calendar check, coordinates of 1 to 3 digits and a zone row 0 to 70.
/// The zone offset stored is the row's magnitude.
ParsedBirth ParseBirth(std::string_view day, std::string_view month, std::string_view year,
                       std::string_view hour, std::string_view minute, std::string_view zoneRow,
                       std::string_view lonDeg, std::string_view lonMin, std::string_view lonDir,
                       bool dst);

/// One option of a command: "--name VALUE" (also "--name=VALUE"), or a flag when Value is empty.
struct OptionSpec {
    std::string_view Name;   ///< with its dashes, e.g. "--date"
    std::string_view Value;  ///< the value's placeholder in help texts, e.g. "YYYY-MM-DD"
    std::string_view Help;   ///< one line for the help text
    bool Required = false;
};

/// The command line of one command after parsing.
struct Arguments {
    std::vector<std::pair<std::string_view, std::string>> Values;
    std::vector<std::string_view> Flags;
    std::vector<std::string> Operands;

    const std::string* Value(std::string_view name) const;
    bool Flag(std::string_view name) const;
};

/// Where a command reads and writes.
struct Streams {
    std::istream& In;
    std::ostream& Out;
    std::ostream& Err;
};

/// One command of the companion: its options, operands and help.
struct CommandSpec {
    std::string_view Name;
    std::string_view Operands;  ///< operand placeholders for the synopsis, e.g. "[FILE|-]"
    std::size_t MinOperands = 0, MaxOperands = 0;
    std::string_view Summary;      ///< one line for the list of commands
    std::string_view Description;  ///< paragraphs for the command's help
    std::span<const OptionSpec> Options;
    int (*Handler)(const Arguments&, Streams&) = nullptr;
};

/// Every command, in the order the help lists them.
std::span<const CommandSpec> Commands();

/// The text `tarabead-cli --help` prints.
std::string UsageText();

/// The text `tarabead-cli COMMAND --help` prints.
std::string CommandHelp(const CommandSpec& command);

/// The text `tarabead-cli --version` prints.
std::string VersionText();

/// Runs the companion with its arguments (without the program name).
int Run(const std::vector<std::string>& args, std::istream& in, std::ostream& out,
        std::ostream& err);

}  // namespace tarabead::cli
