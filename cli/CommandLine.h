// What the companion's commands share from the command line: the program's name in messages, the
// two ways a command refuses (bad input, a malformed command line), and the commands themselves,
// one file each, which the table of commands in CommandLine.cpp names.
#pragma once

#include <ostream>
#include <string_view>

#include "cli/CliCommands.h"

namespace tarabead::cli {

inline constexpr std::string_view kProgram = "tarabead-cli";

/// Prints "tarabead-cli: REASON" on err and returns ExitStatus::BadInput.
int Fail(std::ostream& err, std::string_view reason);

/// The command of that name, or null.
const CommandSpec* FindCommand(std::string_view name);

/// Prints the problem, then the command's synopsis (the general one when command is null) and
/// where to find more, on standard error; returns ExitStatus::Usage.
int UsageError(Streams& io, const CommandSpec* command, std::string_view problem);

// The commands, each in a file of its own: NakshatraCommand.cpp, PeriodsCommand.cpp,
// PlacesCommand.cpp, ReportCommand.cpp, ZonesCommand.cpp, BatchCommand.cpp.
int Nakshatra(const Arguments& args, Streams& io);
int Periods(const Arguments& args, Streams& io);
int Places(const Arguments& args, Streams& io);
int Report(const Arguments& args, Streams& io);
int Zones(const Arguments& args, Streams& io);
int Batch(const Arguments& args, Streams& io);

}  // namespace tarabead::cli
