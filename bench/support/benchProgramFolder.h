// The program folder of a page benchmark: copies of the theme templates of the versions it needs
// and a link to the build's skin, both the current folder and the program folder while it lives.
#pragma once

#include <initializer_list>
#include <memory>
#include <string>

#include "support/tempDir.h"

namespace zth::bench {

class BenchProgramFolder {
public:
    explicit BenchProgramFolder(std::initializer_list<int> versions);
    ~BenchProgramFolder();

    const std::string& path() const { return _base.path(); }
    // path() / relative.
    std::string operator/(const std::string& relative) const { return _base / relative; }

private:
    test::TempDir _base;
    std::unique_ptr<test::ScopedCurrentDir> _currentDir;
    std::unique_ptr<test::ScopedProgramFolder> _programFolder;
};

}  // namespace zth::bench
