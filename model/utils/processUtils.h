// Running a console tool (the Android bridge) with its output captured, and ending the program's
// own copy of a tool. Command lines become argument vectors: no shell ever sees them.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

inline constexpr int kRunCommandTimeoutMs = 15000;

// The words of a command line: blanks (space, tab) separate them; a double-quoted part belongs to
// one word, blanks included, and "" alone is an empty word; \" is a literal quote, and 2n
// backslashes before a quote stand for n (2n+1 for n and a literal quote); other backslashes stay.
std::vector<std::string> splitCommandLine(const std::string& commandLine);

// Runs `applicationPath` (taken from the current directory, never searched for) with the words
// of `commandLine` as its argument vector, standard input from /dev/null and standard error
// inherited, and reads its standard output while it runs. When it ends within `timeoutMs`, the
// output is appended to `output` in pieces of at most 260 bytes, each up to its first NUL byte,
// `byteCount` holds the number of bytes read and the result is 0 (the exit code is not looked
// at). -1 when it cannot be started, or at the time-out, when it is ended and reaped; `output`
// is then left as it was and `byteCount` is 0.
int RunCommandCapture(const std::string& applicationPath, const std::string& commandLine, std::string& output,
                      std::size_t& byteCount, int timeoutMs = kRunCommandTimeoutMs);

// Ends every process whose executable is exactly `folder` + "/" + `name` ("adb" or "adb.exe"
// both name the file "adb"); returns how many it tried to end.
int KillProcessByPath(const std::wstring& name, const std::wstring& folder);

// Ends the first process of this user, other than `spareProcessId`, whose executable is the
// program's own copy of the tool `name` ("adb" or "adb.exe" both name the file "adb") in the
// "tools" folder beside the executable (that folder with its links resolved; the file itself
// must not be a link). Returns 1 when it ended one, else 0. A same-named program elsewhere, or
// of another user, is never touched.
int KillProcessByName(const std::wstring& name, int spareProcessId);
