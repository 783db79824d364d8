// Temporary fixture folders and the folders in force for a scope.
#include "support/tempDir.h"

#include <stdlib.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include "platform/sys/programFolder.h"

namespace fs = std::filesystem;

namespace zth::test {

TempDir::TempDir() {
    std::string pattern = (fs::temp_directory_path() / "zth-test-XXXXXX").string();
    // mkdtemp replaces the six X's in place, so afterwards the pattern holds the real folder name.
    if (mkdtemp(pattern.data()) == nullptr)
        throw std::runtime_error("cannot create a temporary folder");
    // The closing slash lets write() join a relative path by plain concatenation.
    _path = pattern + "/";
}

TempDir::~TempDir() {
    // With an error code, a failed removal does not throw out of the destructor.
    std::error_code ec;
    fs::remove_all(_path, ec);
}

std::string TempDir::write(const std::string& relative, const std::string& contents) const {
    const fs::path full = _path + relative;
    fs::create_directories(full.parent_path());
    std::ofstream out(full, std::ios::binary | std::ios::trunc);
    out << contents;
    return full.string();
}

std::string TempDir::read(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    // An unopenable file reads the same as an empty one.
    if (!in)
        return {};
    std::ostringstream buffer;
    buffer << in.rdbuf();
    return buffer.str();
}

// The old folder is stored before the change; if the change throws, no destructor runs.
ScopedCurrentDir::ScopedCurrentDir(const std::string& folder) : _previous(fs::current_path().string()) {
    fs::current_path(folder);
}

ScopedCurrentDir::~ScopedCurrentDir() {
    std::error_code ec;
    fs::current_path(_previous, ec);
}

// The override call hands back the folder it replaces, so nested scopes must end in reverse order.
ScopedProgramFolder::ScopedProgramFolder(const std::string& folder) : _previous(sys::overrideProgramFolder(folder)) {}

ScopedProgramFolder::~ScopedProgramFolder() { sys::overrideProgramFolder(_previous); }

}  // namespace zth::test
