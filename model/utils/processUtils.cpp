// Console tools as child processes over the platform's process service.
#include "model/utils/processUtils.h"

#include <algorithm>
#include <filesystem>
#include <string_view>

#include "model/utils/resultCodes.h"
#include "model/utils/textUtils.h"
#include "platform/sys/process.h"
#include "platform/sys/programFolder.h"

namespace fs = std::filesystem;

namespace {

// Splits a command line into an argument vector, runs a program with it while collecting its
// output, and ends running processes chosen by the path of their executable. RunCommandCapture
// gathers the raw bytes first and hands them to the caller only once the child has ended in time.
// Both kill functions reduce the tool's name by the same suffix rule before they build the path to
// match. No state is kept between calls.
constexpr std::size_t kOutputPieceBytes = 260;

// Appends `bytes` piece by piece, each piece cut at its first NUL byte.
void appendPieces(std::string& output, std::string_view bytes) {
    // With 600 bytes the pieces are 260, 260 and 80 long. A NUL at offset 10 drops the rest of the
    // first piece only; copying resumes at offset 260.
    for (std::size_t at = 0; at < bytes.size(); at += kOutputPieceBytes) {
        const std::string_view piece = bytes.substr(at, kOutputPieceBytes);
        output.append(piece.substr(0, piece.find('\0')));
    }
}

bool endsWithExeSuffix(const std::wstring& name) {
    std::wstring lower = name;
    ToLowerW(lower);
    // The length test keeps a bare ".exe" whole, so that cutting the suffix never leaves an empty
    // name.
    return EndsWith(lower, L".exe") && lower.size() > 4;
}

// The file name a tool has here: without the ".exe" its Windows name carries.
std::wstring toolFileName(const std::wstring& name) {
    return endsWithExeSuffix(name) ? name.substr(0, name.size() - 4) : name;
}

}  // namespace

std::vector<std::string> splitCommandLine(const std::string& commandLine) {
    std::vector<std::string> words;
    std::string word;
    // Kept apart from word.empty(), so that "" still counts as a word although it adds no
    // character.
    bool inWord = false;
    bool quoted = false;
    for (std::size_t i = 0; i < commandLine.size(); ++i) {
        const char c = commandLine[i];
        if (c == '\\') {
            std::size_t slashes = 0;
            while (i < commandLine.size() && commandLine[i] == '\\') {
                ++slashes;
                ++i;
            }
            const bool beforeQuote = i < commandLine.size() && commandLine[i] == '"';
            // Three backslashes and a quote give one backslash and a literal quote; two and a
            // quote give one backslash, and the quote then opens or closes a quoted part.
            word.append(beforeQuote ? slashes / 2 : slashes, '\\');
            if (beforeQuote && slashes % 2 == 1)
                word += '"';
            else
                --i;  // the quote, or the character after the backslashes, is looked at next
            inWord = true;
        } else if (c == '"') {
            quoted = !quoted;
            inWord = true;
        } else if ((c == ' ' || c == '\t') && !quoted) {
            if (inWord)
                words.push_back(std::move(word));
            // A moved-from string has no specified content, so it is cleared before the next word.
            word.clear();
            inWord = false;
        } else {
            word += c;
            inWord = true;
        }
    }
    // Ends the last word, which has no blank after it; an unclosed quote simply runs to the end of
    // the line.
    if (inWord)
        words.push_back(std::move(word));
    return words;
}

int RunCommandCapture(const std::string& applicationPath, const std::string& commandLine, std::string& output,
                      std::size_t& byteCount, int timeoutMs) {
    byteCount = 0;
    if (applicationPath.empty())
        return kResultNotDone;
    // A bare name means the file in the current directory, as a path; it is not looked up in PATH.
    const std::string program =
        applicationPath.find('/') == std::string::npos ? "./" + applicationPath : applicationPath;
    std::vector<std::string> arguments = splitCommandLine(commandLine);
    if (arguments.empty())
        arguments.push_back(applicationPath);

    zth::sys::ChildProcess child;
    if (!child.start(program, arguments, {.captureOutput = true}))
        return kResultNotDone;
    // Collected apart from output, so that a time-out leaves the caller's text as it was.
    std::string collected;
    const bool ended =
        child.waitFor(timeoutMs, [&](const char* data, std::size_t size) { collected.append(data, size); });
    if (!ended) {
        child.end();
        return kResultNotDone;
    }
    appendPieces(output, collected);
    // Counts the bytes read, including those dropped behind a NUL, so it can exceed what output
    // grew by.
    byteCount = collected.size();
    return 0;
}

int KillProcessByPath(const std::wstring& name, const std::wstring& folder) {
    const std::wstring fileName = toolFileName(name);
    if (fileName.empty())
        return 0;
    std::wstring path = folder;
    ReplaceAllW(path, L"\\", L"/");
    if (path.empty() || path.back() != L'/')
        path += L'/';
    return zth::sys::endProcessesWithExecutable(WstringToUtf8(path + fileName));
}

int KillProcessByName(const std::wstring& name, int spareProcessId) {
    const std::string fileName = WstringToUtf8(toolFileName(name));
    // Only a single path component passes: "..", a separator or an absolute path would lead the
    // join below out of the tools folder.
    if (fileName.empty() || fileName == "." || fileName == ".." || fileName.find_first_of("/\\") != std::string::npos)
        return 0;
    std::error_code ec;
    const fs::path tools = fs::canonical(zth::sys::programFolder() + "tools", ec);
    if (ec || fs::is_symlink(tools / fileName, ec))
        return 0;
    return zth::sys::endFirstProcessWithExecutable((tools / fileName).string(), spareProcessId) ? 1 : 0;
}
