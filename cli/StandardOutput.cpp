/*
 * Collects stream output in a fixed-size block and writes it to a file descriptor with write,
 * retrying when a signal interrupts a call. Characters gather between pbase and epptr. overflow,
 * sync and the destructor drain the block. A run of characters larger than the room left is
 * written straight to the descriptor, after what is already collected. The first write error is
 * kept in FirstError, and from then on every write fails at once.
 */
#include "cli/StandardOutput.h"

#include <unistd.h>

#include <cerrno>

namespace tarabead::cli {

DescriptorOutput::DescriptorOutput(int fd, std::size_t capacity) : Fd(fd), Buffer(capacity) {
    setp(Buffer.data(), Buffer.data() + Buffer.size());
}

DescriptorOutput::~DescriptorOutput() { Drain(); }

bool DescriptorOutput::WriteAll(const char* data, std::size_t size) {
    if (FirstError != 0) return false;
    while (size > 0) {
        // A short write moves data forward and loops again until every byte is out.
        const ssize_t put = ::write(Fd, data, size);
        if (put < 0) {
            if (errno == EINTR) continue;
            FirstError = errno;
            return false;
        }
        data += put;
        size -= static_cast<std::size_t>(put);
    }
    return true;
}

bool DescriptorOutput::Drain() {
    const bool ok = WriteAll(pbase(), static_cast<std::size_t>(pptr() - pbase()));
    setp(Buffer.data(), Buffer.data() + Buffer.size());
    return ok;
}

DescriptorOutput::int_type DescriptorOutput::overflow(int_type c) {
    if (!Drain()) return traits_type::eof();
    if (traits_type::eq_int_type(c, traits_type::eof())) return traits_type::not_eof(c);
    *pptr() = traits_type::to_char_type(c);
    pbump(1);
    return c;
}

std::streamsize DescriptorOutput::xsputn(const char* data, std::streamsize size) {
    const auto wanted = static_cast<std::size_t>(size);
    if (wanted <= static_cast<std::size_t>(epptr() - pptr())) {
        traits_type::copy(pptr(), data, wanted);
        pbump(static_cast<int>(wanted));
        return size;
    }
    // Larger than the room left: what is collected, then the block itself in one write.
    if (!Drain() || !WriteAll(data, wanted)) return 0;
    return size;
}

int DescriptorOutput::sync() { return Drain() ? 0 : -1; }

}  // namespace tarabead::cli
