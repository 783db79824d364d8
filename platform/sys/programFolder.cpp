// Program folder from /proc/self/exe and the current directory.
#include "platform/sys/programFolder.h"

#include <unistd.h>

#include <filesystem>
#include <utility>

namespace zth::sys {

namespace {
// Answers with the folder the program's files are looked up from, taking an override first, then
// the parent of the /proc/self/exe target, then the current directory. Empty here means that no
// override is in force.
std::string g_override;

std::string withTrailingSlash(std::string folder) {
    if (folder.empty() || folder.back() != '/')
        folder += '/';
    return folder;
}
}  // namespace

std::string overrideProgramFolder(const std::string& folder) {
    // Empty text skips withTrailingSlash, which would turn it into "/" and so into an override of
    // its own.
    return std::exchange(g_override, folder.empty() ? folder : withTrailingSlash(folder));
}

std::string programFolder() {
    if (!g_override.empty())
        return g_override;
    std::error_code ec;
    const std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    if (ec)
        return currentDirectory();
    // For example, /opt/app/tool gives /opt/app/.
    return withTrailingSlash(exe.parent_path().string());
}

std::string currentDirectory() {
    std::error_code ec;
    std::string folder = std::filesystem::current_path(ec).string();
    if (ec)
        return "./";
    return withTrailingSlash(std::move(folder));
}

bool setCurrentDirectory(const std::string& folder) { return ::chdir(folder.c_str()) == 0; }

}  // namespace zth::sys
