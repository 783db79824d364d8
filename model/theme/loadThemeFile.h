// Takes a theme's existing file into the file node that stands for it, when the tree is built.
#pragma once

#include <cstdint>
#include <string>
#include <unordered_map>

class FileResNode;

// When the theme folder of the node's tree holds the node's file (theme folder + folder path +
// name, readable), the node validates it in place and takes it (FileResNode::loadThemeFile, which
// takes a read-only file too and reports -45). Its result, or -2 when there is no such file or the
// node has no folder.
int32_t loadThemeFile(FileResNode* node);
// The same for the node's file in `folder` (ending with '/'), wherever the node's tree is.
int32_t loadThemeFileIn(FileResNode* node, const std::string& folder);

// While one lives on a thread, loadThemeFile opens each folder once and every file by its name in
// it: building a tree takes in some five hundred files from a few dozen folders, and walking each
// file's whole path again cost the kernel more than the opening itself. Scopes nest; the folders
// are closed when the scope ends.
class ThemeFolderWalk {
public:
    ThemeFolderWalk();
    ~ThemeFolderWalk();
    ThemeFolderWalk(const ThemeFolderWalk&) = delete;
    ThemeFolderWalk& operator=(const ThemeFolderWalk&) = delete;

    // The folder open for lookups in the innermost scope of this thread; -1 outside any scope or
    // when the folder cannot be opened (the file is then looked up by its path, as without a scope).
    static int folderFd(const std::string& folder);

private:
    std::unordered_map<std::string, int> _folders;
    ThemeFolderWalk* _outer;
};
