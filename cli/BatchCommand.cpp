// tarabead-cli batch: the birth nakshatra of every row of a CSV file, streamed in groups of
// readings computed together.
#include <algorithm>
#include <array>
#include <bit>
#include <charconv>
#include <cstring>
#include <ostream>

#include "chart/MoonCertainty.h"
#include "chart/modVedicEphemeris.h"
#include "cli/BirthArguments.h"
#include "cli/CommandFiles.h"
#include "cli/CommandLine.h"
#include "cli/CsvStream.h"
#include "core/CalendarCheck.h"
#include "core/InputRules.h"
#include "timezones/modVedicPlanetPosition.h"

namespace tarabead::cli {

namespace eph = modVedicEphemeris;
namespace zones = modVedicPlanetPosition;

namespace {

constexpr std::array<std::string_view, 10> kInputColumns{
    "day", "month", "year", "hour", "minute", "zone", "lon_deg", "lon_min", "lon_dir", "dst"};

// The columns batch adds after the input's, each with the writer of its value.
struct ResultColumn {
    std::string_view Name;
    void (*Put)(OutputBuffer&, const eph::MoonNakshatraResult&);
};
using Result = eph::MoonNakshatraResult;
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
constexpr std::size_t kCrossingColumns = 3;
constexpr std::string_view kErrorColumn = "error";

std::string JoinedInputHeader() {
    std::string header;
    for (std::string_view name : kInputColumns) {
        if (!header.empty()) header += ',';
        header += name;
    }
    return header;
}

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
    static_assert(CsvReader::Padding >= 8 && std::endian::native == std::endian::little);
    const std::size_t n = field.size();
    if (n - 1 >= maxDigits) return -1;  // empty, or too long
    std::uint64_t word;
    std::memcpy(&word, field.data(), sizeof word);
    const std::uint64_t keep = (std::uint64_t{1} << (8 * n)) - 1;
    const std::uint64_t values = (word ^ 0x3030303030303030ULL) & keep;  // '0'..'9' -> 0..9
    // A byte above 9 sets its top bit when 0x76 is added (those from 0x80 have it already).
    if (((values + 0x7676767676767676ULL) | values) & 0x8080808080808080ULL & keep) return -1;
    // The digits right-aligned in four bytes d0 d1 d2 d3 (d0 first in memory), then pairs
    // 10 d0 + d1 and 10 d2 + d3, then the number.
    const std::uint64_t x = values << (8 * (4 - n));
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
    if (!reader.Problem.empty()) return reader.Problem;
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
        const int year = PaddedDigits(f[2], 4), month = PaddedDigits(f[1], 2),
                  day = PaddedDigits(f[0], 2), hour = PaddedDigits(f[3], 2),
                  minute = PaddedDigits(f[4], 2), zone = PaddedDigits(f[5], 2),
                  lonDeg = PaddedDigits(f[6], 3), lonMin = PaddedDigits(f[7], 3);
        const bool east = IsOneChar(f[8], 'E'), dst = IsOneChar(f[9], '1');
        const bool plain = year >= FirstYear && year <= LastYear && month >= 1 && month <= 12 &&
                           day >= 1 && day <= LastDay && hour >= 0 && hour <= LastHour &&
                           minute >= 0 && minute <= LastMinute && zone >= 0 &&
                           zone < static_cast<int>(zones::TimeZoneCount) && lonDeg >= 0 &&
                           lonMin >= 0 && (east || IsOneChar(f[8], 'W')) &&
                           (dst || IsOneChar(f[9], '0'));
        if (plain && CalendarCheck(day - 1, month - 1, year).empty()) {
            parsed = {
                BirthFromNumbers(day, month, year, hour, minute, zone, lonDeg, lonMin, east, dst),
                {}};
            return {};
        }
    }
    if (!IsOneChar(f[9], '0') && !IsOneChar(f[9], '1')) return "dst must be 0 or 1";
    parsed = ParseBirth(f[0], f[1], f[2], f[3], f[4], f[5], f[6], f[7], f[8], IsOneChar(f[9], '1'));
    return parsed.Error;
}

}  // namespace

int Batch(const Arguments& args, Streams& io) {
    InputSource input(args.Operands.empty() ? nullptr : &args.Operands[0], io.In);
    if (!input.Open()) return Fail(io.Err, input.Error());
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
    bool headerOk = next == CsvReader::Result::Record && reader.Problem.empty() &&
                    reader.FieldCount == kInputColumns.size();
    for (std::size_t i = 0; headerOk && i < kInputColumns.size(); ++i) {
        headerOk = reader.Fields()[i] == kInputColumns[i];
    }
    if (!headerOk) {
        // Lines that end with CR alone read as one long line, which is no header.
        bool bareCr = false;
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
        OutputBuffer out(output.Bytes());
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
        std::vector<Result> results(GroupSize);
        std::vector<std::size_t> inputEnds;  // where each waiting row's input text ends
        std::string inputs;
        births.reserve(GroupSize);
        inputEnds.reserve(GroupSize);
        auto writeGroup = [&] {
            eph::ComputeMoonNakshatras(births.data(), results.data(), births.size());
            std::size_t begin = 0;
            for (std::size_t row = 0; row < births.size(); ++row) {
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
                out.Put('\n');
            }
            births.clear();
            inputEnds.clear();
            inputs.clear();
        };

        std::array<char, 64> scratch;
        ParsedBirth parsed;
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
            if (reader.Blank) continue;

            const std::string_view reason = CheckRow(reader, parsed, scratch);
            // Every row keeps its input fields; a refused row has empty results and its reason.
            const std::string_view* fields = reader.Fields();
            if (reason.empty()) {
                // Checked fields hold digits or a side letter only, nothing to quote. When they
                // lie in the read buffer one comma apart, they are copied as one piece.
                const std::size_t last = kInputColumns.size() - 1;
                bool adjacent = true;
                for (std::size_t i = 0; i < last && adjacent; ++i) {
                    adjacent = fields[i].data() + fields[i].size() + 1 == fields[i + 1].data();
                }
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
                inputEnds.push_back(inputs.size());
                births.push_back(*parsed.Details);
                if (births.size() == GroupSize) writeGroup();
            } else {
                writeGroup();
                // All its fields, also those beyond the header's (its error then stands further
                // right, always last); a short row is filled up to the header's columns.
                const std::size_t kept = reader.KeptFields();
                for (std::size_t i = 0; i < std::max(kept, kInputColumns.size()); ++i) {
                    if (i + 1 == kept && reader.RawRest()) {
                        out.Put(fields[i]);  // the rest of a very wide row, as it came
                    } else if (i < kept) {
                        out.PutField(fields[i]);
                    }
                    out.Put(',');
                }
                const std::size_t empty =
                    std::size(kResultColumns) + (crossings ? kCrossingColumns : 0);
                for (std::size_t i = 0; i < empty; ++i) out.Put(',');
                out.PutField(reason);
                out.Put('\n');
                rowMessage(reader.Line, reason);
                anyFailed = true;
            }
        }
        writeGroup();
        // A failure on standard output is reported by Run.
        if (!out.Flush()) return output.ToFile() ? Fail(io.Err, output.Error()) : BadInput;
    }
    if (!output.Commit()) return Fail(io.Err, output.Error());
    return anyFailed || stopped ? ExitStatus::BadInput : ExitStatus::Success;
}

}  // namespace tarabead::cli
