// For the prose tests: the paragraphs of a table value, separated by an empty line (CR LF CR LF).
#pragma once

#include <string_view>
#include <vector>

namespace tarabead::testing {

inline std::vector<std::string_view> Paragraphs(std::string_view value) {
    std::vector<std::string_view> paragraphs;
    for (std::size_t at = 0;;) {
        const std::size_t end = value.find("\r\n\r\n", at);
        paragraphs.push_back(value.substr(at, end - at));
        if (end == std::string_view::npos) return paragraphs;
        at = end + 4;
    }
}

}  // namespace tarabead::testing
