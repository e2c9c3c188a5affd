// libFuzzer target over the reading-file reader, the birth details it keeps and the character
// shift:
//   make fuzz (builds it with clang and runs it for FUZZ_TIME seconds)
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "core/modRTB.h"
#include "result/core/SavedBirth.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const std::string name = tarabead::result::NakshatraNameFromReadingFile(bytes);
    const std::string again = tarabead::result::ReadingFileBytes(name);
    if (tarabead::result::NakshatraNameFromReadingFile(again).size() > name.size())
        __builtin_trap();
    tarabead::modRTB::DecodeText(tarabead::modRTB::EncodeText(bytes));
    // Details that read write back to details that read the same.
    if (const auto birth = tarabead::result::SavedBirthFromReadingFile(bytes)) {
        const auto back = tarabead::result::SavedBirthFromReadingFile(
            tarabead::result::ReadingFileBytes(name, *birth));
        if (!back || !(*back == *birth)) __builtin_trap();
    }
    return 0;
}
