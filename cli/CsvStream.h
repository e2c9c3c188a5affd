// Streaming CSV for the companion's batch command: large buffered reads and writes, records
// split in place inside the read buffer, numbers written without any allocation.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <iosfwd>
#include <string>
#include <string_view>
#include <vector>

namespace tarabead::cli {

/// A place bytes are read from.
class ByteSource {
  public:
    virtual ~ByteSource() = default;
    /// Reads up to size bytes; returns how many (0 at the end of the input) or -1 on an error,
    /// leaving errno set.
    virtual std::ptrdiff_t Read(char* buffer, std::size_t size) = 0;
};

/// A place bytes are written to.
class ByteSink {
  public:
    virtual ~ByteSink() = default;
    /// Writes all size bytes; false on an error, leaving errno set.
    virtual bool Write(const char* data, std::size_t size) = 0;
};

/// Reads a C++ input stream through its buffer, in large blocks.
class StreamSource final : public ByteSource {
  public:
    explicit StreamSource(std::istream& in) : In(in) {}
    std::ptrdiff_t Read(char* buffer, std::size_t size) override;

  private:
    std::istream& In;
};

/// Writes a C++ output stream through its buffer, in large blocks.
class StreamSink final : public ByteSink {
  public:
    explicit StreamSink(std::ostream& out) : Out(out) {}
    bool Write(const char* data, std::size_t size) override;

  private:
    std::ostream& Out;
};

/// Reads an open file descriptor with read(2); the descriptor stays the caller's.
class FileSource final : public ByteSource {
  public:
    explicit FileSource(int fd) : Fd(fd) {}
    std::ptrdiff_t Read(char* buffer, std::size_t size) override;

  private:
    int Fd;
};

/// Writes an open file descriptor with write(2); the descriptor stays the caller's.
class FileSink final : public ByteSink {
  public:
    explicit FileSink(int fd) : Fd(fd) {}
    bool Write(const char* data, std::size_t size) override;

  private:
    int Fd;
};

/// Longest text WriteDouble17 produces, e.g. "-2.2250738585072014e-308".
inline constexpr std::size_t Double17MaxLength = 24;
/// Room WriteDouble17 needs at its output: more than the text, for copies of fixed length.
inline constexpr std::size_t Double17Room = 40;

/// Writes value exactly as printf("%.17g") does (17 significant digits, which always read back
/// as the same double) at out, which must have Double17Room bytes of room; returns the end of
/// the text, at most Double17MaxLength bytes after out.
char* WriteDouble17(char* out, double value);

/// Splits RFC 4180 CSV into records without copying: the fields are views into the read buffer,
/// valid until the next call of Next(). Accepts quoted fields (with "" for a quote and line
/// breaks inside), LF or CRLF line ends and a UTF-8 byte-order mark before the first record.
/// Blanks around an unquoted field are dropped. Memory stays at the read buffer's size unless a
/// single record is longer, up to MaxRecordBytes.
class CsvReader {
  public:
    static constexpr std::size_t MaxFields = 32;
    static constexpr std::size_t MaxRecordBytes = std::size_t{16} << 20;
    /// Every field of a record can be read up to this many bytes past its end (what lies there
    /// is unspecified), so that short fields can be loaded in one word.
    static constexpr std::size_t Padding = 8;

    explicit CsvReader(ByteSource& source);

    enum class Result {
        Record,      ///< a record was read (it may still carry a Problem())
        End,         ///< the input has no more records
        ReadFailed,  ///< the source reported an error (errno is set)
        TooLong,     ///< a record is longer than MaxRecordBytes
    };
    Result Next();

    /// Fields of the record; at most MaxFields are kept. In a record of MaxFields fields or more
    /// the last one kept holds the rest of the record as it stands in the input, from the start
    /// of its field to the end of the record, quotes and commas included (see RawRest()).
    const std::string_view* Fields() const { return FieldViews.data(); }
    std::size_t KeptFields() const { return FieldCount < MaxFields ? FieldCount : MaxFields; }
    /// Whether the last field kept is the rest of the record as CSV text rather than one field's
    /// value; written out unchanged, it gives back every field of the record.
    bool RawRest() const { return FieldCount >= MaxFields; }
    /// Number of fields the record has, including any beyond MaxFields.
    std::size_t FieldCount = 0;
    /// Line on which the record starts, counting from 1.
    long Line = 0;
    /// Line on which the next record starts (after TooLong: the long one).
    long NextRecordLine() const { return NextLine; }
    /// True for a line with nothing on it but blanks.
    bool Blank = false;
    /// A fault in the record's quoting, or empty.
    std::string_view Problem;
    /// The bytes read but not yet split into records (after TooLong: the start of the long one).
    std::string_view Unread() const { return {Buffer.data() + Begin, End - Begin}; }

  private:
    bool Fill();
    // Finds the end of the record that starts at Begin: the offset of its terminating line feed
    // (or of End at the end of the input) and how many line feeds it spans; false if the
    // buffer holds no complete record yet.
    bool FindRecordEnd(std::size_t& end, long& lineFeeds) const;
    void Split(std::size_t end);
    // Splits the record at Begin if it holds no quote and its line feed is in the buffer.
    bool SplitPlainLine();
    // In an unquoted record of MaxFields fields or more, makes the last field kept run to the
    // record's end.
    void KeepRest(const char* recordEnd);
    void Keep(std::string_view field) {
        if (FieldCount < MaxFields) FieldViews[FieldCount] = field;
        ++FieldCount;
    }

    ByteSource& Source;
    std::vector<char> Buffer;
    std::size_t Begin = 0, End = 0;
    bool AtEnd = false, Started = false;
    long NextLine = 1;
    std::array<std::string_view, MaxFields> FieldViews{};
};

/// Collects output in a large buffer and hands it to a sink in blocks.
class OutputBuffer {
  public:
    explicit OutputBuffer(ByteSink& sink, std::size_t capacity = std::size_t{256} << 10);
    ~OutputBuffer();
    OutputBuffer(const OutputBuffer&) = delete;
    OutputBuffer& operator=(const OutputBuffer&) = delete;

    /// Room for at least size bytes at the returned pointer; finish with Commit(end).
    char* Reserve(std::size_t size) {
        if (Capacity - Used < size) MakeRoom(size);
        return Data.data() + Used;
    }
    void Commit(char* end) { Used = static_cast<std::size_t>(end - Data.data()); }

    void Put(char c) { *Reserve(1) = c, ++Used; }
    void Put(std::string_view text);
    /// A field of a CSV record, in quotes when it holds a comma, a quote or a line break, or
    /// begins or ends with a blank.
    void PutField(std::string_view text);
    void PutDouble17(double value) { Commit(WriteDouble17(Reserve(Double17Room), value)); }
    void PutInt(long value);

    /// Writes out everything collected; false if any write so far failed.
    bool Flush();
    bool Failed() const { return WriteFailed; }

  private:
    void MakeRoom(std::size_t size);

    ByteSink& Sink;
    std::vector<char> Data;
    std::size_t Capacity, Used = 0;
    bool WriteFailed = false;
};

}  // namespace tarabead::cli
