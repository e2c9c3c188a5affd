#include "cli/CsvStream.h"

#include <unistd.h>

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

char* WriteDouble17(char* out, double value) {
    // A whole number below 10^17 prints with all its digits and no point under %.17g, which is
    // how an integer prints; integer conversion is several times faster than the general one.
    if (value != 0 && std::fabs(value) < 1e17) {
        const auto whole = static_cast<std::int64_t>(value);
        if (static_cast<double>(whole) == value) {
            return std::to_chars(out, out + Double17MaxLength, whole).ptr;
        }
    }
    // Precision 17 in the general format is defined as printf's %.17g in the C locale.
    return std::to_chars(out, out + Double17MaxLength, value, std::chars_format::general, 17).ptr;
}

// ---------------------------------------------------------------------------------------------

namespace {

constexpr std::size_t kReadBlock = std::size_t{256} << 10;

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\r'; }

std::string_view Trimmed(const char* first, const char* last) {
    while (first < last && IsBlank(*first)) ++first;
    while (last > first && IsBlank(last[-1])) --last;
    return {first, static_cast<std::size_t>(last - first)};
}

}  // namespace

CsvReader::CsvReader(ByteSource& source) : Source(source), Buffer(kReadBlock) {}

bool CsvReader::Fill() {
    if (Begin > 0) {
        std::memmove(Buffer.data(), Buffer.data() + Begin, End - Begin);
        End -= Begin;
        Begin = 0;
    }
    if (Buffer.size() - End < kReadBlock / 4) Buffer.resize(Buffer.size() * 2);
    const std::ptrdiff_t got = Source.Read(Buffer.data() + End, Buffer.size() - End);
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
    auto keep = [this](std::string_view field) {
        if (FieldCount < MaxFields) FieldViews[FieldCount] = field;
        ++FieldCount;
    };
    if (!std::memchr(p, '"', last - p)) {
        for (;;) {
            auto* comma = static_cast<char*>(std::memchr(p, ',', last - p));
            keep(Trimmed(p, comma ? comma : last));
            if (!comma) break;
            p = comma + 1;
        }
    } else {
        for (;;) {
            while (p < last && IsBlank(*p)) ++p;
            if (p < last && *p == '"') {
                if (FieldCount == 0) firstQuoted = true;
                // The field's text is copied down over its own quotes, in place.
                char* const start = ++p;
                char* out = p;
                bool closed = false;
                while (p < last) {
                    if (*p == '"') {
                        if (p + 1 < last && p[1] == '"') {
                            *out++ = '"';
                            p += 2;
                            continue;
                        }
                        ++p;
                        closed = true;
                        break;
                    }
                    *out++ = *p++;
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
                    auto* comma = static_cast<char*>(std::memchr(p, ',', last - p));
                    p = comma ? comma : last;
                }
                if (p == last) break;
                ++p;
            } else {
                auto* comma = static_cast<char*>(std::memchr(p, ',', last - p));
                keep(Trimmed(p, comma ? comma : last));
                if (!comma) break;
                p = comma + 1;
            }
        }
    }
    Blank = FieldCount == 1 && !firstQuoted && FieldViews[0].empty();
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
    if (text.find_first_of(",\"\r\n") == std::string_view::npos) {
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
