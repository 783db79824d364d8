// Keeps a second copy of the program from running: a named lock that one process at a time can
// hold, released when the holder releases it, exits or crashes.
#pragma once

#include <string>

namespace zth::sys {

class SingleInstanceLock {
public:
    enum class Result {
        Acquired,       // this process holds the name now
        HeldElsewhere,  // another living process holds it
        Unavailable,    // the lock cannot be taken at all (bad name, no usable lock folder)
    };

    SingleInstanceLock() = default;
    ~SingleInstanceLock();
    SingleInstanceLock(const SingleInstanceLock&) = delete;
    SingleInstanceLock& operator=(const SingleInstanceLock&) = delete;

    // Tries once, without waiting. A name is a plain file name: not empty, no '/', not "." or "..".
    // A lock this object held before is released first.
    Result acquire(const std::string& name);
    void release();
    bool held() const { return _fd >= 0; }

    // Where the lock files lie: $XDG_RUNTIME_DIR when it names an absolute folder, else
    // /tmp/zthTool-<uid>/, which is created private to the user. Ends with '/'; empty when the
    // fallback folder exists but is not the user's own private folder.
    static std::string lockFolder();

private:
    int _fd = -1;
};

}  // namespace zth::sys
