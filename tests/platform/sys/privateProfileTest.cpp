// INI reads and edits on files the tests write, with LF and CR LF line ends.
#include "platform/sys/privateProfile.h"

#include <gtest/gtest.h>

#include <cwchar>
#include <filesystem>
#include <string>

#include "platform/sys/utf.h"
#include "support/tempDir.h"

using zth::test::TempDir;

namespace {

// Puts a CR in front of each LF, so "a\nb" becomes "a\r\nb". The text passed in must have LF line
// ends only, because a CR LF already there would come out as CR CR LF.
std::string withCrLf(const std::string& text) {
    std::string out;
    for (const char c : text) {
        if (c == '\n')
            out += '\r';
        out += c;
    }
    return out;
}

// Every kind of line the reader meets.
const std::string kSettings =
    "top=before any section\n"
    "; settings of the program\n"
    "[Special_for_init_select_language]\n"
    "kSpecial_for_init_select_language=1\n"
    "  Spaced Key  =  spaced value  \n"
    "empty=\n"
    "\n"
    "[Other]\n"
    "name=other value\n"
    "kSpecial_for_init_select_language=other section\n"
    "[ special_for_init_select_language ] trailing words\n"
    "late=second copy\n"
    "kSpecial_for_init_select_language=shadowed\n"
    "utf8=中文主题 ✓\n"
    "quoted=\"x\"\n"
    "eq=a=b\n"
    ";commented=yes\n"
    "#hash=yes\n"
    "no equals sign\n"
    "[Unclosed\n"
    "orphan=1\n"
    "last=no line end";

}  // namespace

// Runs one table over the same settings in three encodings, so neither the line ends nor a byte
// order mark may change a value. A CR left on a value would fail here, as "1\r" is not "1".
TEST(PrivateProfile, ReadsValuesAndDefaults) {
    struct Case {
        const char* section;
        const char* key;
        const char* expected;  // read with the default "dflt"
    };
    // Section and key names match in any letter case, and spaces around a key, a value or a
    // section name do not count. The section appears twice: "late" is found in its second copy,
    // but the key in both copies gives "1", since the first match wins. "eq=a=b" splits at the
    // first equals sign, giving "a=b". A semicolon starts a comment while a hash is part of the
    // key. "[Unclosed" opens no section, so "orphan" still belongs to the one before it.
    const Case cases[] = {
        {"Special_for_init_select_language", "kSpecial_for_init_select_language", "1"},
        {"SPECIAL_FOR_INIT_SELECT_LANGUAGE", "KSPECIAL_for_init_select_language", "1"},
        {"Special_for_init_select_language", "spaced key", "spaced value"},
        {"Special_for_init_select_language", "empty", ""},
        {"Special_for_init_select_language", "missing", "dflt"},
        {"Special_for_init_select_language", "top", "dflt"},
        {"Nowhere", "name", "dflt"},
        {"Other", "name", "other value"},
        {"Other", "kSpecial_for_init_select_language", "other section"},
        {"Special_for_init_select_language", "late", "second copy"},
        {"Special_for_init_select_language", "utf8", "中文主题 ✓"},
        {"Special_for_init_select_language", "quoted", "\"x\""},
        {"Special_for_init_select_language", "eq", "a=b"},
        {"Special_for_init_select_language", ";commented", "dflt"},
        {"Special_for_init_select_language", "#hash", "yes"},
        {"Special_for_init_select_language", "orphan", "1"},
        {"Special_for_init_select_language", "last", "no line end"},
        {"", "name", "dflt"},
        {"Other", "", "dflt"},
    };
    TempDir dir;
    // The byte order mark sits directly before the first line, where it must not become part of
    // that line.
    const std::string files[] = {
        dir.write("lf.ini", kSettings),
        dir.write("crlf.ini", withCrLf(kSettings)),
        dir.write("bom.ini", "\xEF\xBB\xBF" + withCrLf(kSettings)),
    };
    for (const std::string& file : files)
        for (const Case& c : cases)
            EXPECT_EQ(zth::sys::readProfileString(file, c.section, c.key, "dflt"), c.expected)
                << file << " [" << c.section << "] " << c.key;
}

TEST(PrivateProfile, MissingOrUnreadableFileGivesTheDefault) {
    TempDir dir;
    // Linux lets a folder be opened for reading and fails only at the read itself, so this path
    // tests a different failure from the missing file.
    std::filesystem::create_directory(dir / "folder.ini");
    for (const std::string& path : {dir / "missing.ini", dir / "folder.ini", dir / "no/such/folder/config.ini"})
        EXPECT_EQ(zth::sys::readProfileString(path, "Other", "name", "dflt"), "dflt") << path;
}

