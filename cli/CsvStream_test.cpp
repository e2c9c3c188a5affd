/*
 * Checks WriteDouble17 against snprintf's "%.17g" on chosen edge values, on random bit patterns,
 * on calculation-sized ranges and on exact ties at the 17th digit. It checks CsvReader's records
 * against expected renderings, with each input read at several chunk sizes, and checks that fields
 * written by OutputBuffer::PutField come back unchanged through StreamSink, StreamSource and
 * CsvReader. Printf17 and Written17 turn both sides into strings. ChunkedSource limits how much
 * each Read hands out. Records flattens a whole input into one "line:field|field" string, so a
 * case compares with a single assertion.
 */
#include "cli/CsvStream.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <random>
#include <sstream>

namespace tarabead::cli {
namespace {

std::string Printf17(double value) {
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.17g", value);
    return buffer;
}

// The buffer is exactly Double17Room bytes, so the fixed-length stores past the text must stay
// inside it, and the returned length is held to Double17MaxLength.
std::string Written17(double value) {
    char buffer[Double17Room];
    const char* end = WriteDouble17(buffer, value);
    EXPECT_LE(end - buffer, static_cast<std::ptrdiff_t>(Double17MaxLength));
    // The cast gives both iterators the same type, const char*, so the string is built from the
    // range buffer to end.
    return std::string(static_cast<const char*>(buffer), end);
}

TEST(WriteDouble17, WritesWhatPrintfWritesAtTheEdges) {
    struct Case {
        const char* what;
        double value;
    } cases[] = {
        {"zero", 0.0},
        {"negative zero", -0.0},
        {"one", 1.0},
        {"a tenth (not exact in binary)", 0.1},
        {"tie at the 18th digit, rounded to even (down)", 1234567890123456.25},
        {"tie at the 18th digit, rounded to even (up)", 1234567890123456.75},
        {"largest double below 10^17", 99999999999999984.0},
        {"10^17, written with an exponent", 1e17},
        {"just below 10^-4, written with an exponent", std::nextafter(1e-4, 0.0)},
        {"10^-4, the smallest positional", 1e-4},
        {"just above 10^-4", std::nextafter(1e-4, 1.0)},
        {"10^-15, the smallest computed exactly", 1e-15},
        {"just below 10^-15", std::nextafter(1e-15, 0.0)},
        {"9.5 x 10^-5: rounding into the next decade", 9.99999999999999999e-5},
        {"T of 1 January 2000, 00:00 at 10 h east", -0.00002509696554871093},
        {"UT with a recurring third", 23.983333333333334},
        {"whole day number", 2432413.0},
        {"largest whole number written digit by digit", 9999999999999998.0},
        {"10^16, the first whole number of the general way", 1e16},
        {"2^53", 9007199254740992.0},
        {"just above a whole number", std::nextafter(2432413.0, 3e6)},
        {"largest finite", 1.7976931348623157e308},
        {"smallest normal", 2.2250738585072014e-308},
        {"smallest subnormal", 4.9406564584124654e-324},
        {"infinity", HUGE_VAL},
        {"minus infinity", -HUGE_VAL},
    };
    // Each case is also checked negated; for the two zeros this means both signs are covered
    // twice.
    for (const Case& c : cases) {
        EXPECT_EQ(Written17(c.value), Printf17(c.value)) << c.what;
        EXPECT_EQ(Written17(-c.value), Printf17(-c.value)) << "minus " << c.what;
    }
}

TEST(WriteDouble17, WritesWhatPrintfWritesOnRandomValues) {
    // A fixed seed makes any failure repeatable, and the hex bits in the message rebuild the
    // failing value.
    std::mt19937_64 random(20240616);
    // Every bit pattern of a finite double is as likely as any other: all exponents.
    for (int i = 0; i < 200000; ++i) {
        // Uniform 64-bit patterns spread evenly over all binary exponents. Only a small share of
        // them land in 1e-15 to 1e17, so this loop mostly exercises the std::to_chars path.
        const std::uint64_t bits = random();
        double value;
        std::memcpy(&value, &bits, sizeof value);
        if (!std::isfinite(value)) continue;
        ASSERT_EQ(Written17(value), Printf17(value)) << "bits " << std::hex << bits;
    }
    // The magnitudes a calculation produces: hours, day numbers, centuries and degrees.
    for (const double range : {1e-6, 1e-3, 1.0, 30.0, 400.0, 1e6, 3e6, 1e16}) {
        std::uniform_real_distribution<double> uniform(-range, range);
        for (int i = 0; i < 50000; ++i) {
            const double value = uniform(random);
            ASSERT_EQ(Written17(value), Printf17(value)) << Printf17(value);
            // Truncating gives whole numbers for the integer branch. For the 1e16 range it also
            // gives whole numbers at or past 10^16 that must leave that branch.
            ASSERT_EQ(Written17(std::trunc(value)), Printf17(std::trunc(value))) << Printf17(value);
        }
    }
}

// Exact ties at the 17th digit: m x 2^-j has the significant digits of m x 5^j, and when those
// number 18 and end in 5, printf rounds the 17th digit to even.
TEST(WriteDouble17, RoundsExactTiesToEvenAsPrintfDoes) {
    __extension__ typedef unsigned __int128 UInt128;
    std::mt19937_64 random(7);
    int ties = 0;
    // The loop stops after 3000 ties or 400000 draws; the final check demands more than 1000, so
    // sampling really found ties.
    for (int i = 0; i < 400000 && ties < 3000; ++i) {
        const int bitsOfM = 1 + static_cast<int>(random() % 53);
        // m is odd, so m x 5^j ends in 5 for any j >= 1. With 18 digits, the 18th is that 5, and
        // the value lies exactly halfway between two 17-digit neighbours.
        const std::uint64_t m = (random() >> (64 - bitsOfM)) | 1;
        const int j = 1 + static_cast<int>(random() % 40);
        UInt128 scaled = m;
        for (int k = 0; k < j; ++k) scaled *= 5;
        int digits = 0;
        for (UInt128 rest = scaled; rest != 0; rest /= 10) ++digits;
        if (digits != 18) continue;
        // m < 2^53 and j <= 40, so ldexp builds the value exactly.
        const double value = std::ldexp(static_cast<double>(m), -j);
        ++ties;
        ASSERT_EQ(Written17(value), Printf17(value)) << "m " << m << " j " << j;
    }
    EXPECT_GT(ties, 1000);
}

// A source that hands out its text a few bytes at a time, as a pipe may.
class ChunkedSource final : public ByteSource {
  public:
    ChunkedSource(std::string text, std::size_t chunk) : Text(std::move(text)), Chunk(chunk) {}
    std::ptrdiff_t Read(char* buffer, std::size_t size) override {
        // Hands out at most Chunk bytes per call and returns 0 once the text is used up, which
        // CsvReader takes as the end; it never reports an error.
        const std::size_t n = std::min({size, Chunk, Text.size() - At});
        std::memcpy(buffer, Text.data() + At, n);
        At += n;
        return static_cast<std::ptrdiff_t>(n);
    }

