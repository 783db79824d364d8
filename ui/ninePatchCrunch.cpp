// The 9-patch crunch: the work folder, the output name and one run of the packaging tool.
#include "ui/ninePatchCrunch.h"

#include <filesystem>
#include <string>
#include <system_error>

#include "model/utils/fileUtils.h"
#include "model/utils/pathUtils.h"
#include "platform/sys/process.h"
#include "platform/sys/utf.h"

namespace fs = std::filesystem;

namespace {

constexpr const wchar_t* kWorkFolder = L"Temp9Png/";
constexpr const wchar_t* kTool = L"tools/aapt";

// Both paths name one existing file, also when spelt differently ("./", "//", a relative path,
// a linked folder).
bool sameFile(const std::string& first, const std::string& second) {
    std::error_code error;
    return first == second || fs::equivalent(fs::path(first), fs::path(second), error);
}

// Found, or made now (by this call or by a crunch running at the same time).
bool makeWorkFolder(const std::string& folder) {
    std::error_code error;
    fs::create_directories(fs::path(folder), error);
    return fs::is_directory(fs::path(folder), error);
}

// The input's file name: the part after its last '/'. Empty when that names no file.
std::wstring outputName(const std::wstring& input) {
    const std::size_t slash = input.rfind(L'/');
    std::wstring name = slash == std::wstring::npos ? input : input.substr(slash + 1);
    if (name == L"." || name == L"..")
        name.clear();
    return name;
}

}  // namespace

bool CrunchNinePatch(const std::wstring& inputPath, std::wstring& outputPath, bool ninePatchOnly, int toolTimeoutMs) {
    outputPath.clear();
    const std::string input = zth::sys::wideToUtf8(inputPath);
    if (inputPath.size() < 5 || !pathExists(input))
        return false;

    const std::wstring workFolder = GetModuleDir() + kWorkFolder;
    if (!makeWorkFolder(zth::sys::wideToUtf8(workFolder)))
        return false;

    if (inputPath.find(ninePatchOnly ? L".9.png" : L".png") == std::wstring::npos) {
        outputPath = inputPath;
        return true;
    }

    const std::wstring name = outputName(inputPath);
    if (name.empty())
        return false;
    const std::wstring output = workFolder + name;
    const std::string outputFile = zth::sys::wideToUtf8(output);
    // An old copy must never be taken for the new result; an input that is itself the output
    // (a picture of the work folder, however its path is spelt) is kept for the tool to read.
    if (!sameFile(input, outputFile)) {
        std::error_code error;
        fs::remove(fs::path(outputFile), error);
        if (pathExists(outputFile))
            return false;
    }

    // The tool gets its arguments as a vector, so no character of a path reaches a shell. Its
    // own output is drained and dropped. Only a run that ended with success counts: the output
    // file may exist long before the tool has finished writing it.
    zth::sys::ChildProcess tool;
    zth::sys::ChildOptions options;
    options.captureOutput = true;
    const std::string program = zth::sys::wideToUtf8(GetModuleDir() + kTool);
    if (!tool.start(program, {program, "s", "-i", input, "-o", outputFile}, options))
        return false;
    if (!tool.waitFor(toolTimeoutMs)) {
        tool.end();
        return false;
    }
    if (tool.exitCode() != 0 || !pathExists(outputFile))
        return false;
    outputPath = output;
    return true;
}