// The size counts wide characters and includes the terminator, so a size of 5 leaves room for
// "1234". The returned count leaves the terminator out, which makes it 4 there.
TEST(PrivateProfile, WideReadCutsToTheBufferLikeTheWindowsCall) {
    TempDir dir;
    const std::string file = dir.write("config.ini", "[S]\nk=1234567890\nwide=中文主题\n");
    // Each byte is widened by itself, which gives the right path only while the fixture's path is
    // plain ASCII.
    const std::wstring path(file.begin(), file.end());
    struct Case {
        const wchar_t* key;
        std::uint32_t size;
        const wchar_t* expected;
    };
    // The value has ten digits: size 10 still loses the last one and size 11 is the first that
    // holds them all. Size 3 gives two whole Chinese characters, so the cut is made after decoding
    // and not between UTF-8 bytes. The default is cut the same way, "default" becoming "def" at
    // size 4.
    const Case cases[] = {
        {L"k", 1, L""},          {L"k", 5, L"1234"},   {L"k", 10, L"123456789"},   {L"k", 11, L"1234567890"},
        {L"k", 260, L"1234567890"}, {L"wide", 3, L"中文"}, {L"wide", 260, L"中文主题"}, {L"missing", 4, L"def"},
        {L"missing", 260, L"default"},
    };
    for (const Case& c : cases) {
        wchar_t out[260];
        // The filler makes a missing terminator show up, which a zeroed buffer would hide.
        std::wmemset(out, L'#', 260);
        // The file spells the section "S", so this call also relies on names matching in any
        // letter case.
        const std::uint32_t count =
            zth::sys::GetPrivateProfileStringW(L"s", c.key, L"default", out, c.size, path.c_str());
        EXPECT_EQ(std::wstring(out), c.expected) << c.key << " size " << c.size;
        EXPECT_EQ(count, std::wcslen(c.expected)) << c.key << " size " << c.size;
    }
    wchar_t untouched[2] = {L'#', L'#'};
    EXPECT_EQ(zth::sys::GetPrivateProfileStringW(L"S", L"k", L"", untouched, 0, path.c_str()), 0u);
    EXPECT_EQ(untouched[0], L'#') << "a buffer of size 0 is not written";
    wchar_t none[4];
    EXPECT_EQ(zth::sys::GetPrivateProfileStringW(L"S", L"missing", nullptr, none, 4, path.c_str()), 0u);
    EXPECT_EQ(none[0], L'\0') << "no default reads as empty";
}

// Compares the whole file after each write, so a change to a comment, a blank line or another
// section fails as well as a wrong value.
TEST(PrivateProfile, WritingChangesOneLineAndKeepsTheRest) {
    const std::string base =
        "; settings\n"
        "[Lang]\n"
        "k=1\n"
        "\n"
        "; about Other\n"
        "[Other]\n"
        "name = old\n";
    struct Case {
        const char* section;
        const char* key;
        const char* value;
        std::string expected;
    };
    // A replaced line keeps the file's spelling of the key, "k" even when "K" is asked for, but
    // loses the spaces around its equals sign. A new key goes after the last key of its section,
    // ahead of the blank line and the comment that lead to the next one. A new section goes to the
    // end of the file. An empty value leaves "k=" and does not remove the key.
    const Case cases[] = {
        {"Lang", "k", "2", "; settings\n[Lang]\nk=2\n\n; about Other\n[Other]\nname = old\n"},
        {"LANG", "K", "2", "; settings\n[Lang]\nk=2\n\n; about Other\n[Other]\nname = old\n"},
        {"Lang", "new", "x", "; settings\n[Lang]\nk=1\nnew=x\n\n; about Other\n[Other]\nname = old\n"},
        {"Other", "name", "new value", "; settings\n[Lang]\nk=1\n\n; about Other\n[Other]\nname=new value\n"},
        {"Other", "added", "v", "; settings\n[Lang]\nk=1\n\n; about Other\n[Other]\nname = old\nadded=v\n"},
        {"Fresh", "k", "v", "; settings\n[Lang]\nk=1\n\n; about Other\n[Other]\nname = old\n[Fresh]\nk=v\n"},
        {"Lang", "k", "中文 ✓", "; settings\n[Lang]\nk=中文 ✓\n\n; about Other\n[Other]\nname = old\n"},
        {"Lang", "k", "", "; settings\n[Lang]\nk=\n\n; about Other\n[Other]\nname = old\n"},
    };
    // The expected text is converted too, so a line that is added must take the line ends the file
    // already has.
    for (const bool crLf : {false, true}) {
        for (const Case& c : cases) {
            // A new folder for each case lets every write start from the base text, and lets the
            // entry count below see just this write.
            TempDir dir;
            const std::string file = dir.write("config.ini", crLf ? withCrLf(base) : base);
            ASSERT_TRUE(zth::sys::writeProfileString(file, c.section, c.key, c.value)) << c.section << ' ' << c.key;
            EXPECT_EQ(TempDir::read(file), crLf ? withCrLf(c.expected) : c.expected)
                << (crLf ? "CR LF " : "LF ") << c.section << ' ' << c.key;
            EXPECT_EQ(zth::sys::readProfileString(file, c.section, c.key, "dflt"), c.value);
            EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()), {}), 1)
                << "no temporary file is left";
        }
    }
}

