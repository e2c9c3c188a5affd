#include "cli/CsvStream.h"

#include <emmintrin.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <bit>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstring>
#include <istream>
#include <ostream>

namespace tarabead::cli {

std::ptrdiff_t StreamSource::Read(char* buffer, std::size_t size) {
    const std::streamsize got = In.rdbuf()->sgetn(buffer, static_cast<std::streamsize>(size));
    if (got <= 0 && In.rdbuf()->sgetc() == std::char_traits<char>::eof()) {
        In.setstate(std::ios::eofbit);
    }
    return got;
}

bool StreamSink::Write(const char* data, std::size_t size) {
    const auto wanted = static_cast<std::streamsize>(size);
    if (Out.rdbuf()->sputn(data, wanted) != wanted) {
        Out.setstate(std::ios::badbit);
        if (errno == 0) errno = EIO;
        return false;
    }
    return true;
}

std::ptrdiff_t FileSource::Read(char* buffer, std::size_t size) {
    for (;;) {
        const ssize_t got = ::read(Fd, buffer, size);
        if (got >= 0 || errno != EINTR) return got;
    }
}

bool FileSink::Write(const char* data, std::size_t size) {
    while (size > 0) {
        const ssize_t put = ::write(Fd, data, size);
        if (put < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        data += put;
        size -= static_cast<std::size_t>(put);
    }
    return true;
}

namespace {

// GCC's 128-bit integer: exact products of a 53-bit mantissa and a power of five.
__extension__ typedef unsigned __int128 UInt128;

constexpr std::uint64_t kTen16 = 10'000'000'000'000'000ULL;
constexpr std::uint64_t kTen17 = 100'000'000'000'000'000ULL;

// 5^q for q = 0 to 32; 5^32 < 2^75.
constexpr auto kPowersOfFive = [] {
    std::array<UInt128, 33> powers{};
    powers[0] = 1;
    for (std::size_t q = 1; q < powers.size(); ++q) powers[q] = powers[q - 1] * 5;
    return powers;
}();

// 10^-16 to 10^17 as doubles (the negative powers rounded).
constexpr auto kPowersOfTen = [] {
    std::array<double, 34> powers{};
    long double power = 1e-16L;
    for (double& p : powers) {
        p = static_cast<double>(power);
        power *= 10;
    }
    return powers;
}();

// round(mantissa x 2^exponent x 10^q) to the nearest integer, ties to even, computed exactly:
// mantissa x 5^q fits in 128 bits for mantissa < 2^53 and q <= 32.
inline std::uint64_t ScaledRounded(std::uint64_t mantissa, int exponent, int q) {
    // One 64 x 64-bit multiplication while 5^q fits in 64 bits (q <= 27, |value| >= 10^-11).
    const UInt128 product =
        q <= 27 ? static_cast<UInt128>(mantissa) * static_cast<std::uint64_t>(kPowersOfFive[q])
                : mantissa * kPowersOfFive[q];
    const int shift = -(exponent + q);  // product x 2^-shift
    if (shift <= 0) return static_cast<std::uint64_t>(product << -shift);
    if (shift >= 127) return 0;
    const UInt128 one = 1;
    const auto quotient = static_cast<std::uint64_t>(product >> shift);
    const UInt128 remainder = product & ((one << shift) - 1);
    const UInt128 half = one << (shift - 1);
    // Bitwise rather than short-circuit: which way a value rounds is a coin toss for the branch
    // predictor.
    const bool up = (remainder > half) | ((remainder == half) & ((quotient & 1) != 0));
    return quotient + static_cast<std::uint64_t>(up);
}

// The eight decimal digits of n < 10^8, leading zeros included, as ASCII in one word with the
// first digit in the lowest byte: the halves, pairs and single digits are split in all lanes
// at once, dividing by 10^4, 100 and 10 through multiplications that are exact in this range.
static_assert(std::endian::native == std::endian::little, "Ascii8 stores its word little-endian");
inline std::uint64_t Ascii8(std::uint32_t n) {
    const std::uint64_t halves = (n / 10000) | (static_cast<std::uint64_t>(n % 10000) << 32);
    const std::uint64_t hundreds = ((halves * 10486) >> 20) & 0x0000007F0000007FULL;
    const std::uint64_t pairs = hundreds | ((halves - hundreds * 100) << 16);
    const std::uint64_t tens = ((pairs * 103) >> 10) & 0x000F000F000F000FULL;
    const std::uint64_t single = tens | ((pairs - tens * 10) << 8);
    return single + 0x3030303030303030ULL;
}

}  // namespace

char* WriteDouble17(char* out, double value) {
    // printf's %.17g: the value rounded to 17 significant digits d0.d1...d16 x 10^X (ties to
    // even), written in positional notation when -4 <= X < 17 and in exponent notation
    // otherwise, without trailing zeros after the point.
    //
    // For 1e-15 <= |value| < 1e17 the 17 digits are computed here exactly in 128-bit integer
    // arithmetic, several times faster than the general conversion; every other value goes to
    // std::to_chars, whose precision form is defined as printf's.
    const double magnitude = std::fabs(value);
    auto general = [&] {
        return std::to_chars(out, out + Double17Room, value, std::chars_format::general, 17).ptr;
    };
    if (!(magnitude >= 1e-15 && magnitude < 1e17)) return general();
    // A whole number below 10^16 (such as a day number) is its own digits.
    if (magnitude >= 1 && magnitude < 1e16) {
        const auto whole = static_cast<std::int64_t>(value);
        if (static_cast<double>(whole) == value) {
            return std::to_chars(out, out + Double17Room, whole).ptr;
        }
    }
    std::uint64_t bits;
    std::memcpy(&bits, &value, sizeof bits);
    const int biased = static_cast<int>((bits >> 52) & 0x7FF);
    std::uint64_t mantissa = bits & ((std::uint64_t{1} << 52) - 1);
    int exponent;  // magnitude = mantissa x 2^exponent
    if (biased == 0) {
        exponent = -1074;
    } else {
        mantissa |= std::uint64_t{1} << 52;
        exponent = biased - 1075;
    }
    // X estimated from the binary exponent (floor(b log10 2) with 78913 / 2^18 < log10 2) and a
    // comparison with the next power of ten, then corrected, should the comparison with an
    // inexact power have misled it, until the rounded digits number exactly 17.
    const int topBit = exponent + 63 - __builtin_clzll(mantissa);
    int decimalExponent = (topBit * 78913) >> 18;
    if (decimalExponent < 16) {
        decimalExponent += static_cast<int>(magnitude >= kPowersOfTen[decimalExponent + 17]);
    }
    std::uint64_t digits = ScaledRounded(mantissa, exponent, 16 - decimalExponent);
    while (digits < kTen16 || digits > kTen17) {
        decimalExponent += digits < kTen16 ? -1 : 1;
        if (decimalExponent < -16 || decimalExponent > 16) return general();
        digits = ScaledRounded(mantissa, exponent, 16 - decimalExponent);
    }
    if (digits == kTen17) {  // rounded up into the next decade
        digits = kTen16;
        ++decimalExponent;
    }

    // The 17 digits: the first, then two groups of eight held as ASCII in 64-bit words (the
    // first digit of a group in the lowest byte), written with whole-word stores.
    const char first = static_cast<char>('0' + digits / kTen16);
    digits %= kTen16;
    const std::uint64_t high = Ascii8(static_cast<std::uint32_t>(digits / 100'000'000));
    const std::uint64_t low = Ascii8(static_cast<std::uint32_t>(digits % 100'000'000));
    auto put17 = [&](char* at) {
        at[0] = first;
        std::memcpy(at + 1, &high, 8);
        std::memcpy(at + 9, &low, 8);
    };
    // Significant digits without the trailing zeros: '0' bytes at the high end of the words.
    constexpr std::uint64_t kZeros = 0x3030303030303030ULL;
    int count;
    if (low != kZeros) {
        count = 17 - __builtin_clzll(low ^ kZeros) / 8;
    } else if (high != kZeros) {
        count = 9 - __builtin_clzll(high ^ kZeros) / 8;
    } else {
        count = 1;
    }

    // Fixed-length stores (the room after the text allows them) instead of exact-length copies.
    if (value < 0) *out++ = '-';
    if (decimalExponent < -4) {
        put17(out + 1);
        out[0] = first;
        out[1] = '.';
        out += count > 1 ? count + 1 : 1;
        const int shown = -decimalExponent;  // 5 to 15
        out[0] = 'e';
        out[1] = '-';
        out[2] = static_cast<char>('0' + shown / 10);
        out[3] = static_cast<char>('0' + shown % 10);
        return out + 4;
    }
    if (decimalExponent < 0) {
        std::memcpy(out, "0.0000", 6);
        out += 1 - decimalExponent;  // "0." and the zeros after the point
        put17(out);
        return out + count;
    }
    const int whole = decimalExponent + 1;  // 1 to 17 digits before the point
    if (count <= whole) {
        put17(out);
        return out + whole;
    }
    // The whole part, the point, then the rest: two fixed 16-byte copies from the digits laid
    // out once, each writing past its part (room the next copy or the text's end allows).
    char laidOut[33] = {};
    put17(laidOut);
    std::memcpy(out, laidOut, 16);
    out[whole] = '.';
    std::memcpy(out + whole + 1, laidOut + whole, 16);
    return out + count + 1;
}

// ---------------------------------------------------------------------------------------------

namespace {

constexpr std::size_t kReadBlock = std::size_t{256} << 10;

inline bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\r'; }

// The first comma in [p, last), or null.
inline char* NextComma(char* p, char* last) {
    if (p >= last) return nullptr;
    return static_cast<char*>(std::memchr(p, ',', static_cast<std::size_t>(last - p)));
}

inline std::string_view Trimmed(const char* first, const char* last) {
    while (first < last && IsBlank(*first)) ++first;
    while (last > first && IsBlank(last[-1])) --last;
    return {first, static_cast<std::size_t>(last - first)};
}

}  // namespace

CsvReader::CsvReader(ByteSource& source) : Source(source), Buffer(kReadBlock) {}

void CsvReader::KeepRest(const char* recordEnd) {
    const char* const first = FieldViews[MaxFields - 1].data();
    FieldViews[MaxFields - 1] = Trimmed(first, recordEnd);
}

bool CsvReader::Fill() {
    if (Begin > 0) {
        std::memmove(Buffer.data(), Buffer.data() + Begin, End - Begin);
        End -= Begin;
        Begin = 0;
    }
    if (Buffer.size() - End < kReadBlock / 4 + Padding) Buffer.resize(Buffer.size() * 2);
    const std::ptrdiff_t got = Source.Read(Buffer.data() + End, Buffer.size() - End - Padding);
    if (got <= 0) {
        AtEnd = true;
        return got == 0;
    }
    End += static_cast<std::size_t>(got);
    return true;
}

bool CsvReader::FindRecordEnd(std::size_t& end, long& lineFeeds) const {
    const char* const first = Buffer.data() + Begin;
    const char* const last = Buffer.data() + End;
    const auto* lineFeed = static_cast<const char*>(std::memchr(first, '\n', last - first));
    const char* lineEnd = lineFeed ? lineFeed : last;
    if (!std::memchr(first, '"', lineEnd - first)) {
        end = static_cast<std::size_t>(lineEnd - Buffer.data());
        lineFeeds = lineFeed ? 1 : 0;
        return lineFeed != nullptr;
    }
    // A quote opens a quoted field only as the first thing in a field; inside one, "" is a quote
    // and a line feed belongs to the field.
    enum { FieldStart, Unquoted, Quoted, QuoteInQuoted } state = FieldStart;
    lineFeeds = 0;
    for (const char* p = first; p < last; ++p) {
        const char c = *p;
        switch (state) {
            case FieldStart:
                if (c == '"') {
                    state = Quoted;
                    continue;
                }
                if (IsBlank(c) || c == ',') continue;
                state = Unquoted;
                break;
            case Unquoted:
                break;
            case Quoted:
                if (c == '"') state = QuoteInQuoted;
                if (c == '\n') ++lineFeeds;
                continue;
            case QuoteInQuoted:
                if (c == '"') {
                    state = Quoted;
                    continue;
                }
                state = Unquoted;
                break;
        }
        if (c == ',') state = FieldStart;
        if (c == '\n') {
            end = static_cast<std::size_t>(p - Buffer.data());
            ++lineFeeds;
            return true;
        }
    }
    end = End;
    return false;
}

void CsvReader::Split(std::size_t end) {
    char* p = Buffer.data() + Begin;
    char* const last = Buffer.data() + end;
    FieldCount = 0;
    Problem = {};
    bool firstQuoted = false;
    auto keep = [this](std::string_view field) { Keep(field); };
    if (!std::memchr(p, '"', last - p)) {
        for (;;) {
            auto* comma = NextComma(p, last);
            keep(Trimmed(p, comma ? comma : last));
            if (!comma) break;
            p = comma + 1;
        }
        if (FieldCount >= MaxFields) KeepRest(last);
    } else {
        const char* rest = nullptr;  // where the last field kept starts in the input
        for (;;) {
            while (p < last && IsBlank(*p)) ++p;
            if (FieldCount == MaxFields - 1) rest = p;
            if (p < last && *p == '"') {
                if (FieldCount == 0) firstQuoted = true;
                // The field's text is copied down over its own quotes, in place; from the last
                // field kept on, the input is left as it is (it may be kept as the raw rest).
                const bool copy = FieldCount < MaxFields - 1;
                char* const start = ++p;
                char* out = p;
                bool closed = false;
                while (p < last) {
                    if (*p == '"') {
                        if (p + 1 < last && p[1] == '"') {
                            if (copy) *out = '"';
                            ++out;
                            p += 2;
                            continue;
                        }
                        ++p;
                        closed = true;
                        break;
                    }
                    if (copy) *out = *p;
                    ++out;
                    ++p;
                }
                keep({start, static_cast<std::size_t>(out - start)});
                if (!closed) {
                    Problem = "a quoted field is not closed";
                    break;
                }
                while (p < last && IsBlank(*p)) ++p;
                if (p < last && *p != ',') {
                    if (Problem.empty())
                        Problem = "a quoted field has text after its closing quote";
                    auto* comma = NextComma(p, last);
                    p = comma ? comma : last;
                }
                if (p == last) break;
                ++p;
            } else {
                auto* comma = NextComma(p, last);
                keep(Trimmed(p, comma ? comma : last));
                if (!comma) break;
                p = comma + 1;
            }
        }
        if (FieldCount >= MaxFields) FieldViews[MaxFields - 1] = Trimmed(rest, last);
    }
    Blank = FieldCount == 1 && !firstQuoted && FieldViews[0].empty();
}

bool CsvReader::SplitPlainLine() {
    const char* const first = Buffer.data() + Begin;
    const char* const last = Buffer.data() + End;
    const char* fieldStart = first;
    FieldCount = 0;
    auto lineEnd = [&](const char* p) {
        Keep(Trimmed(fieldStart, p));
        if (FieldCount >= MaxFields) KeepRest(p);
        Problem = {};
        Blank = FieldCount == 1 && FieldViews[0].empty();
        Line = NextLine++;
        Begin = static_cast<std::size_t>(p + 1 - Buffer.data());
        return true;
    };
    const char* p = first;
    // Sixteen bytes at a time: masks of the commas and of the first line feed or quote.
    const __m128i comma = _mm_set1_epi8(','), lineFeed = _mm_set1_epi8('\n'),
                  quote = _mm_set1_epi8('"');
    for (; last - p >= 16; p += 16) {
        const __m128i block = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
        unsigned commas = static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpeq_epi8(block, comma)));
        const auto stops = static_cast<unsigned>(_mm_movemask_epi8(
            _mm_or_si128(_mm_cmpeq_epi8(block, lineFeed), _mm_cmpeq_epi8(block, quote))));
        if (stops) commas &= (stops & (0u - stops)) - 1;  // the commas before the stop
        for (; commas; commas &= commas - 1) {
            const char* at = p + __builtin_ctz(commas);
            Keep(Trimmed(fieldStart, at));
            fieldStart = at + 1;
        }
        if (stops) {
            const char* at = p + __builtin_ctz(stops);
            return *at == '\n' && lineEnd(at);
        }
    }
    for (; p < last; ++p) {
        const char c = *p;
        if (c == ',') {
            Keep(Trimmed(fieldStart, p));
            fieldStart = p + 1;
        } else if (c == '\n') {
            return lineEnd(p);
        } else if (c == '"') {
            return false;
        }
    }
    return false;
}