  private:
    std::string Text;
    std::size_t Chunk, At = 0;
};

// Each record as "line:field|field|..." with " !problem" or " (blank)" after it.
std::string Records(const std::string& text, std::size_t chunk) {
    ChunkedSource source(text, chunk);
    CsvReader reader(source);
    std::string shown;
    // Any result other than Record (End, ReadFailed or TooLong) ends the rendering.
    while (reader.Next() == CsvReader::Result::Record) {
        shown += std::to_string(reader.Line) + ':';
        for (std::size_t i = 0; i < reader.KeptFields(); ++i) {
            if (i) shown += '|';
            shown += reader.Fields()[i];
        }
        // Only records with more than MaxFields fields show their full count. For example, 40
        // commas make 41 fields: 32 are kept, separated by 31 '|', and the last kept field holds
        // the 9 remaining commas raw.
        if (reader.FieldCount > reader.KeptFields()) {
            shown += " (" + std::to_string(reader.FieldCount) + " fields)";
        }
        if (reader.Blank) shown += " (blank)";
        if (!reader.Problem.empty()) shown += " !" + std::string(reader.Problem);
        shown += '\n';
    }
    return shown;
}

TEST(CsvReader, SplitsRfc4180Records) {
    struct Case {
        const char* what;
        std::string input, records;
    } cases[] = {
        {"plain rows, blanks around fields", "a, b ,c\n1,2,3\n", "1:a|b|c\n2:1|2|3\n"},
        {"CRLF line ends", "a,b\r\n1,2\r\n", "1:a|b\n2:1|2\n"},
        {"byte-order mark before the header",
         "\xEF\xBB\xBF"
         "a,b\n",
         "1:a|b\n"},
        {"last row without a line end", "a,b\n1,2", "1:a|b\n2:1|2\n"},
        {"empty fields", ",x,\n", "1:|x|\n"},
        {"blank lines", "a\n\n  \r\n\"\"\n", "1:a\n2: (blank)\n3: (blank)\n4:\n"},
        {"quoted comma and doubled quote", "\"1,5\",\"say \"\"hi\"\"\"\n", "1:1,5|say \"hi\"\n"},
        {"quoted field with blanks around the quotes", " \"15\" ,8\n", "1:15|8\n"},
        {"line break in a quoted field moves the line count", "\"two\nlines\",x\r\nnext\n",
         "1:two\nlines|x\n3:next\n"},
        {"CRLF inside quotes is kept", "\"a\r\nb\"\n", "1:a\r\nb\n"},
        {"a quote inside an unquoted field is text", "ab\"c,d\nz\n", "1:ab\"c|d\n2:z\n"},
        {"text after a closing quote", "\"a\"b,c\n",
         "1:a|c !a quoted field has text after its closing quote\n"},
        {"a quote left open to the end", "x\n\"open,\nrest",
         "1:x\n2:open,\nrest !a quoted field is not closed\n"},
        {"long rows: a quote after the 16th byte, a comma on the 16th",
         "0123456789,0123456789,\"q,x\"\n0123456789abcde,\n0123456789abcdefghij\n",
         "1:0123456789|0123456789|q,x\n2:0123456789abcde|\n3:0123456789abcdefghij\n"},
        // From the last field kept on, the rest of the record as it stands in the input.
        {"more fields than are kept", std::string(40, ',') + "\n",
         "1:" + std::string(31, '|') + std::string(9, ',') + " (41 fields)\n"},
        {"more fields than are kept, quoted ones among them",
         "\"a,b\"" + std::string(31, ',') + " \"x \"\"y\"\"\" ,z,\"1,2\"\r\n",
         "1:a,b" + std::string(31, '|') + "\"x \"\"y\"\"\" ,z,\"1,2\" (34 fields)\n"},
        {"exactly as many fields as are kept", std::string(31, ',') + "\"q\"\"\"\n",
         "1:" + std::string(31, '|') + "\"q\"\"\"\n"},
    };
    for (const Case& c : cases) {
        // Chunks of 1 and 3 bytes make records straddle every read and leave the 16-byte scan with
        // short tails; 1 MiB delivers each input in a single read.
        for (const std::size_t chunk : {std::size_t{1}, std::size_t{3}, std::size_t{1} << 20}) {
            EXPECT_EQ(Records(c.input, chunk), c.records)
                << c.what << ", read " << chunk << " at a time";
        }
    }
}

TEST(CsvReader, RecordsLongerThanTheReadBufferAndTheLimit) {
    const std::string big(600000, 'x');
    // The 600000-byte field exceeds the 256 KiB starting buffer, so Fill must grow it. The second
    // field, four quotes, reads as a single quote.
    EXPECT_EQ(Records("\"" + big + "\",\"\"\"\"\nz\n", 70000), "1:" + big + "|\"\n2:z\n");

    // The quote never closes, so no record end is ever found. Once the unread bytes reach
    // MaxRecordBytes, Next gives up with TooLong.
    ChunkedSource endless("\"" + std::string(CsvReader::MaxRecordBytes + 10, 'y'), 1 << 20);
    CsvReader reader(endless);
    EXPECT_EQ(reader.Next(), CsvReader::Result::TooLong);
}

// Fields written with PutField read back unchanged, whatever they hold.
TEST(OutputBuffer, QuotedFieldsReadBackUnchanged) {
    // The edge blanks force quoting, because the reader would trim them otherwise. The 300000-byte
    // field is larger than the 4096-byte capacity, so Put hands it to the sink directly after a
    // flush.
    const std::vector<std::string> fields{
        "plain",      "",         "with,comma",    "\"quoted\"",
        "two\nlines", "cr\r\nlf", " blanks kept ", std::string(300000, 'q') + "\"",
    };
    std::ostringstream text;
    {
        StreamSink sink(text);
        OutputBuffer out(sink, 4096);
        for (std::size_t i = 0; i < fields.size(); ++i) {
            if (i) out.Put(',');
            out.PutField(fields[i]);
        }
        out.Put('\n');
        ASSERT_TRUE(out.Flush());
    }
    std::istringstream in(text.str());
    StreamSource source(in);
    CsvReader reader(source);
    ASSERT_EQ(reader.Next(), CsvReader::Result::Record);
    // Eight fields is below MaxFields, so every field is kept as its value rather than as a raw
    // rest.
    ASSERT_EQ(reader.FieldCount, fields.size());
    for (std::size_t i = 0; i < fields.size(); ++i) {
        EXPECT_EQ(reader.Fields()[i], fields[i]) << i;
    }
    EXPECT_EQ(reader.Next(), CsvReader::Result::End);
}

}  // namespace
}  // namespace tarabead::cli
