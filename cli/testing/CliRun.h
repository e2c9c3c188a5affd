// What the companion's tests share: a run of the companion with its streams as strings, the
// lines of a --details output, a look at files and folders, and the built program run by the
// shell.
#pragma once

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "cli/CliCommands.h"

namespace tarabead::cli::testing {

struct Outcome {
    int status;
    std::string out, err;
};

inline Outcome RunWith(std::vector<std::string> args, const std::string& input = "") {
    std::istringstream in(input);
    std::ostringstream out, err;
    const int status = Run(args, in, out, err);
    return {status, out.str(), err.str()};
}

// Lines "key value" of a --details output, as a map.
inline std::map<std::string, std::string> DetailLines(const std::string& out) {
    std::map<std::string, std::string> lines;
    std::istringstream in(out);
    for (std::string line; std::getline(in, line);) {
        const std::size_t blank = line.find(' ');
        lines[line.substr(0, blank)] = line.substr(blank + 1);
    }
    return lines;
}

// The names of the files in a folder.
inline std::vector<std::string> FilesIn(const std::string& folder) {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        names.push_back(entry.path().filename().string());
    }
    std::sort(names.begin(), names.end());
    return names;
}

inline std::string Contents(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

inline bool IsCharacterDevice(const std::string& path) {
    struct stat s {};
    return ::lstat(path.c_str(), &s) == 0 && S_ISCHR(s.st_mode);
}

// The header batch writes.
inline constexpr const char* kHeaderOut =
    "day,month,year,hour,minute,zone,lon_deg,lon_min,lon_dir,dst,"
    "ut,jdn,t,lambda,ayanamsa,sidereal,index,nakshatra,error\n";

struct Process {
    int status;
    std::string out, err;
};

// Runs a command line in the shell, with its standard output and error as strings.
inline Process Shell(const std::string& command) {
    // Names of this process and call only: CTest runs the tests as parallel processes.
    static int calls = 0;
    const std::string stem = ::testing::TempDir() + "tarabead-cli-test-" +
                             std::to_string(::getpid()) + "-" + std::to_string(++calls);
    const std::string out = stem + ".out", err = stem + ".err";
    const int raw = std::system(("(" + command + ") >'" + out + "' 2>'" + err + "'").c_str());
    Process p{WIFEXITED(raw) ? WEXITSTATUS(raw) : -1, Contents(out), Contents(err)};
    std::filesystem::remove(out);
    std::filesystem::remove(err);
    return p;
}

// The built program, quoted for the shell.
inline const std::string kCli = std::string("'") + TARABEAD_CLI + "'";

}  // namespace tarabead::cli::testing
