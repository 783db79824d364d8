// INI files handled line by line, so that an edit changes one line and leaves every other byte.
#include "platform/sys/privateProfile.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <optional>
#include <vector>

#include "platform/sys/atomicFile.h"
#include "platform/sys/utf.h"
#include "platform/sys/zassert.h"

namespace zth::sys {
namespace {

// Reads and edits INI text by cutting the file's bytes into line views, finding where a key stands
// and, for an edit, building the new bytes around that one place. Reading and writing share the
// path from readWholeFile through splitLines to locate; the writer then hands a full replacement
// to writeFileAtomically. Lines, names and values are views into the byte string that was read, so
// that string must outlive them and stay unchanged. The wide-text functions convert to UTF-8 and
// forward to the other two.
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

// Text and ending joined give back the line's exact bytes, which is how untouched lines are copied
// on a write.
struct Line {
    std::string_view text;    // without its line end
    std::string_view ending;  // "\r\n", "\n", or empty for a last line without one
};

enum class LineKind { Other, Section, Entry };

struct ParsedLine {
    LineKind kind = LineKind::Other;
    std::string_view name;  // section name or key
    std::string_view value;
};

// Where a key is, or where it would go.
struct Location {
    std::optional<std::size_t> entry;       // the first line with the key in a section of the name
    std::optional<std::size_t> sectionEnd;  // header or last entry of the first section of the name
};

// Missing is kept apart from Unreadable because a write may create a missing file but must not
// replace one whose content it could not see.
enum class FileState { Read, Missing, Unreadable };

// A stray CR (a last line ending in CR alone) counts as a blank.
std::string_view trim(std::string_view text) {
    const std::size_t first = text.find_first_not_of(" \t\r");
    if (first == std::string_view::npos)
        return {};
    return text.substr(first, text.find_last_not_of(" \t\r") - first + 1);
}

bool equalsIgnoringCase(std::string_view a, std::string_view b) {
    // Folds ASCII letters only, whatever the locale; the bytes of other UTF-8 characters must
    // match exactly.
    const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
    return a.size() == b.size() &&
           std::equal(a.begin(), a.end(), b.begin(), [&](char x, char y) { return lower(x) == lower(y); });
}

// "a\r\nb" gives {"a", "\r\n"} and {"b", ""}. Empty input gives no lines, and a final LF adds no
// empty line after it.
std::vector<Line> splitLines(std::string_view bytes) {
    std::vector<Line> lines;
    while (!bytes.empty()) {
        const std::size_t lf = bytes.find('\n');
        if (lf == std::string_view::npos) {
            lines.push_back({bytes, {}});
            break;
        }
        // The lf > 0 test keeps the look-back inside the view when a line is just an LF.
        const std::size_t end = lf > 0 && bytes[lf - 1] == '\r' ? lf - 1 : lf;
        lines.push_back({bytes.substr(0, end), bytes.substr(end, lf + 1 - end)});
        bytes.remove_prefix(lf + 1);
    }
    return lines;
}

ParsedLine parseLine(std::string_view text) {
    const std::string_view line = trim(text);
    if (line.empty() || line.front() == ';')
        return {};
    if (line.front() == '[') {
        const std::size_t close = line.find(']');
        if (close == std::string_view::npos)
            return {};
        return {LineKind::Section, trim(line.substr(1, close - 1)), {}};
    }
    const std::size_t equals = line.find('=');
    if (equals == std::string_view::npos)
        return {};
    // Only the first '=' splits: "a = b = c" has the key "a" and the value "b = c".
    return {LineKind::Entry, trim(line.substr(0, equals)), trim(line.substr(equals + 1))};
}

Location locate(const std::vector<Line>& lines, std::string_view section, std::string_view key) {
    Location found;
    bool inSection = false;
    bool inFirstSection = false;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const ParsedLine line = parseLine(lines[i].text);
        if (line.kind == LineKind::Section) {
            inSection = equalsIgnoringCase(line.name, section);
            inFirstSection = inSection && !found.sectionEnd;
            if (inFirstSection)
                found.sectionEnd = i;
        } else if (line.kind == LineKind::Entry && inSection) {
            // Comments and blank lines do not move the insertion point, so a new key lands right
            // below the last entry, above any blank lines that follow it.
            if (inFirstSection)
                found.sectionEnd = i;
            if (!found.entry && equalsIgnoringCase(line.name, key))
                found.entry = i;
        }
    }
    return found;
}

FileState readWholeFile(const std::string& path, std::string& bytes) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return errno == ENOENT ? FileState::Missing : FileState::Unreadable;
    char chunk[4096];
    for (;;) {
        const ssize_t got = ::read(fd, chunk, sizeof chunk);
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0) {
            ::close(fd);
            return FileState::Unreadable;
        }
        if (got == 0)
            break;
        bytes.append(chunk, static_cast<std::size_t>(got));
    }
    ::close(fd);
    return FileState::Read;
}

