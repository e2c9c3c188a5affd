// The reading-file character shift, the one-line reading file, and Latin-1 to and from UTF-8.
#include "core/modRTB.h"

namespace tarabead::modRTB {

namespace {
// Added to each byte on encoding and removed on decoding.
constexpr int Shift = 85;
}

Latin1 EncodeText(std::string_view text) {
    Latin1 out;
    out.reserve(text.size());
    for (unsigned char c : text) {
        // A byte above 170 would pass 255 after the shift, so it is left out; only bytes 0 to 170
        // reach the output.
        if (c + Shift <= 255) out += static_cast<char>(c + Shift);
    }
    return out;
}

Latin1 DecodeText(std::string_view text) {
    Latin1 out;
    out.reserve(text.size());
    for (unsigned char c : text) {
        // Bytes below 85 cannot come from EncodeText and are skipped. 85 decodes to 0 and 255 to
        // 170.
        if (c >= Shift) out += static_cast<char>(c - Shift);
    }
    return out;
}

Latin1 Latin1FromUtf8(std::string_view utf8) {
    Latin1 out;
    out.reserve(utf8.size());
    for (std::size_t i = 0; i < utf8.size();) {
        const unsigned char c = static_cast<unsigned char>(utf8[i]);
        if (c < 0x80) {
            out += static_cast<char>(c);
            ++i;
            continue;
        }
        // Length of the sequence from its lead byte; anything else is a malformed byte.
        const std::size_t length = (c & 0xE0) == 0xC0   ? 2
                                   : (c & 0xF0) == 0xE0 ? 3
                                   : (c & 0xF8) == 0xF0 ? 4
                                                        : 1;
        // A stray continuation byte, an invalid lead, or a sequence cut off at the end advances
        // one byte and emits nothing.
        if (length == 1 || i + length > utf8.size()) {
            ++i;
            continue;
        }
        // Keeps the payload bits of the lead byte. For a two-byte lead 0xC3 the mask is 0x1F,
        // leaving 3.
        unsigned code = c & (0xFF >> (length + 1));
        bool wellFormed = true;
        for (std::size_t k = 1; k < length; ++k) {
            const unsigned char next = static_cast<unsigned char>(utf8[i + k]);
            if ((next & 0xC0) != 0x80) wellFormed = false;
            code = (code << 6) | (next & 0x3F);
        }
        if (!wellFormed) {
            ++i;
            continue;
        }
        // Only two-byte sequences that decode to 0x80 through 0xFF are kept. For example, C3 A3
        // gives (3 << 6) | 0x23 = 0xE3. Longer characters are skipped whole.
        if (code >= 0x80 && code <= 0xFF && length == 2) out += static_cast<char>(code);
        i += length;
    }
    return out;
}

std::string Utf8FromLatin1(std::string_view latin1) {
    std::string out;
    out.reserve(latin1.size());
    for (unsigned char c : latin1) {
        if (c < 0x80) {
            out += static_cast<char>(c);
        } else {
            // Two-byte form: 0xE3 becomes 0xC3 followed by 0xA3.
            out += static_cast<char>(0xC0 | (c >> 6));
            out += static_cast<char>(0x80 | (c & 0x3F));
        }
    }
    return out;
}

}  // namespace tarabead::modRTB

namespace tarabead::result {

// Converts the name to Latin-1, shifts it, and ends it with CR LF to form the one-line file.
std::string ReadingFileBytes(std::string_view nakshatraName) {
    return modRTB::EncodeText(modRTB::Latin1FromUtf8(nakshatraName)) + "\r\n";
}

std::string NakshatraNameFromReadingFile(std::string_view firstBytes) {
    // The line is everything before the first CR or LF. With neither present, npos makes substr
    // take every byte.
    const std::size_t end = firstBytes.find_first_of("\r\n");
    const std::string_view line = firstBytes.substr(0, end);
    return modRTB::Utf8FromLatin1(modRTB::DecodeText(line));
}

bool HasReadingFileExtension(std::string_view fileName) {
    // Compares the last three characters case-sensitively, and no dot is required before them.
    return fileName.size() >= 3 && fileName.substr(fileName.size() - 3) == "tbx";
}

}  // namespace tarabead::result
