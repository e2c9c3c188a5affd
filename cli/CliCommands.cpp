/*
 * Implements the command-line front end. Run hands the argument list to Dispatch, which answers
 * help and version itself or finds the command in the kCommands table. RunCommand checks the
 * arguments against that command's OptionSpec list and calls its handler with the parsed
 * Arguments. The nakshatra and periods handlers share ResolveBirth, which turns --date, --time and
 * either --zone/--offset with --longitude or an atlas --place into BirthDetails through
 * ParseBirth. Batch reads CSV rows, checks each with CheckRow, computes accepted rows in groups
 * and writes one output row for each input row; output passes through OutputTarget, and Run
 * reports a failed standard output after every command.
 */
#include "cli/CliCommands.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <bit>
#include <cerrno>
#include <charconv>
#include <cstring>
#include <istream>
#include <memory>
#include <ostream>

#include "chart/MoonCertainty.h"
#include "chart/Vimshottari.h"
#include "chart/modVedicEphemeris.h"
#include "cli/CsvStream.h"
#include "cli/StandardOutput.h"
#include "core/CalendarCheck.h"
#include "core/FileOutput.h"
#include "core/InputRules.h"
#include "core/Version.h"
#include "places/Atlas.h"
#include "places/ZoneNotes.h"
#include "reports/ReportBuilders.h"
#include "reports/modNakshatraInformation.h"
#include "reports/pictures/ReportPictureData.h"
#include "timezones/modVedicPlanetPosition.h"

namespace tarabead::cli {

namespace {

namespace eph = modVedicEphemeris;
namespace zones = modVedicPlanetPosition;

// The name that starts every message on standard error and every usage line.
constexpr std::string_view kProgram = "tarabead-cli";

// A whole number of 1 to maxDigits decimal digits, nothing else (no sign, no blank). A loop of
// its own: at most four digits, and batch reads nine such numbers a row.
std::optional<int> Digits(std::string_view text, std::size_t maxDigits) {
    // Empty or overlong text is refused before any digit is read: with maxDigits 4, "2050" gives
    // 2050, while "" or "12345" gives nothing.
    if (text.empty() || text.size() > maxDigits) return std::nullopt;
    int value = 0;
    for (const char c : text) {
        // The subtraction is unsigned, so every byte below '0' wraps to a large value and the
        // single test below refuses bytes on both sides of the digit range.
        const unsigned digit = static_cast<unsigned char>(c) - unsigned{'0'};
        if (digit > 9) return std::nullopt;
        value = value * 10 + static_cast<int>(digit);
    }
    return value;
}

// Splits at every separator and keeps empty pieces: "2024-01-05" gives three parts, "2024--5"
// gives "2024", "" and "5", and an empty text gives one empty part. Callers count the parts to
// check a format.
std::vector<std::string_view> Split(std::string_view s, char separator) {
    std::vector<std::string_view> parts;
    std::size_t start = 0;
    for (;;) {
        const std::size_t at = s.find(separator, start);
        // With no separator left, the rest of s, possibly empty, becomes the last part.
        parts.push_back(s.substr(start, at == std::string_view::npos ? s.npos : at - start));
        if (at == std::string_view::npos) break;
        start = at + 1;
    }
    return parts;
}

// A double with 17 significant digits, which always reads back as the same value.
std::string Number(double value) {
    // The string is built from this local buffer and what WriteDouble17 returns, so the buffer
    // need not outlive the call.
    char buffer[Double17Room];
    return {buffer, WriteDouble17(buffer, value)};
}

// Whether text is exactly the one character c (a test the batch makes several times a row).
inline bool IsOneChar(std::string_view text, char c) { return text.size() == 1 && text[0] == c; }

// Digits plus an inclusive range. InRange("12", 2, 1, 12) gives 12, while "13" gives nothing, and
// so does "012", whose three digits pass the limit of 2; leading zeros count toward the digit
// limit.
std::optional<int> InRange(std::string_view text, std::size_t maxDigits, int low, int high) {
    const auto value = Digits(text, maxDigits);
    if (!value || *value < low || *value > high) return std::nullopt;
    return value;
}

// Reads errno at the moment of the call, so it must come straight after the failing system call,
// before anything else can change errno.
std::string ErrnoText() { return std::strerror(errno); }

// The birth details from checked numbers.
BirthDetails BirthFromNumbers(int day, int month, int year, int hour, int minute, int zoneRow,
                              int lonDeg, int lonMin, bool east, bool dst) {
    // zoneRow indexes the table with no check here; both callers have already held it to
    // 0..TimeZoneCount-1.
    const zones::TimeZoneRow& row = zones::TimeZoneTable()[static_cast<std::size_t>(zoneRow)];
    BirthDetails b;
    b.Day = static_cast<std::int16_t>(day);
    b.Month = static_cast<std::int16_t>(month);
    b.Year = static_cast<std::int16_t>(year);
    b.Hour = static_cast<std::int16_t>(hour);
    b.Minute = static_cast<std::int16_t>(minute);
    // The hours and minutes stored in the details come from ZoneMagnitudeOf, and the direction is
    // stored apart in ZoneEast.
    const zones::ZoneMagnitude magnitude = zones::ZoneMagnitudeOf(row.Hours, row.Minutes);
    b.ZoneHours = magnitude.Hours;
    b.ZoneMinutes = magnitude.Minutes;
    // The list counts hours behind Universal Time as positive: a negative row is east.
    b.ZoneEast = row.Hours < 0 || row.Minutes < 0;
    b.LongitudeDegrees = static_cast<std::int16_t>(lonDeg);
    b.LongitudeMinutes = static_cast<std::int16_t>(lonMin);
    b.LongitudeEast = east;
    b.DaylightSaving = dst;
    return b;
}

}  // namespace

// Checks the text fields of one birth in a fixed order and returns the first problem as a message,
// or BirthDetails with an empty message. Year, month and day are each range-checked before
// CalendarCheck sees them; then come hour, minute, zone row, longitude digits and side. The
// longitude fields are only held to 1 to 3 digits. The side must be exactly "E" or "W", so "e" or
// "East" is refused.
ParsedBirth ParseBirth(std::string_view day, std::string_view month, std::string_view year,
                       std::string_view hour, std::string_view minute, std::string_view zoneRow,
                       std::string_view lonDeg, std::string_view lonMin, std::string_view lonDir,
                       bool dst) {
    const auto y = InRange(year, 4, FirstYear, LastYear);
    // The messages spell these limits out in words, so the assertion stops a build in which the
    // constants change and the texts would no longer agree.
    static_assert(FirstYear == 1905 && LastYear == 2050 && LastHour == 24,
                  "the messages below name the input limits");
    if (!y) return {std::nullopt, "the year must be a number from 1905 to 2050"};
    const auto m = InRange(month, 2, 1, 12);
    if (!m) return {std::nullopt, "the month must be a number from 1 to 12"};
    const auto d = InRange(day, 2, 1, LastDay);
    if (!d) return {std::nullopt, "the day must be a number from 1 to 31"};
    // CalendarCheck takes the day and month counted from zero, so 31 April arrives as 30 and 3; a
    // non-empty text is its reason for refusing the date.
    if (auto message = CalendarCheck(*d - 1, *m - 1, *y); !message.empty()) {
        return {std::nullopt, message};
    }
    // Hour 24 is accepted, since LastHour is 24 by the assertion above.
    const auto h = InRange(hour, 2, 0, LastHour);
    if (!h) return {std::nullopt, "the hour must be a number from 0 to 24"};
    const auto min = InRange(minute, 2, 0, LastMinute);
    if (!min) return {std::nullopt, "the minute must be a number from 0 to 59"};
    // The upper bound follows TimeZoneCount, so this check and the zones listing agree on which
    // rows exist.
    const auto zone = InRange(zoneRow, 2, 0, zones::TimeZoneCount - 1);
    if (!zone) return {std::nullopt, "the zone must be a row of the zone list, 0 to 70"};
    const auto deg = Digits(lonDeg, 3);
    if (!deg) return {std::nullopt, "the longitude degrees must be 1 to 3 digits"};
    const auto arcMin = Digits(lonMin, 3);
    if (!arcMin) return {std::nullopt, "the longitude minutes must be 1 to 3 digits"};
    if (!IsOneChar(lonDir, 'E') && !IsOneChar(lonDir, 'W')) {
        return {std::nullopt, "the longitude side must be E or W"};
    }

    // The side was checked above to be E or W, so comparing it with E alone decides LongitudeEast.
    return {
        BirthFromNumbers(*d, *m, *y, *h, *min, *zone, *deg, *arcMin, IsOneChar(lonDir, 'E'), dst),
        {}};
}

// Searches the parsed options in order and returns a pointer into Values, valid while this
// Arguments lives, or null when the option was not given. RunCommand refuses a repeated option, so
// at most one entry can match.
const std::string* Arguments::Value(std::string_view name) const {
    for (const auto& [option, value] : Values) {
        if (option == name) return &value;
    }
    return nullptr;
}

// True when the flag was given; RunCommand refuses a repeated flag, so Flags holds each name once.
bool Arguments::Flag(std::string_view name) const {
    for (std::string_view flag : Flags) {
        if (flag == name) return true;
    }
    return false;
}

namespace {

// ---------------------------------------------------------------------------------------------
// Files

// The output a command writes: standard output, or a file written whole or not at all (see
// files::WholeFileWriter: a regular file is replaced only when complete, a symbolic link's target
// is replaced and the link kept, a device or FIFO is written into). A failure on standard output
// is reported once, by Run, after the command.
class OutputTarget {
  public:
    // A null path or "-" keeps standard output. Any other path sets up a WholeFileWriter;
    // RunCommand refuses an empty --output before any handler runs.
    OutputTarget(const std::string* path, std::ostream& out) : Out(out) {
        if (path && *path != "-") {
            Path = *path;
            // WriteInto picks the handling of special files described above: a device or FIFO is
            // written into rather than replaced.
            File.emplace(*path, files::SpecialTarget::WriteInto);
        }
    }
    OutputTarget(const OutputTarget&) = delete;
    OutputTarget& operator=(const OutputTarget&) = delete;

