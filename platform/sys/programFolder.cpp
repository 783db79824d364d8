// Program folder from /proc/self/exe and the current directory.
#include "platform/sys/programFolder.h"

#include <unistd.h>

#include <filesystem>

namespace zth::sys {

std::string programFolder() {
    std::error_code ec;
    const std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    if (ec)
        return currentDirectory();
    std::string folder = exe.parent_path().string();
    if (folder.empty() || folder.back() != '/')
        folder += '/';
    return folder;
}

std::string currentDirectory() {
    std::error_code ec;
    std::string folder = std::filesystem::current_path(ec).string();
    if (ec)
        return "./";
    if (folder.empty() || folder.back() != '/')
        folder += '/';
    return folder;
}

bool setCurrentDirectory(const std::string& folder) { return ::chdir(folder.c_str()) == 0; }

}  // namespace zth::sys
