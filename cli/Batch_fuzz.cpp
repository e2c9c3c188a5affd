// libFuzzer target over the companion's batch command: the CSV reader, the row checks, the
// calculation and the CSV writer, fed arbitrary bytes as standard input (`make fuzz`).
#include <cstddef>
#include <cstdint>
#include <sstream>
#include <string>

#include "cli/CliCommands.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::istringstream in(std::string(reinterpret_cast<const char*>(data), size));
    std::ostringstream out, err;
    const int status = tarabead::cli::Run({"batch"}, in, out, err);
    // Every outcome is a status the program documents: 0 all rows good, 1 a bad row or input.
    if (status != 0 && status != 1) __builtin_trap();
    return 0;
}