    /// Opens the file; false with Error set if it cannot be written.
    bool Open() {
        // Standard output needs no opening and cannot fail here; its write errors show up in the
        // stream and are handled by Run.
        if (!File) {
            Sink = std::make_unique<StreamSink>(Out);
            return true;
        }
        if (!File->Open()) return false;
        Sink = std::make_unique<WriterSink>(*File);
        return true;
    }

    // Valid only after Open returned true; before that, Sink is null.
    ByteSink& Bytes() { return *Sink; }

    /// Puts the file in place (or flushes standard output); false on a failure of the file.
    bool Commit() {
        // For standard output, Commit only flushes and always returns true, so a Commit failure
        // always concerns a file.
        if (!File) {
            Out.flush();
            return true;
        }
        return File->Commit();
    }

    // Callers use this to learn whether Error may be called. Error reads File, so every caller
    // here calls it only when a file is the target.
    bool ToFile() const { return File.has_value(); }
    /// Why the file could not be opened, written or put in place, naming it as the user did.
    std::string Error() const { return "cannot write " + Path + ": " + File->Error(); }

  private:
    // The file's writer as a sink for the output buffer.
    class WriterSink final : public ByteSink {
      public:
        // Refers to the writer owned by the enclosing OutputTarget. Sink is declared after File,
        // so the sink is destroyed while the writer still exists.
        explicit WriterSink(files::WholeFileWriter& writer) : Writer(writer) {}
        bool Write(const char* data, std::size_t size) override { return Writer.Write(data, size); }

      private:
        files::WholeFileWriter& Writer;
    };

    std::ostream& Out;
    std::string Path;
    std::optional<files::WholeFileWriter> File;
    // Declared after File so that it is destroyed first, while the writer it refers to is still
    // alive.
    std::unique_ptr<ByteSink> Sink;
};

// The input a command reads: standard input, or a file.
class InputSource {
  public:
    // A null path or "-" means the given input stream; any other text is opened as a file by Open.
    InputSource(const std::string* path, std::istream& in) : In(in) {
        if (path && *path != "-") Path = *path;
    }
    InputSource(const InputSource&) = delete;
    InputSource& operator=(const InputSource&) = delete;
    // Closes only a descriptor that Open obtained; Fd stays -1 for standard input and after a
    // failed open.
    ~InputSource() {
        if (Fd >= 0) ::close(Fd);
    }

    bool Open() {
        if (Path.empty()) {
            Source = std::make_unique<StreamSource>(In);
            return true;
        }
        // O_CLOEXEC keeps the descriptor from passing to any program this process starts.
        Fd = ::open(Path.c_str(), O_RDONLY | O_CLOEXEC);
        // On failure errno is left as open set it, and Error reports it.
        if (Fd < 0) return false;
        Source = std::make_unique<FileSource>(Fd);
        return true;
    }

    ByteSource& Bytes() { return *Source; }
    /// The name to show in messages: the file as the user gave it, or empty for standard input.
    const std::string& Name() const { return Path; }
    // Uses ErrnoText, so it describes the last failed system call. It is called right after a
    // failed Open or a ReadFailed result from the reader.
    std::string Error() const {
        return "cannot read " + (Path.empty() ? std::string("standard input") : Path) + ": " +
               ErrnoText();
    }

