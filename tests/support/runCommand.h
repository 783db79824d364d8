// Running a console tool (cp, zip, unzip) from a test or a benchmark, with an argument vector and
// no shell, and reading what it prints.
#pragma once

#include <string>
#include <vector>

#include "platform/sys/process.h"

namespace zth::test {

// Runs arguments[0] (looked up in PATH) with the arguments in the folder and waits for it to end:
// its exit status, or -1 when it could not be started or a signal ended it.
inline int runCommand(const std::vector<std::string>& arguments, const std::string& folder = ".") {
    if (arguments.empty())
        return -1;
    sys::ChildProcess child;
    sys::ChildOptions options;
    options.workingFolder = folder;
    if (!child.start(arguments.front(), arguments, options) || !child.wait())
        return -1;
    return child.exitCode();
}

// Runs the tool as runCommand does and answers its standard output; empty when it did not end
// with status 0.
inline std::string commandOutput(const std::vector<std::string>& arguments) {
    std::string output;
    sys::ChildProcess child;
    if (arguments.empty() || !child.start(arguments.front(), arguments, {.captureOutput = true}) ||
        !child.wait([&output](const char* data, std::size_t size) { output.append(data, size); }) ||
        child.exitCode() != 0)
        return {};
    return output;
}

}  // namespace zth::test
