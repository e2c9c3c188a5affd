// The companion's command line: the table of commands and their options, parsing a command's
// arguments against it, the help texts, and Run, which checks that all of standard output got
// there.
#include "cli/CommandLine.h"

#include <array>
#include <cerrno>
#include <cstring>
#include <istream>
#include <ostream>

#include "cli/StandardOutput.h"
#include "core/Version.h"

namespace tarabead::cli {

// Returns a pointer into Values for the first pair whose option equals name, or null when the
// option was not given. RunCommand refuses a second value for the same option, so for parsed
// arguments the first pair is the only one. The pointer stays valid only while Values is not
// grown.
const std::string* Arguments::Value(std::string_view name) const {
    for (const auto& [option, value] : Values) {
        if (option == name) return &value;
    }
    return nullptr;
}

// Linear search of Flags. RunCommand uses it both to answer handlers and to refuse a flag that is
// given twice.
bool Arguments::Flag(std::string_view name) const {
    for (std::string_view flag : Flags) {
        if (flag == name) return true;
    }
    return false;
}

// Used for a command line that parses but whose input is refused on its merits. It returns
// BadInput, not Usage, and unlike UsageError it prints no synopsis.
int Fail(std::ostream& err, std::string_view reason) {
    err << kProgram << ": " << reason << "\n";
    return ExitStatus::BadInput;
}

namespace {

// Each entry is the name, a value placeholder, the help text and whether the option is required.
// An empty placeholder makes the option a flag, which RunCommand stores in Flags and refuses in
// the form "--name=VALUE". The order here is the order of the synopsis and of the help lines.
constexpr OptionSpec kNakshatraOptions[] = {
    {"--date", "YYYY-MM-DD", "date of birth, years 1905 to 2050", true},
    {"--time", "H:MM", "local clock time of birth, hour 0 to 24", true},
    {"--zone", "ROW", "row of the time zone in 'tarabead-cli zones', 0 to 70"},
    {"--offset", "+HH:MM[:SS]", "the clock's exact offset from UT, in place of --zone and --dst"},
    {"--longitude", "DEG:MIN{E|W}", "longitude of the place, east or west of Greenwich"},
    {"--place", "TEXT", "take longitude, zone and daylight saving from the atlas's best match"},
    {"--latitude", "DEG:MIN{N|S}", "latitude of the place; checked, it does not change the result"},
    {"--dst", "", "the clock was one hour ahead of zone time (daylight saving)"},
    {"--details", "", "print every quantity of the calculation, one 'key value' a line"},
};

// Both options take values; NAME, the command's operand, is declared in kCommands, not here.
constexpr OptionSpec kReportOptions[] = {
    {"--format", "text|html", "plain text (the default) or one HTML page with the pictures inline"},
    {"--output", "FILE", "write to FILE instead of standard output ('-' is standard output)"},
};

// An empty --output value, whether "--output=" or "--output ''", is refused by RunCommand as a
// usage error before Batch runs.
constexpr OptionSpec kBatchOptions[] = {
    {"--output", "FILE", "write to FILE instead of standard output ('-' is standard output)"},
    {"--crossings", "", "add the columns pada, entered and leaves before error (slower)"},
};

// The birth options of nakshatra (all but --details), then the depth.
constexpr auto kPeriodsOptions = [] {
    // The array has the length of kNakshatraOptions, nine. Dropping --details frees exactly the
    // one slot that --depth fills, so n ends at nine and no slot is left default-constructed.
    std::array<OptionSpec, std::size(kNakshatraOptions)> options{};
    std::size_t n = 0;
    for (const OptionSpec& option : kNakshatraOptions)
        if (option.Name != "--details") options[n++] = option;
    options[n++] = {"--depth", "1|2|3",
                    "levels of periods: main periods, sub-periods, third level (default 2)"};
    return options;
}();

// Each row holds the name, the operand text, the minimum and maximum operand counts, a one-line
// summary, the long description, the option table and the handler. The row order is the order of
// the command list in UsageText. FindCommand matches Name exactly, so "nak" finds nothing.
constexpr CommandSpec kCommands[] = {
    {"nakshatra", "", 0, 0, "the birth nakshatra of the Moon for one set of birth details",
     "Prints the birth nakshatra of the Moon. ROW is a row of 'tarabead-cli zones'. With\n"
     "--details it prints ut, jdn, t, lambda, ayanamsa, sidereal, index and nakshatra, one\n"
     "'key value' a line, doubles with 17 significant digits; then sign, degree (DEG:MIN within\n"
     "the sign, minutes rounded down), pada (1 to 4), and the instants the Moon entered and\n"
     "leaves the nakshatra, entered and leaves, in UT as YYYY-MM-DDTHH:MM:SSZ; then dasha, the\n"
     "lord of the Vimshottari period running at the birth, and balance, its years left then.\n"
     "Give --zone and --longitude, or --place TEXT (\"City\", \"City, State\", \"City, Country\"\n"
     "or \"City, State, Country\"): the longitude comes from the atlas's best match, the zone row\n"
     "and daylight saving from the time-zone history at that date and time; --longitude,\n"
     "--zone and --dst override them. With --details it then also prints place, timezone,\n"
     "offset (+HH:MM in force then), zone and dst. Where no zone row has the offset in force\n"
     "(Kathmandu's +05:45, local mean time before standard time), that exact offset is used,\n"
     "to the second, and zone is '-'. --offset gives an exact offset by hand, daylight saving\n"
     "included, in place of --zone and --dst. A clock time that never happened there is\n"
     "refused; one that happened twice is read as the first, with a note on standard error.\n",
     kNakshatraOptions, Nakshatra},
    {"periods", "", 0, 0, "the Vimshottari periods of life from the birth details",
     "Prints the Vimshottari dasha: the nine main periods from the start of the birth period,\n"
     "each followed by its sub-periods (with --depth 3, each of those by its own). The birth\n"
     "period's lord rules the birth nakshatra; the part of the nakshatra the Moon had crossed\n"
     "is the part of that period already gone at the birth. Years are Julian years of 365.25\n"
     "days. A header line, then one line a period, tab-separated: lord, sub, subsub ('-' below\n"
     "the period's level), start and end as UT instants YYYY-MM-DDTHH:MM:SSZ. The birth options\n"
     "are those of nakshatra.\n",
     kPeriodsOptions, Periods},
    {"places",
     "TEXT",
     1,
     1,
     "places of the atlas whose name begins with TEXT",
     "Prints up to 10 places of the atlas with a name that begins with TEXT: their own name or\n"
     "a former name or name in another language, in any script (\"Poona\", \"Wien\").\n"
     "Case, accents and punctuation do not count; \"City, State\" or \"City, Country\"\n"
     "narrows. Whole names first, then own names, then other names, each most populous\n"
     "first, one a line: name, state, country, latitude, longitude, IANA time zone,\n"
     "population, tab-separated, and an eighth field with the name that matched when it is\n"
     "not the place's own. The exit status is 1 when none matches.\n",
     {},
     Places},
    {"report", "NAME", 1, 1, "both reports of a nakshatra as plain text or HTML",
     "Writes both reports of the nakshatra NAME (e.g. \"Purva Ashadha\", in quotes because of\n"
     "the blank) as plain UTF-8 text or as one HTML page with the pictures inline.\n",
     kReportOptions, Report},
    {"zones",
     "",
     0,
     0,
     "the 71 time zones: row, text, hours, minutes, tab-separated",
     "Prints the 71 time zones, one a line: row, text, hours, minutes, tab-separated.\n",
     {},
     Zones},
    {"batch", "[FILE|-]", 0, 1, "the birth nakshatra of every row of a CSV file",
     "Reads CSV (RFC 4180) from FILE, or from standard input when FILE is '-' or missing. The\n"
     "first row is the header\n"
     "  day,month,year,hour,minute,zone,lon_deg,lon_min,lon_dir,dst\n"
     "(lon_dir E or W, dst 0 or 1). Writes one row for every input row: its fields, then\n"
     "  ut,jdn,t,lambda,ayanamsa,sidereal,index,nakshatra,error\n"
     "With --crossings, pada,entered,leaves stand before error: the pada, and the instants\n"
     "(UT, YYYY-MM-DDTHH:MM:SSZ) at which the Moon entered and leaves the nakshatra.\n"
     "A refused row keeps its fields, has empty results and its reason in the error column;\n"
     "the reason and the line are also printed on standard error, and the exit status is 1.\n",
     kBatchOptions, Batch},
};

}  // namespace

// Exact, case-sensitive comparison against each row of kCommands in turn. The returned pointer
// refers to the static table, so callers may keep it.
const CommandSpec* FindCommand(std::string_view name) {
    for (const CommandSpec& command : kCommands) {
        if (command.Name == name) return &command;
    }
    return nullptr;
}

namespace {

// Words joined with blanks and broken before a word that would pass the 100th column; the lines
// after the first start at column indent.
std::string Wrapped(std::string_view first, const std::vector<std::string>& words,
                    std::size_t indent) {
    // column counts the characters on the current line, starting after first. Example: first
    // "usage: tarabead-cli batch" (25 characters) and the word "[--output FILE]" (15) give 25 + 1
    // + 15 = 41, which is at most 100, so a blank joins them and column becomes 41.
    std::string text(first);
    std::size_t column = text.size();
    for (const std::string& word : words) {
        // The +1 is the blank that would precede the word. A word longer than the room after the
        // indent still goes alone on a new line and runs past column 100.
        if (column + 1 + word.size() > 100) {
            text += '\n' + std::string(indent, ' ');
            column = indent;
        } else {
            text += ' ';
            ++column;
        }
        text += word;
        column += word.size();
    }
    return text + '\n';
}

// Required options appear bare and the others in brackets, each with its placeholder. Operands
// follow as written in the table, so "[FILE|-]" keeps its own brackets. Continued lines are
// indented one column past "usage: tarabead-cli NAME", which puts them under the first option.
std::string Synopsis(const CommandSpec& command) {
    std::vector<std::string> words;
    for (const OptionSpec& option : command.Options) {
        std::string word(option.Name);
        if (!option.Value.empty()) word += ' ' + std::string(option.Value);
        words.push_back(option.Required ? word : '[' + word + ']');
    }
    if (!command.Operands.empty()) words.emplace_back(command.Operands);
    const std::string first = "usage: " + std::string(kProgram) + ' ' + std::string(command.Name);
    return Wrapped(first, words, first.size() + 1);
}

// Pads "  names" to column 30 so help texts line up. When the names already reach column 30, the
// help moves to the next line, indented 30. Example: "  -h, --help" is 12 characters, so 18 blanks
// follow it.
std::string OptionLine(std::string_view names, std::string_view help) {
    std::string line = "  " + std::string(names);
    line += line.size() < 30 ? std::string(30 - line.size(), ' ') : "\n" + std::string(30, ' ');
    return line + std::string(help) + '\n';
}

}  // namespace

// Everything goes to standard error, so a usage error leaves standard output empty. It returns
// Usage rather than BadInput, so callers can tell a malformed line from refused input.
int UsageError(Streams& io, const CommandSpec* command, std::string_view problem) {
    io.Err << kProgram << ": " << problem << "\n";
    if (command) {
        io.Err << Synopsis(*command) << "Try '" << kProgram << ' ' << command->Name
               << " --help' for more information.\n";
    } else {
        io.Err << "usage: " << kProgram << " COMMAND [OPTION...] [OPERAND...]\n"
               << "Try '" << kProgram << " --help' for more information.\n";
    }
    return ExitStatus::Usage;
}

namespace {

// Parses a command's arguments against its table of options: "--name VALUE", "--name=VALUE",
// flags, operands ('-' among them), and "--" before operands that begin with a dash.
int RunCommand(const CommandSpec& command, const std::vector<std::string>& args, Streams& io) {
    Arguments parsed;
    bool optionsEnded = false;
    // Index 0 is the command's own name, already matched by Dispatch, so parsing starts at 1.
    for (std::size_t i = 1; i < args.size(); ++i) {
        const std::string& a = args[i];
        // The empty check must come before a[0], which an empty word does not have. "-" alone is
        // an operand, as with batch reading standard input, and after "--" every word is an
        // operand.
        if (optionsEnded || a == "-" || a.empty() || a[0] != '-') {
            parsed.Operands.push_back(a);
            continue;
        }
        // Only the first "--" ends the options; a later "--" is caught by optionsEnded above and
        // becomes an operand.
        if (a == "--") {
            optionsEnded = true;
            continue;
        }
        // Help wins over everything after it, even a missing required option, because the checks
        // for those run after the loop. An error on an earlier word still returns before help is
        // reached.
        if (a == "--help" || a == "-h") {
            io.Out << CommandHelp(command);
            return ExitStatus::Success;
        }
        // For "--zone=34", name is "--zone" and the value starts after the first '='. Without '=',
        // npos makes name the whole word.
        const std::size_t equals = a.find('=');
        const std::string_view name = std::string_view(a).substr(0, equals);
        const OptionSpec* option = nullptr;
        for (const OptionSpec& candidate : command.Options) {
            // The last match in the table wins; names within each table are distinct, so at most
            // one matches.
            if (candidate.Name == name) option = &candidate;
        }
        if (!option) return UsageError(io, &command, "unknown option '" + std::string(name) + "'");
        // An option with an empty placeholder is a flag: it takes no "=VALUE", may appear once,
        // and is recorded in Flags.
        if (option->Value.empty()) {
            if (equals != std::string::npos) {
                return UsageError(io, &command, std::string(name) + " takes no value");
            }
            if (parsed.Flag(option->Name)) {
                return UsageError(io, &command, std::string(name) + " is given twice");
            }
            parsed.Flags.push_back(option->Name);
            continue;
        }
        // Refused before storing, so Value's first match stays the only match.
        if (parsed.Value(option->Name)) {
            return UsageError(io, &command, std::string(name) + " is given twice");
        }
        if (equals != std::string::npos) {
            parsed.Values.emplace_back(option->Name, a.substr(equals + 1));
        } else if (i + 1 < args.size()) {
            parsed.Values.emplace_back(option->Name, args[++i]);
        } else {
            return UsageError(io, &command, std::string(name) + " needs a value");
        }
    }
    // All missing required options are named in one message, in table order, e.g. "missing --date,
    // --time".
    std::string missing;
    for (const OptionSpec& option : command.Options) {
        if (option.Required && !parsed.Value(option.Name)) {
            missing += (missing.empty() ? "" : ", ") + std::string(option.Name);
        }
    }
    if (!missing.empty()) return UsageError(io, &command, "missing " + missing);
    // An empty name is no file; standard output is '-'.
    if (const std::string* output = parsed.Value("--output"); output && output->empty()) {
        return UsageError(io, &command, "--output needs a file name, or '-' for standard output");
    }
    // MinOperands and MaxOperands come from kCommands. For example, batch allows 0 or 1, so "batch
    // a.csv b.csv" reports b.csv, the first word past the maximum.
    if (parsed.Operands.size() < command.MinOperands) {
        return UsageError(io, &command,
                          std::string(command.Name) + " needs " + std::string(command.Operands));
    }
    // The hint about quotes is there because a name with a blank, such as Purva Ashadha typed
    // unquoted, arrives as two operands.
    if (parsed.Operands.size() > command.MaxOperands) {
        return UsageError(io, &command,
                          "unexpected argument '" + parsed.Operands[command.MaxOperands] +
                              "'; put a text with blanks in quotes");
    }
    // The handler is reached only after every check passes. It receives the parsed arguments and
    // the same streams, so its output passes through Run's final flush check.
    return command.Handler(parsed, io);
}

}  // namespace

// The span covers every row of kCommands in table order; tests walk it to check help and
// completion scripts.
std::span<const CommandSpec> Commands() { return kCommands; }

std::string VersionText() { return std::string(kProgram) + " " + std::string(Version) + "\n"; }

std::string UsageText() {
    std::string text = "usage: " + std::string(kProgram) + " COMMAND [OPTION...] [OPERAND...]\n" +
                       "       " + std::string(kProgram) + " --help | --version\n" + "       " +
                       std::string(kProgram) + " help [COMMAND]\n\n" +
                       "The birth nakshatra of the Moon from the command line.\n\nCommands:\n";
    for (const CommandSpec& command : kCommands) {
        text += "  " + std::string(command.Name);
        // Names are padded to 12 columns after the two-blank indent so summaries line up; every
        // name in kCommands is shorter than 12 characters.
        text += std::string(12 - command.Name.size(), ' ') + std::string(command.Summary) + '\n';
    }
    text += "\nOptions:\n";
    text += OptionLine("-h, --help", "print this help and exit");
    text += OptionLine("--version", "print the version and exit");
    text += "\n'" + std::string(kProgram) + " COMMAND --help' prints the options of a command.\n";
    return text;
}

// The synopsis, a blank line, the description (which ends in a newline), then one OptionLine per
// option in table order. Last comes -h/--help, which RunCommand handles without a table entry.
std::string CommandHelp(const CommandSpec& command) {
    std::string text = Synopsis(command) + '\n' + std::string(command.Description);
    text += "\nOptions:\n";
    for (const OptionSpec& option : command.Options) {
        std::string names(option.Name);
        if (!option.Value.empty()) names += ' ' + std::string(option.Value);
        text += OptionLine(names, option.Help);
    }
    text += OptionLine("-h, --help", "print this help and exit");
    return text;
}

namespace {

// Runs the command the arguments name.
int Dispatch(const std::vector<std::string>& args, Streams& io) {
    std::ostream& out = io.Out;
    // An empty argument vector, with no command at all, gets the general synopsis.
    if (args.empty()) return UsageError(io, nullptr, "no command given");
    const std::string& first = args[0];
    if (first == "--help" || first == "-h" || first == "help") {
        // "help NAME" with exactly one known name prints that command's help. "help" followed by
        // an unknown name, or by more than one word, is a usage error. "--help" and "-h" print the
        // general help whatever follows them.
        if (args.size() == 2 && first == "help") {
            if (const CommandSpec* command = FindCommand(args[1])) {
                out << CommandHelp(*command);
                return ExitStatus::Success;
            }
        }
        if (args.size() > 1 && first == "help") {
            return UsageError(io, nullptr, "unknown command '" + args[1] + "'");
        }
        out << UsageText();
        return ExitStatus::Success;
    }
    if (first == "--version") {
        out << VersionText();
        return ExitStatus::Success;
    }
    // Only here is a command run. args still includes the command's name at index 0, which
    // RunCommand skips.
    if (const CommandSpec* command = FindCommand(first)) return RunCommand(*command, args, io);
    return UsageError(io, nullptr, "unknown command '" + first + "'");
}

}  // namespace

int Run(const std::vector<std::string>& args, std::istream& in, std::ostream& out,
        std::ostream& err) {
    Streams io{in, out, err};
    const int status = Dispatch(args, io);
    // Whatever the command, its output counts only when all of it reached standard output: a
    // full disk or a closed device is a failure, not a success with nothing written.
    errno = 0;
    // errno is cleared first so that a nonzero value afterwards comes from this flush. The flush
    // pushes out whatever the command left buffered, so a failure that appears only at the final
    // flush is seen too.
    const int flushError = out.flush() ? 0 : errno;
    // A stream still good after the flush means every byte was accepted. The command's own status
    // then stands, usage and bad-input statuses included.
    if (out) return status;
    // EIO is the reason given when neither source below supplies one.
    int reason = EIO;
    // When out writes through a DescriptorOutput, its nonzero Error() is used and errno is
    // ignored. With any other buffer, the errno left by the flush is used when nonzero.
    if (const auto* descriptor = dynamic_cast<const DescriptorOutput*>(out.rdbuf())) {
        if (descriptor->Error() != 0) reason = descriptor->Error();
    } else if (flushError != 0) {
        reason = flushError;
    }
    // Exactly one line is printed, then BadInput replaces the command's status, so a command whose
    // output was lost never reports success.
    err << kProgram << ": write error: " << std::strerror(reason) << "\n";
    return ExitStatus::BadInput;
}

}  // namespace tarabead::cli
