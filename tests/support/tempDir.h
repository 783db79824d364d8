// A fresh folder for one test's fixtures, removed with everything in it when the test ends.
#pragma once

#include <string>

namespace zth::test {

class TempDir {
public:
    TempDir();
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    // The folder, ending with '/'.
    const std::string& path() const { return _path; }
    // path() + relative.
    std::string operator/(const std::string& relative) const { return _path + relative; }

    // Writes a file below the folder (creating its parent folders) and returns its full path.
    std::string write(const std::string& relative, const std::string& contents) const;
    // Reads a whole file; empty when it cannot be read.
    static std::string read(const std::string& path);

private:
    std::string _path;
};

// Makes the given folder the current directory for the scope and restores the old one after.
class ScopedCurrentDir {
public:
    explicit ScopedCurrentDir(const std::string& folder);
    ~ScopedCurrentDir();
    ScopedCurrentDir(const ScopedCurrentDir&) = delete;
    ScopedCurrentDir& operator=(const ScopedCurrentDir&) = delete;

private:
    std::string _previous;
};

// Makes the given folder the program folder (zth::sys::programFolder) for the scope, so that code
// finds its skin, templates and work folders there; the folder in force before comes back after,
// so scopes nest.
class ScopedProgramFolder {
public:
    explicit ScopedProgramFolder(const std::string& folder);
    ~ScopedProgramFolder();
    ScopedProgramFolder(const ScopedProgramFolder&) = delete;
    ScopedProgramFolder& operator=(const ScopedProgramFolder&) = delete;

private:
    std::string _previous;
};

}  // namespace zth::test