CsvReader::Result CsvReader::Next() {
    if (!Started) {
        Started = true;
        while (End < 3 && !AtEnd) {
            if (!Fill()) return Result::ReadFailed;
        }
        if (End >= 3 && std::memcmp(Buffer.data(), "\xEF\xBB\xBF", 3) == 0) Begin = 3;
    }
    for (;;) {
        if (SplitPlainLine()) return Result::Record;
        std::size_t end = 0;
        long lineFeeds = 0;
        const bool complete = Begin < End && FindRecordEnd(end, lineFeeds);
        if (complete || (AtEnd && Begin < End)) {
            Split(end);
            Line = NextLine;
            NextLine += lineFeeds;
            Begin = complete ? end + 1 : End;
            return Result::Record;
        }
        if (AtEnd) return Result::End;
        if (End - Begin >= MaxRecordBytes) return Result::TooLong;
        if (!Fill()) return Result::ReadFailed;
    }
}

// ---------------------------------------------------------------------------------------------

OutputBuffer::OutputBuffer(ByteSink& sink, std::size_t capacity)
    : Sink(sink), Data(capacity), Capacity(capacity) {}

OutputBuffer::~OutputBuffer() { Flush(); }

void OutputBuffer::MakeRoom(std::size_t size) {
    Flush();
    if (Capacity < size) {
        Data.resize(size);
        Capacity = size;
    }
}

