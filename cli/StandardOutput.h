// Standard output as the companion writes it: through a stream buffer of its own over a file
// descriptor, which keeps the system's reason when a write fails, so that a full disk or a closed
// device is reported as such instead of passing as success.
#pragma once

#include <cstddef>
#include <streambuf>
#include <vector>

namespace tarabead::cli {

/// A stream buffer that writes a file descriptor with write(2) in large blocks. After the first
/// failed write every later one fails too, and Error() keeps that failure's errno.
class DescriptorOutput final : public std::streambuf {
  public:
    explicit DescriptorOutput(int fd, std::size_t capacity = std::size_t{64} << 10);
    ~DescriptorOutput() override;
    DescriptorOutput(const DescriptorOutput&) = delete;
    DescriptorOutput& operator=(const DescriptorOutput&) = delete;

    /// The errno of the first failed write, or 0.
    int Error() const { return FirstError; }

  protected:
    int_type overflow(int_type c) override;
    std::streamsize xsputn(const char* data, std::streamsize size) override;
    int sync() override;

  private:
    bool WriteAll(const char* data, std::size_t size);
    bool Drain();

    int Fd;
    std::vector<char> Buffer;
    int FirstError = 0;
};

}  // namespace tarabead::cli