  private:
    std::istream& In;
    std::string Path;
    int Fd = -1;
    std::unique_ptr<ByteSource> Source;
};

// Prints one reason line and returns BadInput, which handlers pass on directly for refused input
// and failed files.
int Fail(std::ostream& err, std::string_view reason) {
    err << kProgram << ": " << reason << "\n";
    return ExitStatus::BadInput;
}

// ---------------------------------------------------------------------------------------------
// nakshatra

const CommandSpec* FindCommand(std::string_view name);
// Declared here because ResolveBirth and the handlers report usage errors before the command table
// and UsageError's body appear further down.
int UsageError(Streams& io, const CommandSpec* command, std::string_view problem);

// The place of --place, with what the atlas and the time-zone history give for the birth.
struct AtlasBirth {
    places::Place Place;
    // ResolveBirth refuses the birth when the history gives no proposal, so every AtlasBirth it
    // returns has one, and the --details output may dereference it.
    std::optional<places::ZoneProposal> Proposal;
    std::string Longitude;  // DEG:MIN{E|W}, rounded to the arc minute
};

// Writes DEG:MIN followed by E for a positive value and W otherwise. This is the same text
// --longitude accepts, so an atlas longitude passes the parser that checks a hand-written one.
std::string AtlasLongitude(double degrees) {
    const places::ArcMinutes a = places::RoundToArcMinute(degrees);
    return std::to_string(a.Degrees) + ':' + std::to_string(a.Minutes) + (a.Positive ? 'E' : 'W');
}

// Birth details from the birth options shared by nakshatra and periods: --date and --time, and
// --zone and --longitude or --place. On a refusal the reason has been printed and status set.
struct ResolvedBirth {
    BirthDetails Details;
    std::optional<AtlasBirth> Atlas;
    // The zone row as text for the --details output, or "-" when an exact offset stands in its
    // place.
    std::string ZoneRow;
};
// Checks run in this order: usage problems first (missing or conflicting options, printed with the
// synopsis), then the offset text, the date and time shapes, the atlas, the longitude and latitude
// shapes, and finally ParseBirth for ranges. Options given by hand win over the atlas.
// --longitude, --zone and --dst are filled from it only when absent, and an --offset stops the
// zone from being taken from the history.
std::optional<ResolvedBirth> ResolveBirth(const Arguments& args, Streams& io,
                                          std::string_view command, int& status) {
    // Every refusal prints its reason and leaves BadInput in status, so callers return status
    // whenever no birth comes back.
    auto fail = [&io, &status](std::string_view reason) {
        status = Fail(io.Err, reason);
        return std::nullopt;
    };
    const std::string* placeText = args.Value("--place");
    const std::string* offsetText = args.Value("--offset");
    // Without --place, both a zone source (--zone or --offset) and --longitude are needed; --place
    // alone is enough, as the atlas supplies the rest.
    if (!placeText && ((!args.Value("--zone") && !offsetText) || !args.Value("--longitude"))) {
        status = UsageError(io, FindCommand(command),
                            "missing --zone (or --offset) and --longitude, or --place");
        return std::nullopt;
    }
    // --offset already includes daylight saving, so combining it with --zone or --dst would state
    // the clock twice.
    if (offsetText && (args.Value("--zone") || args.Flag("--dst"))) {
        status =
            UsageError(io, FindCommand(command),
                       "--offset is the clock's whole offset: it goes without --zone and --dst");
        return std::nullopt;
    }
    // The clock's exact offset from UT in seconds, by hand or from the time-zone history.
    std::optional<int> exactOffset;
    if (offsetText) {
        exactOffset = places::ParseUtcOffset(*offsetText);
        if (!exactOffset)
            return fail("the offset must be written +HH:MM or +HH:MM:SS (or -), at most 14 hours");
    }
    // --date and --time are required in the option tables of both commands, so RunCommand has
    // already refused their absence and these values are present.
    const auto dateParts = Split(*args.Value("--date"), '-');
    // Only the count of parts is checked here; digits and ranges are left to ParseBirth, so
    // "2024-1-5" passes this step.
    if (dateParts.size() != 3) return fail("the date must be written YYYY-MM-DD");
    const auto timeParts = Split(*args.Value("--time"), ':');
    // "7:05" gives two parts; "7:05:00" gives three and is refused.
    if (timeParts.size() != 2) return fail("the time must be written H:MM");

    std::optional<AtlasBirth> atlas;
    std::string zoneRow = args.Value("--zone") ? *args.Value("--zone") : std::string();
    std::string longitude = args.Value("--longitude") ? *args.Value("--longitude") : std::string();
    bool dst = args.Flag("--dst");
    if (placeText) {
        // Only one match is asked for, and it becomes the place used for the birth.
        auto found = places::FindPlaces(*placeText, 1);
        if (found.empty()) return fail("no place of the atlas matches '" + *placeText + "'");
        atlas = AtlasBirth{std::move(found.front()), std::nullopt, {}};
        atlas->Longitude = AtlasLongitude(atlas->Place.Longitude);
        if (longitude.empty()) longitude = atlas->Longitude;
        // The date and clock time are checked before the history is asked about them.
        const ParsedBirth checked =
            ParseBirth(dateParts[2], dateParts[1], dateParts[0], timeParts[0], timeParts[1], "0",
                       "0", "0", "E", false);
        // A refusal here can only concern the date or the time, since the other fields passed to
        // this check are all within range.
        if (!checked.Details) return fail(checked.Error);
        const BirthDetails& b = *checked.Details;
        // The local reading is built from checked numbers, so the history is never asked about a
        // date such as 31 February.
        const places::LocalClock clock = places::ClockOf(b.Year, b.Month, b.Day, b.Hour, b.Minute);
        atlas->Proposal = places::ProposeZone(atlas->Place.TimeZone, clock);
        // A missing proposal refuses the birth even when --zone or --offset was also given,
        // because the place's zone name is unknown to the system database.
        if (!atlas->Proposal) {
            return fail("the system's time-zone database does not know " + atlas->Place.TimeZone);
        }
        const places::ZoneProposal& proposal = *atlas->Proposal;
        const std::string note = places::ClockReadingNote(atlas->Place.Name, clock, proposal);
        // A clock time that was skipped is refused with the note as its reason. Any other
        // non-empty note is only printed on standard error, and the birth goes on.
        if (proposal.Offset.Reading == places::ClockReading::Skipped) return fail(note);
        if (!note.empty()) io.Err << kProgram << ": " << note << "\n";
        // The history fills the zone only when neither --zone nor --offset was given. A matching
        // row is then used together with its daylight saving, and a --dst given by hand can only
        // add daylight saving, never remove it.
        if (zoneRow.empty() && !exactOffset) {
            if (proposal.Choice) {
                zoneRow = std::to_string(proposal.Choice->Row);
                dst = dst || proposal.Choice->DaylightSaving;
            } else {
                // No row carries the offset in force (Kathmandu's +5:45, local mean time): the
                // history's own offset, to the second, stands for the clock.
                exactOffset = proposal.Offset.TotalSeconds;
            }
        }
    }

    // DEG:MIN followed by one side letter.
    auto coordinate = [](std::string_view text,
                         std::string_view sides) -> std::optional<std::vector<std::string_view>> {
        // At least four characters are needed, as in "0:0E", the shortest DEG:MIN with a side, and
        // the last character must be one of sides.
        if (text.size() < 4 || sides.find(text.back()) == std::string_view::npos) return {};
        auto parts = Split(text.substr(0, text.size() - 1), ':');
        if (parts.size() != 2) return {};
        // The side letter becomes the third part, so the result reads degrees, minutes, side.
        parts.push_back(text.substr(text.size() - 1));
        return parts;
    };
    // Only the shape is checked here; ParseBirth checks the digits of degrees and minutes.
    const auto lon = coordinate(longitude, "EW");
    if (!lon) return fail("the longitude must be written DEG:MIN followed by E or W");
    // The latitude is checked fully here, digits included, and then not used by anything below.
    if (const std::string* latitude = args.Value("--latitude")) {
        const auto lat = coordinate(*latitude, "NS");
        if (!lat || !Digits((*lat)[0], 3) || !Digits((*lat)[1], 3)) {
            return fail(
                "the latitude must be written DEG:MIN followed by N or S, 1 to 3 digits each");
        }
    }
    // The date is YYYY-MM-DD, so "1990-07-15" passes day "15", month "07" and year "1990". With an
    // exact offset, ParseBirth gets row 0, whose zone fields are overwritten just below.
    const ParsedBirth parsed =
        ParseBirth(dateParts[2], dateParts[1], dateParts[0], timeParts[0], timeParts[1],
                   exactOffset ? std::string_view("0") : std::string_view(zoneRow), (*lon)[0],
                   (*lon)[1], (*lon)[2], dst);
    if (!parsed.Details) return fail(parsed.Error);
    BirthDetails details = *parsed.Details;
    // With an exact offset the zone fields are zeroed, the offset is stored in seconds with
    // ExactOffset set, and ZoneRow becomes "-", which --details prints as the zone.
    if (exactOffset) {
        details.ZoneHours = details.ZoneMinutes = 0;
        details.ZoneEast = false;
        details.ExactOffset = true;
        details.ExactOffsetSeconds = *exactOffset;
        zoneRow = "-";
    }
    return ResolvedBirth{details, std::move(atlas), zoneRow};
}

// Prints the nakshatra name alone. With --details it prints the computed quantities, the Moon's
// sign, degree, pada and crossing instants, the dasha lord and balance, and then either the
// hand-given offset or the place block.
int Nakshatra(const Arguments& args, Streams& io) {
    int status = ExitStatus::Success;
    const std::optional<ResolvedBirth> birth = ResolveBirth(args, io, "nakshatra", status);
    if (!birth) return status;
    const std::optional<AtlasBirth>& atlas = birth->Atlas;
    const std::string& zoneRow = birth->ZoneRow;
    const eph::MoonNakshatraResult r = eph::ComputeMoonNakshatra(birth->Details);
    if (args.Flag("--details")) {
        io.Out << "ut " << Number(r.UT) << "\njdn " << Number(r.JDN) << "\nt " << Number(r.T)
               << "\nlambda " << Number(r.Lambda) << "\nayanamsa " << Number(r.Correction)
               << "\nsidereal " << Number(r.Sidereal) << "\nindex " << r.Index << "\nnakshatra "
               << r.Name << "\n";
        // Called with T from the same result, so the sign and crossing instants refer to the
        // instant that decided the nakshatra above.
        const eph::MoonCertainty moon = eph::MoonCertaintyAt(r.T);
        io.Out << "sign " << eph::SignNames[static_cast<std::size_t>(moon.Position.Sign)]
               << "\ndegree " << eph::DegreesMinutesText(moon.Position) << "\npada "
               << moon.Position.Pada << "\nentered " << eph::IsoUtcText(moon.EnteredT)
               << "\nleaves " << eph::IsoUtcText(moon.LeavesT) << "\n";
        // The balance uses the same T and sidereal longitude that decided the nakshatra.
        const dasha::BirthBalance balance = dasha::BalanceAtBirth(r.T, r.Sidereal);
        io.Out << "dasha " << dasha::LordNames[static_cast<std::size_t>(balance.Lord)]
               << "\nbalance " << Number(balance.BalanceYears) << "\n";
    } else {
        io.Out << r.Name << "\n";
    }
    // An exact offset without a place can only come from --offset, so its offset, zone "-" and dst
    // 0 are printed here; with a place, the block below prints them instead.
    if (!atlas && birth->Details.ExactOffset && args.Flag("--details")) {
        io.Out << "offset " << places::FormatUtcOffset(birth->Details.ExactOffsetSeconds)
               << "\nzone -\ndst 0\n";
    }
    if (atlas && args.Flag("--details")) {
        const places::Place& p = atlas->Place;
        // The state is printed only when the atlas has one, so a place without a state reads
        // "Name, Country".
        io.Out << "place " << p.Name << ", " << (p.State.empty() ? "" : p.State + ", ") << p.Country
               << "\ntimezone " << p.TimeZone << "\noffset "
               << places::FormatUtcOffset(atlas->Proposal->Offset.TotalSeconds) << "\nzone "
               << zoneRow << "\ndst " << (birth->Details.DaylightSaving ? 1 : 0) << "\n";
    }
    return ExitStatus::Success;
}

// ---------------------------------------------------------------------------------------------
// places

// ---------------------------------------------------------------------------------------------
// periods

int Periods(const Arguments& args, Streams& io) {
    // Two levels, main periods and sub-periods, unless --depth says otherwise.
    int depth = 2;
    if (const std::string* text = args.Value("--depth")) {
        if (*text != "1" && *text != "2" && *text != "3")
            return UsageError(io, FindCommand("periods"), "--depth must be 1, 2 or 3");
        // Only "1", "2" or "3" reach this line, so the first character minus '0' gives 1, 2 or 3.
        depth = (*text)[0] - '0';
    }
    // Depth is checked before the birth, so a bad --depth is reported as a usage error even when
    // the birth options are also wrong.
    int status = ExitStatus::Success;
    const std::optional<ResolvedBirth> birth = ResolveBirth(args, io, "periods", status);
    if (!birth) return status;
    const eph::MoonNakshatraResult r = eph::ComputeMoonNakshatra(birth->Details);
    const dasha::BirthBalance balance = dasha::BalanceAtBirth(r.T, r.Sidereal);
    io.Out << "lord\tsub\tsubsub\tstart\tend\n";
    // A negative lord marks a level the period does not reach and prints as '-'. Every lord is
    // followed by a tab, so the start time follows the last lord directly.
    for (const dasha::Period& p : dasha::PeriodsOf(balance, depth)) {
        for (int lord : p.Lords)
            io.Out << (lord < 0 ? "-" : dasha::LordNames[static_cast<std::size_t>(lord)]) << '\t';
        io.Out << eph::IsoUtcText(p.StartT) << '\t' << eph::IsoUtcText(p.EndT) << '\n';
    }
    return ExitStatus::Success;
}

// The command table sets one operand as both minimum and maximum, so Operands[0] always exists
// here.
int Places(const Arguments& args, Streams& io) {
    const auto found = places::FindPlaces(args.Operands[0], 10);
    if (found.empty())
        return Fail(io.Err, "no place of the atlas matches '" + args.Operands[0] + "'");
    for (const places::Place& p : found) {
        // The latitude is rounded like the longitude and written with N for a positive value and S
        // otherwise.
        const places::ArcMinutes lat = places::RoundToArcMinute(p.Latitude);
        io.Out << p.Name << '\t' << p.State << '\t' << p.Country << '\t' << lat.Degrees << ':'
               << lat.Minutes << (lat.Positive ? 'N' : 'S') << '\t' << AtlasLongitude(p.Longitude)
               << '\t' << p.TimeZone << '\t' << p.Population;
        // The eighth field appears only when a name other than the place's own matched, so a line
        // has seven or eight fields.
        if (!p.MatchedName.empty()) io.Out << '\t' << p.MatchedName;
        io.Out << '\n';
    }
    return ExitStatus::Success;
}

// ---------------------------------------------------------------------------------------------
// report

int Report(const Arguments& args, Streams& io) {
    // NAME is the single operand the command table requires.
    const std::string& name = args.Operands[0];
    const std::string* format = args.Value("--format");
    const std::string kind = format ? *format : "text";
    if (kind != "text" && kind != "html") {
        return UsageError(io, FindCommand("report"), "--format is text or html");
    }
    // An unknown nakshatra is refused before the output is opened, so no file is created or
    // replaced.
    if (modNakshatraInformation::FindNakshatra(name) == nullptr) {
        io.Err << modTarabead::NoKnownNakshatraText << "\n";
        return ExitStatus::BadInput;
    }
    // The HTML builder receives a function that returns each picture's PNG bytes as a string,
    // chosen by picture list and number.
    const std::string document =
        kind == "text" ? reports::ReadingAsText(name)
                       : reports::ReadingAsHtml(name, [](reports::PictureList list, int number) {
                             return std::string(reports::ReportPicturePng(list, number));
                         });
    OutputTarget output(args.Value("--output"), io.Out);
    if (!output.Open()) return Fail(io.Err, output.Error());
    // A failure on standard output is reported by Run.
    if (!output.Bytes().Write(document.data(), document.size()) || !output.Commit()) {
        // A standard output failure returns BadInput without a message here, because Run prints
        // it.
        return output.ToFile() ? Fail(io.Err, output.Error()) : ExitStatus::BadInput;
    }
    return ExitStatus::Success;
}

// ---------------------------------------------------------------------------------------------
// zones

int Zones(const Arguments&, Streams& io) {
    // The row numbers printed are the same indices that --zone and the batch zone column take.
    const auto table = zones::TimeZoneTable();
    for (int row = 0; row < zones::TimeZoneCount; ++row) {
        io.Out << row << '\t' << table[row].Name << '\t' << table[row].Hours << '\t'
               << table[row].Minutes << '\n';
    }
    return ExitStatus::Success;
}

// ---------------------------------------------------------------------------------------------
// batch

constexpr std::array<std::string_view, 10> kInputColumns{
    "day", "month", "year", "hour", "minute", "zone", "lon_deg", "lon_min", "lon_dir", "dst"};

// The columns batch adds after the input's, each with the writer of its value.
struct ResultColumn {
    std::string_view Name;
    // Writes one value with no separator; the batch loop adds the comma after each value.
    void (*Put)(OutputBuffer&, const eph::MoonNakshatraResult&);
};
using Result = eph::MoonNakshatraResult;
// The order here is both the output column order and the header order, because JoinedResultHeader
// and writeGroup both walk this one table.
constexpr ResultColumn kResultColumns[] = {
    {"ut", [](OutputBuffer& o, const Result& r) { o.PutDouble17(r.UT); }},
    {"jdn", [](OutputBuffer& o, const Result& r) { o.PutDouble17(r.JDN); }},
    {"t", [](OutputBuffer& o, const Result& r) { o.PutDouble17(r.T); }},
    {"lambda", [](OutputBuffer& o, const Result& r) { o.PutDouble17(r.Lambda); }},
    {"ayanamsa", [](OutputBuffer& o, const Result& r) { o.PutDouble17(r.Correction); }},
    {"sidereal", [](OutputBuffer& o, const Result& r) { o.PutDouble17(r.Sidereal); }},
    {"index", [](OutputBuffer& o, const Result& r) { o.PutInt(r.Index); }},
    {"nakshatra", [](OutputBuffer& o, const Result& r) { o.Put(r.Name); }},  // no comma or quote
};
// With --crossings, before the error column: the pada and the instants (UT) at which the Moon
// entered and leaves the nakshatra. Two crossing searches a row, so only on request.
constexpr std::string_view kCrossingHeader = "pada,entered,leaves";
// The number of names in kCrossingHeader, used to leave those columns empty on a refused row.
constexpr std::size_t kCrossingColumns = 3;
constexpr std::string_view kErrorColumn = "error";

// Gives "day,month,year,hour,minute,zone,lon_deg,lon_min,lon_dir,dst", which is both the header
// the input must start with and the first part of the output header.
std::string JoinedInputHeader() {
    std::string header;
    for (std::string_view name : kInputColumns) {
        if (!header.empty()) header += ',';
        header += name;
    }
    return header;
}

// Gives "ut,jdn,t,lambda,ayanamsa,sidereal,index,nakshatra" for the output header, in table order.
std::string JoinedResultHeader() {
    std::string header;
    for (const ResultColumn& column : kResultColumns) {
        if (!header.empty()) header += ',';
        header += column.Name;
    }
    return header;
}

// The number in a field of one to maxDigits (at most 4) digits, or -1 for anything else. The
// field lies in a CsvReader's buffer, which may be read CsvReader::Padding bytes past its end, so
// it is loaded as one word and its digits checked and combined in all bytes at once.
inline __attribute__((always_inline)) int PaddedDigits(std::string_view field,
                                                       std::size_t maxDigits) {
    // The eight-byte load needs at least eight readable bytes from the field's start, and the byte
    // arithmetic needs the field's first character to be the lowest byte of the word.
    static_assert(CsvReader::Padding >= 8 && std::endian::native == std::endian::little);
    const std::size_t n = field.size();
    // n is unsigned, so an empty field makes n - 1 wrap to the largest value and fail the same
    // test as an overlong one. A maxDigits of at most 4 also keeps the shifts below within 64
    // bits.
    if (n - 1 >= maxDigits) return -1;  // empty, or too long
    std::uint64_t word;
    std::memcpy(&word, field.data(), sizeof word);
    // keep has ones in the field's n bytes, for example 0xFFFF for two digits, so bytes after the
    // field never count.
    const std::uint64_t keep = (std::uint64_t{1} << (8 * n)) - 1;
    const std::uint64_t values = (word ^ 0x3030303030303030ULL) & keep;  // '0'..'9' -> 0..9
    // A byte above 9 sets its top bit when 0x76 is added (those from 0x80 have it already).
    if (((values + 0x7676767676767676ULL) | values) & 0x8080808080808080ULL & keep) return -1;
    // The digits right-aligned in four bytes d0 d1 d2 d3 (d0 first in memory), then pairs
    // 10 d0 + d1 and 10 d2 + d3, then the number.
    const std::uint64_t x = values << (8 * (4 - n));
    // A digit times ten is at most 90, so no byte carries into the next before the mask keeps
    // bytes 0 and 2.
    const std::uint64_t pairs = (x * 10 + (x >> 8)) & 0x00FF00FFULL;
    return static_cast<int>((pairs * 100 + (pairs >> 16)) & 0xFFFF);
}

// Whether text holds a carriage return that is not followed by a line feed.
bool HasBareCarriageReturn(std::string_view text) {
    for (std::size_t at = text.find('\r'); at != std::string_view::npos;
         at = text.find('\r', at + 1)) {
        if (at + 1 < text.size() && text[at + 1] != '\n') return true;
    }
    return false;
}

constexpr const char* kBareCarriageReturns =
    "the lines end with CR alone (old Mac line ends); batch reads lines that end with LF or CRLF";

// The reason a batch row is refused, or empty; scratch holds a reason that has to be composed.
std::string_view CheckRow(const CsvReader& reader, ParsedBirth& parsed,
                          std::array<char, 64>& scratch) {
    // A problem the reader recorded for the row comes first, before its fields are looked at.
    if (!reader.Problem.empty()) return reader.Problem;
    // For a row of 7 fields this composes "expected 10 columns, found 7" in scratch without
    // allocating. The text is at most 27 characters plus the digits of a size_t, which fits in 64
    // bytes.
    if (reader.FieldCount != kInputColumns.size()) {
        // "expected N columns, found M"
        char* const last = scratch.data() + scratch.size();
        constexpr std::string_view expected = "expected ", found = " columns, found ";
        char* end = std::copy(expected.begin(), expected.end(), scratch.data());
        end = std::to_chars(end, last, kInputColumns.size()).ptr;
        end = std::copy(found.begin(), found.end(), end);
        end = std::to_chars(end, last, reader.FieldCount).ptr;
        return {scratch.data(), static_cast<std::size_t>(end - scratch.data())};
    }
    const std::string_view* f = reader.Fields();
    // The usual row, plain digits in range, read field by field in one word each; anything else
    // goes the general way, which names the first problem.
    {
        // All eight numbers are read without stopping at the first failure. A failure is -1, which
        // fails every range test in plain.
        const int year = PaddedDigits(f[2], 4), month = PaddedDigits(f[1], 2),
                  day = PaddedDigits(f[0], 2), hour = PaddedDigits(f[3], 2),
                  minute = PaddedDigits(f[4], 2), zone = PaddedDigits(f[5], 2),
                  lonDeg = PaddedDigits(f[6], 3), lonMin = PaddedDigits(f[7], 3);
        // dst is true only for "1", and plain then requires "0" otherwise, so any other text sends
        // the row the general way.
        const bool east = IsOneChar(f[8], 'E'), dst = IsOneChar(f[9], '1');
        const bool plain = year >= FirstYear && year <= LastYear && month >= 1 && month <= 12 &&
                           day >= 1 && day <= LastDay && hour >= 0 && hour <= LastHour &&
                           minute >= 0 && minute <= LastMinute && zone >= 0 &&
                           zone < static_cast<int>(zones::TimeZoneCount) && lonDeg >= 0 &&
                           lonMin >= 0 && (east || IsOneChar(f[8], 'W')) &&
                           (dst || IsOneChar(f[9], '0'));
        // These tests mirror ParseBirth's checks and ranges, so only rows that fail here pay for
        // the slower path, which also composes the message.
        if (plain && CalendarCheck(day - 1, month - 1, year).empty()) {
            parsed = {
                BirthFromNumbers(day, month, year, hour, minute, zone, lonDeg, lonMin, east, dst),
                {}};
            return {};
        }
    }
    // ParseBirth takes dst as a bool, so its text is checked here; a bad dst therefore becomes the
    // reason even when other fields are also wrong.
    if (!IsOneChar(f[9], '0') && !IsOneChar(f[9], '1')) return "dst must be 0 or 1";
    parsed = ParseBirth(f[0], f[1], f[2], f[3], f[4], f[5], f[6], f[7], f[8], IsOneChar(f[9], '1'));
    // An empty Error means ParseBirth accepted the row, and parsed then holds its details for the
    // caller.
    return parsed.Error;
}

// Reads the header and then every row. Accepted rows wait in groups; a refused row is written at
// once, after the waiting group, with its reason, so the output keeps input order. An output
// failure stops the loop, while a read failure or an overlong row ends it early and keeps what was
// computed. The status is BadInput when any row was refused or reading stopped.
int Batch(const Arguments& args, Streams& io) {
    // An operand of "-", or no operand, reads standard input; the table allows at most one
    // operand.
    InputSource input(args.Operands.empty() ? nullptr : &args.Operands[0], io.In);
    if (!input.Open()) return Fail(io.Err, input.Error());
    // Input is opened before output, so a missing input file is reported before any output file is
    // opened.
    OutputTarget output(args.Value("--output"), io.Out);
    if (!output.Open()) return Fail(io.Err, output.Error());
    const bool crossings = args.Flag("--crossings");

    // Messages about rows name the file they come from, unless it is standard input.
    auto rowMessage = [&](long line, std::string_view reason) {
        io.Err << kProgram << ": ";
        if (!input.Name().empty()) io.Err << input.Name() << ": ";
        io.Err << "line " << line << ": " << reason << "\n";
    };

    CsvReader reader(input.Bytes());
    CsvReader::Result next = reader.Next();
    if (next == CsvReader::Result::ReadFailed) return Fail(io.Err, input.Error());
    // The header must have exactly the ten names, in order and spelled the same; an extra field or
    // any difference refuses the whole input.
    bool headerOk = next == CsvReader::Result::Record && reader.Problem.empty() &&
                    reader.FieldCount == kInputColumns.size();
    for (std::size_t i = 0; headerOk && i < kInputColumns.size(); ++i) {
        headerOk = reader.Fields()[i] == kInputColumns[i];
    }
    if (!headerOk) {
        // Lines that end with CR alone read as one long line, which is no header.
        bool bareCr = false;
        // Only the fields the reader kept are searched; for an overlong first record, its unread
        // text is searched instead.
        if (next == CsvReader::Result::Record) {
            for (std::size_t i = 0; i < reader.KeptFields(); ++i) {
                bareCr = bareCr || HasBareCarriageReturn(reader.Fields()[i]);
            }
        } else if (next == CsvReader::Result::TooLong) {
            bareCr = HasBareCarriageReturn(reader.Unread());
        }
        rowMessage(1, bareCr ? kBareCarriageReturns
                             : "the input must start with the header " + JoinedInputHeader());
        return ExitStatus::BadInput;
    }

    bool anyFailed = false;
    bool stopped = false;  // reading ended before the end of the input
    {
        // The block ends the buffer's life before Commit below; everything the buffer held has
        // been flushed at the end of the block.
        OutputBuffer out(output.Bytes());
        // Output header: the input columns, the result columns, the crossing columns when asked
        // for, then error, so it ends "...,nakshatra,error" without --crossings.
        out.Put(JoinedInputHeader());
        out.Put(',');
        out.Put(JoinedResultHeader());
        out.Put(',');
        if (crossings) {
            out.Put(kCrossingHeader);
            out.Put(',');
        }
        out.Put(kErrorColumn);
        out.Put('\n');

        // Rows that pass their checks wait in a group, so that their readings are computed
        // together (several times faster than one by one); the group is written, in input
        // order, when it is full, before a refused row, and at the end. The waiting rows'
        // input fields are copied, as the reader reuses its buffer.
        constexpr std::size_t GroupSize = 64;
        std::vector<BirthDetails> births;
        // results is sized once to the group size; each call fills only the first births.size()
        // entries.
        std::vector<Result> results(GroupSize);
        // inputEnds[i] is the offset in inputs just past row i's text and its trailing comma, so
        // row i's text runs from inputEnds[i-1] (or 0) to inputEnds[i].
        std::vector<std::size_t> inputEnds;  // where each waiting row's input text ends
        std::string inputs;
        births.reserve(GroupSize);
        inputEnds.reserve(GroupSize);
        // Computes the waiting rows in one call and writes each as its copied input, its result
        // columns, its crossings when asked for, and an empty error field. With no rows waiting it
        // writes nothing, so it can be called before every refused row and at the end.
        auto writeGroup = [&] {
            eph::ComputeMoonNakshatras(births.data(), results.data(), births.size());
            std::size_t begin = 0;
            for (std::size_t row = 0; row < births.size(); ++row) {
                // The copied text already ends with a comma, so the result columns follow it
                // directly.
                out.Put(std::string_view(inputs).substr(begin, inputEnds[row] - begin));
                begin = inputEnds[row];
                const Result& r = results[row];
                for (const ResultColumn& column : kResultColumns) {
                    column.Put(out, r);
                    out.Put(',');
                }
                if (crossings) {
                    const eph::MoonCertainty moon = eph::MoonCertaintyAt(r.T);
                    out.PutInt(moon.Position.Pada);
                    out.Put(',');
                    out.Put(eph::IsoUtcText(moon.EnteredT));
                    out.Put(',');
                    out.Put(eph::IsoUtcText(moon.LeavesT));
                    out.Put(',');
                }
                // Nothing follows the last comma, so the error column stays empty for an accepted
                // row.
                out.Put('\n');
            }
            // Clearing keeps the reserved capacity, so later groups reuse the same storage.
            births.clear();
            inputEnds.clear();
            inputs.clear();
        };

        // scratch and parsed live outside the loop because the reason from CheckRow may point into
        // either; it is used before the next row is checked.
        std::array<char, 64> scratch;
        ParsedBirth parsed;
        // An output failure stops reading; the flush after the loop then reports it.
        while (!out.Failed()) {
            next = reader.Next();
            if (next == CsvReader::Result::End) break;
            // Reading that cannot go on ends the batch; the rows computed before are written.
            if (next == CsvReader::Result::ReadFailed) {
                Fail(io.Err, input.Error());
                stopped = true;
                break;
            }
            if (next == CsvReader::Result::TooLong) {
                rowMessage(reader.NextRecordLine(),
                           HasBareCarriageReturn(reader.Unread())
                               ? "a row is longer than 16 MiB; " + std::string(kBareCarriageReturns)
                               : "a row is longer than 16 MiB; is a quote not closed?");
                stopped = true;
                break;
            }
            // Blank lines are skipped, with no output row and no message.
            if (reader.Blank) continue;

            const std::string_view reason = CheckRow(reader, parsed, scratch);
            // Every row keeps its input fields; a refused row has empty results and its reason.
            const std::string_view* fields = reader.Fields();
            if (reason.empty()) {
                // Checked fields hold digits or a side letter only, nothing to quote. When they
                // lie in the read buffer one comma apart, they are copied as one piece.
                const std::size_t last = kInputColumns.size() - 1;
                // Fields read from "15,7,1990,..." each end one byte before the next begins, so
                // all ten lie in one stretch of the buffer and one append copies them with their
                // commas. Otherwise each field is copied with a comma of its own, which gives the
                // same text.
                bool adjacent = true;
                for (std::size_t i = 0; i < last && adjacent; ++i) {
                    adjacent = fields[i].data() + fields[i].size() + 1 == fields[i + 1].data();
                }
                // The length runs from the first field's start to the last field's end, commas
                // included.
                if (adjacent) {
                    inputs.append(fields[0].data(),
                                  static_cast<std::size_t>(fields[last].data() +
                                                           fields[last].size() - fields[0].data()));
                    inputs += ',';
                } else {
                    for (std::size_t i = 0; i < kInputColumns.size(); ++i) {
                        inputs += fields[i];
                        inputs += ',';
                    }
                }
                // Recorded after the trailing comma, so the next row's text starts here.
                inputEnds.push_back(inputs.size());
                // parsed holds details whenever CheckRow returns no reason.
                births.push_back(*parsed.Details);
                // A full group of 64 is written at once, which keeps the waiting storage bounded.
                if (births.size() == GroupSize) writeGroup();
            } else {
                // The rows waiting before this one are written first, so output order matches
                // input order.
                writeGroup();
                // All its fields, also those beyond the header's (its error then stands further
                // right, always last); a short row is filled up to the header's columns.
                const std::size_t kept = reader.KeptFields();
                for (std::size_t i = 0; i < std::max(kept, kInputColumns.size()); ++i) {
                    // When the reader kept the rest of a very wide row as one raw field, that
                    // field is written unchanged; every other field goes through PutField.
                    if (i + 1 == kept && reader.RawRest()) {
                        out.Put(fields[i]);  // the rest of a very wide row, as it came
                    } else if (i < kept) {
                        out.PutField(fields[i]);
                    }
                    out.Put(',');
                }
                // The 8 result columns, plus 3 with --crossings, are left empty: each comma here
                // closes one, and the reason then fills the error column.
                const std::size_t empty =
                    std::size(kResultColumns) + (crossings ? kCrossingColumns : 0);
                for (std::size_t i = 0; i < empty; ++i) out.Put(',');
                out.PutField(reason);
                out.Put('\n');
                // The same reason goes to standard error with the row's line number, and reading
                // goes on with the next row.
                rowMessage(reader.Line, reason);
                anyFailed = true;
            }
        }
        // Writes any rows still waiting after the input ended or reading stopped.
        writeGroup();
        // A failure on standard output is reported by Run.
        if (!out.Flush()) return output.ToFile() ? Fail(io.Err, output.Error()) : BadInput;
    }
    // For standard output this only flushes; for a file it puts the completed file in place.
    if (!output.Commit()) return Fail(io.Err, output.Error());
    return anyFailed || stopped ? ExitStatus::BadInput : ExitStatus::Success;
}

// ---------------------------------------------------------------------------------------------
// The table of commands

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

// Report takes no birth options; --output is read by OutputTarget.
constexpr OptionSpec kReportOptions[] = {
    {"--format", "text|html", "plain text (the default) or one HTML page with the pictures inline"},
    {"--output", "FILE", "write to FILE instead of standard output ('-' is standard output)"},
};

constexpr OptionSpec kBatchOptions[] = {
    {"--output", "FILE", "write to FILE instead of standard output ('-' is standard output)"},
    {"--crossings", "", "add the columns pada, entered and leaves before error (slower)"},
};

// The birth options of nakshatra (all but --details), then the depth.
constexpr auto kPeriodsOptions = [] {
    // Sized to nakshatra's nine options. Eight are copied without --details, and --depth takes the
    // ninth place, so the array is exactly full.
    std::array<OptionSpec, std::size(kNakshatraOptions)> options{};
    std::size_t n = 0;
    for (const OptionSpec& option : kNakshatraOptions)
        if (option.Name != "--details") options[n++] = option;
    options[n++] = {"--depth", "1|2|3",
                    "levels of periods: main periods, sub-periods, third level (default 2)"};
    return options;
}();

// Each entry gives the name, operand text, minimum and maximum operand counts, summary,
// description, options and handler. The order of entries is the order of the usage listing.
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

// Matches the exact name and returns null for an unknown command; UsageError takes null to mean
// printing the general usage.
const CommandSpec* FindCommand(std::string_view name) {
    for (const CommandSpec& command : kCommands) {
        if (command.Name == name) return &command;
    }
    return nullptr;
}

// Words joined with blanks and broken before a word that would pass the 100th column; the lines
// after the first start at column indent.
std::string Wrapped(std::string_view first, const std::vector<std::string>& words,
                    std::size_t indent) {
    // With first "usage: tarabead-cli batch" (25 characters) and indent 26, words stay on the line
    // while column + 1 + length is at most 100; a word that would pass that starts a new line of
    // 26 blanks. A word longer than the room goes on its own line, unbroken.
    std::string text(first);
    std::size_t column = text.size();
    for (const std::string& word : words) {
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

// Required options appear bare and the others in brackets, as in "--date YYYY-MM-DD" and
// "[--dst]", followed by the operand text; continuation lines line up under the first option.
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

// Pads the names to column 30 and puts the help there. Names that reach column 30 get a line of
// their own, and the help starts on the next line, indented 30.
std::string OptionLine(std::string_view names, std::string_view help) {
    std::string line = "  " + std::string(names);
    line += line.size() < 30 ? std::string(30 - line.size(), ' ') : "\n" + std::string(30, ' ');
    return line + std::string(help) + '\n';
}

// Prints the problem, then the command's synopsis and a hint, or the general usage when command is
// null, and returns the Usage status, which is distinct from BadInput.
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

// Parses a command's arguments against its table of options: "--name VALUE", "--name=VALUE",
// flags, operands ('-' among them), and "--" before operands that begin with a dash.
int RunCommand(const CommandSpec& command, const std::vector<std::string>& args, Streams& io) {
    Arguments parsed;
    bool optionsEnded = false;
    // args[0] is the command name Dispatch matched, so parsing starts at 1.
    for (std::size_t i = 1; i < args.size(); ++i) {
        const std::string& a = args[i];
        // "-", an empty argument, anything not starting with a dash, and everything after "--" are
        // operands. A negative number such as "-5" is an unknown option unless it comes after
        // "--".
        if (optionsEnded || a == "-" || a.empty() || a[0] != '-') {
            parsed.Operands.push_back(a);
            continue;
        }
        if (a == "--") {
            optionsEnded = true;
            continue;
        }
        // Help is answered as soon as it is seen, even when bad options follow; problems found
        // earlier have already returned.
        if (a == "--help" || a == "-h") {
            io.Out << CommandHelp(command);
            return ExitStatus::Success;
        }
        // "--zone=12" splits at the first '=' into the name "--zone" and the value "12"; without
        // '=' the name is the whole argument.
        const std::size_t equals = a.find('=');
        const std::string_view name = std::string_view(a).substr(0, equals);
        const OptionSpec* option = nullptr;
        // Names must match exactly; no abbreviation is accepted.
        for (const OptionSpec& candidate : command.Options) {
            if (candidate.Name == name) option = &candidate;
        }
        if (!option) return UsageError(io, &command, "unknown option '" + std::string(name) + "'");
        // A flag takes no value, so "--dst=1" is refused rather than read.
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
        // A second value for the same option is refused, whether given as "--name=VALUE" or
        // "--name VALUE".
        if (parsed.Value(option->Name)) {
            return UsageError(io, &command, std::string(name) + " is given twice");
        }
        if (equals != std::string::npos) {
            parsed.Values.emplace_back(option->Name, a.substr(equals + 1));
        } else if (i + 1 < args.size()) {
            // The next argument is taken as the value whatever it looks like, so "--output -"
            // gives the value "-".
            parsed.Values.emplace_back(option->Name, args[++i]);
        } else {
            return UsageError(io, &command, std::string(name) + " needs a value");
        }
    }
    std::string missing;
    // All missing required options are named in one message, as in "missing --date, --time".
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
    // The operand counts come from the command table, as 1 and 1 for places and report, or 0 and 1
    // for batch.
    if (parsed.Operands.size() < command.MinOperands) {
        return UsageError(io, &command,
                          std::string(command.Name) + " needs " + std::string(command.Operands));
    }
    if (parsed.Operands.size() > command.MaxOperands) {
        // Names the first operand past the maximum: for places with New York unquoted, that is
        // "York".
        return UsageError(io, &command,
                          "unexpected argument '" + parsed.Operands[command.MaxOperands] +
                              "'; put a text with blanks in quotes");
    }
    return command.Handler(parsed, io);
}

}  // namespace

std::span<const CommandSpec> Commands() { return kCommands; }

std::string VersionText() { return std::string(kProgram) + " " + std::string(Version) + "\n"; }

// Every name in kCommands is shorter than 12 characters, so the padding count below stays
// positive.
std::string UsageText() {
    std::string text = "usage: " + std::string(kProgram) + " COMMAND [OPTION...] [OPERAND...]\n" +
                       "       " + std::string(kProgram) + " --help | --version\n" + "       " +
                       std::string(kProgram) + " help [COMMAND]\n\n" +
                       "The birth nakshatra of the Moon from the command line.\n\nCommands:\n";
    for (const CommandSpec& command : kCommands) {
        text += "  " + std::string(command.Name);
        text += std::string(12 - command.Name.size(), ' ') + std::string(command.Summary) + '\n';
    }
    text += "\nOptions:\n";
    text += OptionLine("-h, --help", "print this help and exit");
    text += OptionLine("--version", "print the version and exit");
    text += "\n'" + std::string(kProgram) + " COMMAND --help' prints the options of a command.\n";
    return text;
}

// Gives the synopsis, the command's description, one line for each option in table order, and a
// last line for --help.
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
    if (args.empty()) return UsageError(io, nullptr, "no command given");
    const std::string& first = args[0];
    // "help" with exactly one known command prints that command's help; "help" with an unknown
    // name or more arguments is a usage error. "--help", "-h" or "help" alone prints the general
    // usage, and any arguments after "--help" or "-h" are ignored.
    if (first == "--help" || first == "-h" || first == "help") {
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
    // Any other first argument must name a command, so an option before the command name is
    // reported as an unknown command.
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
    const int flushError = out.flush() ? 0 : errno;
    // A stream that is still good means every byte reached standard output, and the command's own
    // status stands.
    if (out) return status;
    int reason = EIO;
    // When the stream writes through DescriptorOutput, the error it recorded is the reason.
    // Otherwise the flush's errno is used, and EIO when neither gives one.
    if (const auto* descriptor = dynamic_cast<const DescriptorOutput*>(out.rdbuf())) {
        if (descriptor->Error() != 0) reason = descriptor->Error();
    } else if (flushError != 0) {
        reason = flushError;
    }
    err << kProgram << ": write error: " << std::strerror(reason) << "\n";
    // A write failure turns any status, success included, into BadInput.
    return ExitStatus::BadInput;
}

}  // namespace tarabead::cli