bool OutputBuffer::Flush() {
    if (Used > 0 && !WriteFailed) WriteFailed = !Sink.Write(Data.data(), Used);
    Used = 0;
    return !WriteFailed;
}

void OutputBuffer::Put(std::string_view text) {
    if (text.size() > Capacity) {
        Flush();
        if (!WriteFailed) WriteFailed = !Sink.Write(text.data(), text.size());
        return;
    }
    char* out = Reserve(text.size());
    std::memcpy(out, text.data(), text.size());
    Used += text.size();
}

void OutputBuffer::PutField(std::string_view text) {
    // Blanks at either end would be dropped by a reader that trims unquoted fields.
    const bool blankEdge = !text.empty() && (IsBlank(text.front()) || IsBlank(text.back()));
    if (!blankEdge && text.find_first_of(",\"\r\n") == std::string_view::npos) {
        Put(text);
        return;
    }
    Put('"');
    for (std::size_t at = 0;;) {
        const std::size_t quote = text.find('"', at);
        Put(text.substr(at, quote == std::string_view::npos ? quote : quote + 1 - at));
        if (quote == std::string_view::npos) break;
        Put('"');
        at = quote + 1;
    }
    Put('"');
}

void OutputBuffer::PutInt(long value) {
    char* out = Reserve(24);
    Commit(std::to_chars(out, out + 24, value).ptr);
}

}  // namespace tarabead::cli
