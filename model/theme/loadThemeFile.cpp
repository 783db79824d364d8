// Takes a theme's existing file into the file node that stands for it.
#include "model/theme/loadThemeFile.h"

#include <fcntl.h>
#include <unistd.h>

#include "model/nodes/fileResNode.h"
#include "model/utils/fileUtils.h"
#include "model/utils/resultCodes.h"
#include "platform/sys/zassert.h"

namespace {

thread_local ThemeFolderWalk* t_walk = nullptr;

}  // namespace

ThemeFolderWalk::ThemeFolderWalk() : _outer(t_walk) { t_walk = this; }

ThemeFolderWalk::~ThemeFolderWalk() {
    t_walk = _outer;
    for (const auto& [folder, fd] : _folders)
        ::close(fd);
}

int ThemeFolderWalk::folderFd(const std::string& folder) {
    if (t_walk == nullptr || folder.empty())
        return -1;
    const auto known = t_walk->_folders.find(folder);
    if (known != t_walk->_folders.end())
        return known->second;
    // Only looked up through, never read: search permission is all it needs. A folder that is
    // missing is not remembered, so one made while the scope lasts is found.
    const int fd = ::open(folder.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0)
        t_walk->_folders.emplace(folder, fd);
    return fd;
}

int32_t loadThemeFile(FileResNode* node) {
    if (!ZASSERT(node))
        return kResultFileMissing;
    // Empty when the tree has no theme folder or the node no folder: then there is no file of the
    // theme to look at, and a bare name must not be looked up in the current directory.
    const std::string folder = node->absolutePath();
    if (folder.empty())
        return kResultFileMissing;
    return loadThemeFileIn(node, folder);
}

int32_t loadThemeFileIn(FileResNode* node, const std::string& folder) {
    if (!ZASSERT(node))
        return kResultFileMissing;
    const std::string path = folder + node->name();
    // A name with a separator is left to the path, which reads it the same way in every case.
    const int folderFd = node->name().find('/') == std::string::npos ? ThemeFolderWalk::folderFd(folder) : -1;
    if (folderFd < 0)
        return node->loadThemeFile(path);
    const CandidateFile file(folderFd, node->name());
    return node->loadThemeFile(path, file);
}
