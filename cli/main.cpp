// tarabead-cli: the birth nakshatra from the command line, for scripts and checks.
#include <unistd.h>

#include <iostream>
#include <string>
#include <vector>

#include "cli/CliCommands.h"
#include "cli/StandardOutput.h"
#include "core/FileOutput.h"

int main(int argc, char** argv) {
    // An output file half written when the user presses Ctrl+C is not left behind.
    tarabead::files::RemoveTemporaryFilesOnSignals();
    // Standard input is read in large blocks through its buffer; standard output goes through a
    // buffer that keeps the reason of a failed write, which Run reports.
    std::ios::sync_with_stdio(false);
    tarabead::cli::DescriptorOutput standardOutput(STDOUT_FILENO);
    std::ostream out(&standardOutput);
    std::vector<std::string> args(argv + 1, argv + argc);
    return tarabead::cli::Run(args, std::cin, out, std::cerr);
}