std::string_view withoutByteOrderMark(std::string_view bytes) {
    if (bytes.starts_with(kByteOrderMark))
        bytes.remove_prefix(kByteOrderMark.size());
    return bytes;
}

// The length is given because the view would otherwise end at the NUL that is one of the
// characters searched for.
bool hasLineBreakOrNul(std::string_view text) { return text.find_first_of(std::string_view("\r\n\0", 3)) != text.npos; }

// Names and values that would not read back as written are refused rather than written.
bool writable(std::string_view section, std::string_view key, std::string_view value) {
    return !section.empty() && !key.empty() && !hasLineBreakOrNul(section) && !hasLineBreakOrNul(key) &&
           !hasLineBreakOrNul(value) && section.find(']') == section.npos && key.find('=') == key.npos &&
           key.front() != '[' && key.front() != ';';
}

}  // namespace

std::string readProfileString(const std::string& path, std::string_view section, std::string_view key,
                              std::string_view defaultValue) {
    std::string bytes;
    if (section.empty() || key.empty() || readWholeFile(path, bytes) != FileState::Read)
        return std::string(defaultValue);
    const std::vector<Line> lines = splitLines(withoutByteOrderMark(bytes));
    const Location at = locate(lines, section, key);
    // Only a key that is absent takes the default; a key with nothing after its '=' reads as an
    // empty string.
    if (!at.entry)
        return std::string(defaultValue);
    return std::string(parseLine(lines[*at.entry].text).value);
}

bool writeProfileString(const std::string& path, std::string_view section, std::string_view key,
                        std::string_view value) {
    if (!writable(section, key, value))
        return false;
    std::string bytes;
    // A missing file goes on with no bytes, so the section and key are both added at the end
    // below.
    if (readWholeFile(path, bytes) == FileState::Unreadable)
        return false;
    const std::string_view content = withoutByteOrderMark(bytes);
    const std::vector<Line> lines = splitLines(content);
    const Location at = locate(lines, section, key);

    // New lines take the file's own line end; a new file gets CR LF.
    std::string_view newline = "\r\n";
    // The first line that has an ending decides, even when later lines use the other kind.
    const auto ended = std::find_if(lines.begin(), lines.end(), [](const Line& l) { return !l.ending.empty(); });
    if (ended != lines.end())
        newline = ended->ending;

    // Puts back the byte-order mark that was skipped: the size difference is 3 with one and 0
    // without.
    std::string out(bytes.data(), bytes.size() - content.size());
    const auto appendEntry = [&](std::string_view name) {
        out.append(name).append("=").append(value);
    };
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (at.entry == i) {
            // Blanks around the key and value are not kept: "  Key = 1" set to 2 becomes "Key=2".
            appendEntry(parseLine(lines[i].text).name);  // the key keeps its spelling in the file
            out.append(lines[i].ending);
            continue;
        }
        out.append(lines[i].text).append(lines[i].ending);
        if (!at.entry && at.sectionEnd == i) {
            // The anchor may be the file's last line with no line end; without this the new entry
            // would run on from it.
            if (lines[i].ending.empty())
                out.append(newline);
            appendEntry(key);
            out.append(newline);
        }
    }
    // No section also means no entry, since locate accepts entries only below a matching header,
    // so nothing was set in the loop.
    if (!at.sectionEnd) {
        if (!lines.empty() && lines.back().ending.empty())
            out.append(newline);
        out.append("[").append(section).append("]").append(newline);
        appendEntry(key);
        out.append(newline);
    }
    return writeFileAtomically(path, out);
}

std::uint32_t GetPrivateProfileStringW(const wchar_t* section, const wchar_t* key, const wchar_t* defaultValue,
                                       wchar_t* out, std::uint32_t size, const wchar_t* path) {
    if (out == nullptr || size == 0)
        return 0;
    // Set before the argument check, so a refused call still leaves an empty string in the buffer.
    out[0] = L'\0';
    if (!ZASSERT(section != nullptr && key != nullptr && path != nullptr))
        return 0;
    const std::string fallback = defaultValue != nullptr ? wideToUtf8(defaultValue) : std::string();
    const std::wstring value =
        utf8ToWide(readProfileString(wideToUtf8(path), wideToUtf8(section), wideToUtf8(key), fallback));
    // Size is at least 1 here, so size - 1 cannot wrap. With size 4, "hello" is copied as "hel",
    // the NUL goes to out[3] and 3 is returned.
    const std::size_t count = std::min<std::size_t>(value.size(), size - 1);
    std::copy_n(value.data(), count, out);
    out[count] = L'\0';
    return static_cast<std::uint32_t>(count);
}

bool WritePrivateProfileStringW(const wchar_t* section, const wchar_t* key, const wchar_t* value,
                                const wchar_t* path) {
    if (!ZASSERT(section != nullptr && key != nullptr && value != nullptr && path != nullptr))
        return false;
    return writeProfileString(wideToUtf8(path), wideToUtf8(section), wideToUtf8(key), wideToUtf8(value));
}

}  // namespace zth::sys