TEST(PrivateProfile, WritingHandlesFileEdges) {
    struct Case {
        std::string before;
        const char* section;
        const char* key;
        std::string after;
    };
    // Without a final line end, an added line first completes the old one and then ends itself,
    // while a replaced last line stays open. An empty file gets CR LF. With two copies of a
    // section, an existing key changes where it stands, in the second copy here, but a new key
    // goes into the first.
    const Case cases[] = {
        {"[A]\nk=1", "A", "n", "[A]\nk=1\nn=v\n"},
        {"[A]\nk=1", "B", "k", "[A]\nk=1\n[B]\nk=v\n"},
        {"[A]\nk=1", "A", "k", "[A]\nk=v"},
        {"[A]\n[B]\n", "A", "k", "[A]\nk=v\n[B]\n"},
        {"", "A", "k", "[A]\r\nk=v\r\n"},
        {"\xEF\xBB\xBF[A]\r\nk=1\r\n", "a", "k", "\xEF\xBB\xBF[A]\r\nk=v\r\n"},
        {"[A]\nk=1\n[A]\nj=2\n", "A", "j", "[A]\nk=1\n[A]\nj=v\n"},
        {"[A]\nk=1\n[A]\nj=2\n", "A", "n", "[A]\nk=1\nn=v\n[A]\nj=2\n"},
    };
    for (const Case& c : cases) {
        TempDir dir;
        const std::string file = dir.write("config.ini", c.before);
        ASSERT_TRUE(zth::sys::writeProfileString(file, c.section, c.key, "v")) << c.before;
        EXPECT_EQ(TempDir::read(file), c.after) << c.before;
    }
}

TEST(PrivateProfile, WritingCreatesAMissingFileButNoFolder) {
    TempDir dir;
    const std::wstring path = zth::sys::utf8ToWide(dir.path()) + L"config.ini";
    ASSERT_TRUE(zth::sys::WritePrivateProfileStringW(L"Special_for_init_select_language",
                                                     L"kSpecial_for_init_select_language", L"2", path.c_str()));
    // A new file gets CR LF line ends, as an empty one does.
    EXPECT_EQ(TempDir::read(dir / "config.ini"),
              "[Special_for_init_select_language]\r\nkSpecial_for_init_select_language=2\r\n");
    wchar_t out[260];
    EXPECT_EQ(zth::sys::GetPrivateProfileStringW(L"Special_for_init_select_language",
                                                 L"kSpecial_for_init_select_language", L"", out, 260, path.c_str()),
              1u);
    EXPECT_EQ(std::wstring(out), L"2");

    // A failed write must leave the disk as it was: the parent folder is not made, and a folder
    // standing at the path is still a folder afterwards.
    EXPECT_FALSE(zth::sys::writeProfileString(dir / "missing/config.ini", "S", "k", "v"));
    EXPECT_FALSE(std::filesystem::exists(dir / "missing"));
    std::filesystem::create_directory(dir / "folder.ini");
    EXPECT_FALSE(zth::sys::writeProfileString(dir / "folder.ini", "S", "k", "v"));
    EXPECT_TRUE(std::filesystem::is_directory(dir / "folder.ini"));
}

TEST(PrivateProfile, RefusesWritesThatWouldNotReadBack) {
    struct Case {
        std::string section;
        std::string key;
        std::string value;
    };
    // Each of these would break the line structure. "S\n[T" would open a second section, "k=1"
    // would read back as key "k" with the value "1=v", and ";k" would be a comment. The last value
    // is given its length of 3, since the literal alone would stop at the zero byte.
    const Case cases[] = {
        {"", "k", "v"},     {"S", "", "v"},     {"S]", "k", "v"},        {"S\n[T", "k", "v"},
        {"S", "k=1", "v"},  {"S", "[k", "v"},   {"S", ";k", "v"},        {"S", "k\r", "v"},
        {"S", "k", "a\nb"}, {"S", "k", "a\r"},  {"S", "k", std::string("a\0b", 3)},
    };
    TempDir dir;
    const std::string before = "[S]\nk=1\n";
    const std::string file = dir.write("config.ini", before);
    // Each case is tried on an existing file and on a missing one, because a refusal must neither
    // alter the first nor create the second.
    for (const Case& c : cases) {
        EXPECT_FALSE(zth::sys::writeProfileString(file, c.section, c.key, c.value))
            << '[' << c.section << "] " << c.key << '=' << c.value;
        EXPECT_EQ(TempDir::read(file), before);
        EXPECT_FALSE(zth::sys::writeProfileString(dir / "new.ini", c.section, c.key, c.value));
        EXPECT_FALSE(std::filesystem::exists(dir / "new.ini"));
    }
}
