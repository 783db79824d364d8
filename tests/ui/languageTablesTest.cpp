// The language table and the key map: the line format of the skin files, lookups, and the
// re-labelling of a window's controls when the language changes.
#include "ui/languageTables.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "platform/duilib/dialogBuilder.h"
#include "platform/sys/utf.h"
#include "platform/win/messages.h"
#include "support/pageFixture.h"

namespace zth::duilib::test {
namespace {

// Writes small language and key files into the skin folder, loads them and checks the lookups,
// then checks the skin's own files against each other. A language file maps keys to texts for the
// chosen index; the key map lists names under a key, which may be controls to label or further
// language keys. Texts reach a window in a fixed order: choose the index, load the table, then
// apply the texts through the registered paint manager. Both tables are global, so a lookup sees
// what the last load left.
const std::string kSkin = "skin/ZRThemeDesign/";

// A program folder whose skin holds only the language and key files the test writes; the tables
// start empty.
class LanguageTablesTest : public zth::test::PageTest {
protected:
    // With the three files gone both loads fail, and a failed load empties its table, which clears
    // what an earlier test left there.
    void SetUp() override {
        PageTest::SetUp();
        for (const char* name : {"Chinese.ini", "English.ini", "Key.ini"})
            std::filesystem::remove(programFolder() + kSkin + name);
        LoadLanguageIni();
        LoadKeyIni();
    }

    void writeSkinFile(const std::string& name, const std::string& content) { writeProgramFile(kSkin + name, content); }
};

// An empty text stands for a missing key as well as for a key whose text is empty, because the
// lookup returns the same for both.
struct Lookup {
    const wchar_t* key;
    const wchar_t* text;
};

// The cases share one Chinese.ini and one table, so each load must also replace the entries before
// it: the second case expects nothing under kA, where the first had one=two.
TEST_F(LanguageTablesTest, LanguageFileLinesFollowTheLineFormat) {
    struct Case {
        // A std::string, because one case holds zero bytes: its length of 8 is given, as the text
        // would otherwise end before its first character.
        std::string file;
        std::vector<Lookup> lookups;
    };
    // A line is trimmed at both ends and split at its first '=', with the blanks around that sign
    // kept: "kA= x " gives " x", and "kA =x" has the key "kA ". '#' makes a comment only at the
    // start of the trimmed line. The first of two equal keys wins, even with an empty text. [a=b]
    // counts as a section line in spite of its '=', while [Main]=x is an ordinary entry. A byte
    // order mark becomes part of the first key, and a byte that is not valid UTF-8 turns into
    // U+FFFD.
    const Case cases[] = {
        {"kA=one=two\n", {{L"kA", L"one=two"}}},
        {"kA =x\n", {{L"kA ", L"x"}, {L"kA", L""}}},
        {"kA= x \n", {{L"kA", L" x"}}},
        {" \t\v\f kA=x \t\v\f\n", {{L"kA", L"x"}}},
        {std::string("\0kA=x\0\0\n", 8), {{L"kA", L"x"}}},
        {"kA=\nkB=y", {{L"kA", L""}, {L"kB", L"y"}}},
        {"#kA=x\n", {{L"kA", L""}, {L"#kA", L""}}},
        {"  # kA=x\n", {{L"kA", L""}}},
        {"kA=#%d\n", {{L"kA", L"#%d"}}},
        {"kA=a # b\n", {{L"kA", L"a # b"}}},
        {"[Main]\nkA=x\n[Other]\nkB=y\n", {{L"kA", L"x"}, {L"kB", L"y"}, {L"[Main]kA", L""}}},
        {"[a=b]\n[Main]=x\n", {{L"[a", L""}, {L"[Main]", L"x"}}},
        {"kA=x\nkA=y\n", {{L"kA", L"x"}}},
        {"kA=\nkA=y\n", {{L"kA", L""}}},
        {"\xEF\xBB\xBFkA=x\n", {{L"\uFEFFkA", L"x"}, {L"kA", L""}}},
        {"kA=x\r\nkB=y\r\n", {{L"kA", L"x"}, {L"kB", L"y"}}},
        {"kA=a\rb\n", {{L"kA", L"a\rb"}}},
        {"no equals sign\n\n\n=empty key\n", {{L"", L"empty key"}, {L"no equals sign", L""}}},
        {"kTitle=主题设计工具\nkEmoji=😀 ok\n", {{L"kTitle", L"主题设计工具"}, {L"kEmoji", L"😀 ok"}}},
        {"kBad=a\xFF"
         "b\n",
         {{L"kBad", L"a\uFFFDb"}}},
    };
    for (const Case& c : cases) {
        writeSkinFile("Chinese.ini", c.file);
        ASSERT_TRUE(LoadLanguageIni()) << c.file;
        for (const Lookup& lookup : c.lookups)
            EXPECT_EQ(GetLanguageText(lookup.key), lookup.text)
                << '"' << c.file << "\" key " << sys::wideToUtf8(lookup.key);
    }
}

TEST_F(LanguageTablesTest, KeyMapLinesListTheirNamesInFileOrder) {
    struct KeyNames {
        const wchar_t* key;
        const wchar_t* first;
    };
    struct Case {
        std::string file;
        std::vector<KeyNames> keys;
    };
    // Splitting and trimming work as in a language file, but a '#' anywhere drops the whole line:
    // btn#2 and "x # y" are both lost, and only kD is left of its four. A repeated key adds a name
    // instead of being ignored.
    const Case cases[] = {
        {"kA=btn1\nkA=btn2\n", {{L"kA", L"btn1"}}},
        {"kA=one=two\n", {{L"kA", L"one=two"}}},
        {"kA = btn\n", {{L"kA ", L" btn"}, {L"kA", L""}}},
        {"\t kA=btn \t\n", {{L"kA", L"btn"}}},
        {"#kA=btn\nkB=btn#2\nkC=x # y\nkD=ok\n", {{L"kA", L""}, {L"kB", L""}, {L"kC", L""}, {L"kD", L"ok"}}},
        {"[Main]\nkA=btn\n", {{L"kA", L"btn"}, {L"[Main]kA", L""}}},
        {"\xEF\xBB\xBFkA=btn\n", {{L"\uFEFFkA", L"btn"}, {L"kA", L""}}},
        {"kA=btn\r\n", {{L"kA", L"btn"}}},
        {"图标.png=kIconName\n", {{L"图标.png", L"kIconName"}}},
        {"just text\n\n", {{L"just text", L""}}},
    };
    for (const Case& c : cases) {
        writeSkinFile("Key.ini", c.file);
        ASSERT_TRUE(LoadKeyIni()) << c.file;
        for (const KeyNames& k : c.keys)
            EXPECT_EQ(GetKeyMapFirst(k.key), k.first) << '"' << c.file << "\" key " << sys::wideToUtf8(k.key);
    }
}

// The key map's names are tried in file order, duplicates included, and the first one that is a
// key of the language table gives the text, even an empty one.
TEST_F(LanguageTablesTest, KeyMapTextIsTheTextOfTheFirstListedNameInTheLanguageTable) {
    writeSkinFile("Key.ini",
                  "clock.png=kNoText\nclock.png=kClock\nclock.png=kOther\n"
                  "bg.png=kOther\nbg.png=kClock\n"
                  "none.png=kNoText\n"
                  "blank.png=kBlank\nblank.png=kClock\n"
                  "图标.png=kIcon\n");
    writeSkinFile("Chinese.ini", "kClock=时钟\nkOther=其他\nkIcon=图标名\nkBlank=\n");
    ASSERT_TRUE(LoadKeyIni());
    ASSERT_TRUE(LoadLanguageIni());
    struct Case {
        std::string key;
        const wchar_t* text;
    };
    // For clock.png, kNoText is not in the language table and is passed over, kClock gives its
    // text, and kOther is not reached. For blank.png the search ends at kBlank with an empty text,
    // so kClock is not tried.
    const Case cases[] = {{"clock.png", L"时钟"},   {"bg.png", L"其他"},     {"none.png", L""}, {"blank.png", L""},
                          {"missing.png", L""}, {"图标.png", L"图标名"}, {"", L""}};
    for (const Case& c : cases)
        EXPECT_EQ(GetKeyMapText(c.key), c.text) << c.key;
}

TEST_F(LanguageTablesTest, EachIndexReadsItsOwnFileAndAMissingFileEmptiesTheTable) {
    writeSkinFile("Chinese.ini", "kOK=确定\n");
    writeSkinFile("Key.ini", "kOK=btnOK\n");
    struct Case {
        int index;
        bool loaded;
        const wchar_t* text;
    };
    // English.ini does not exist; no file belongs to any other index.
    const Case cases[] = {{0, true, L"确定"}, {1, false, L""}, {0, true, L"确定"}, {2, false, L""}, {-1, false, L""}};
    // Index 0 comes back after index 1 to show that an emptied table fills again. SetLanguageIndex
    // keeps even 2 and -1; it is the load that reports that they have no file.
    for (const Case& c : cases) {
        SetLanguageIndex(c.index);
        EXPECT_EQ(GetUiLanguage(), c.index);
        EXPECT_EQ(LoadLanguageIni(), c.loaded) << c.index;
        EXPECT_EQ(GetLanguageText(L"kOK"), c.text) << c.index;
    }

    ASSERT_TRUE(LoadKeyIni());
    EXPECT_EQ(GetKeyMapFirst(L"kOK"), L"btnOK");
    // The entry was found just before, so the empty answer after the failed load proves that the
    // old map was dropped. The removal also frees the name for the folder made below.
    std::filesystem::remove(programFolder() + kSkin + "Key.ini");
    EXPECT_FALSE(LoadKeyIni());
    EXPECT_EQ(GetKeyMapFirst(L"kOK"), L"");
    // A folder in place of the file cannot be read either.
    std::filesystem::create_directory(programFolder() + kSkin + "Key.ini");
    EXPECT_FALSE(LoadKeyIni());
}

TEST_F(LanguageTablesTest, AFileBeyondFourMebibytesIsRefusedLikeAMissingOne) {
    constexpr std::size_t kLimit = 4u * 1024u * 1024u;
    const std::string head = "kA=x\n";
    struct Case {
        std::size_t size;
        bool loaded;
    };
    // The limit itself, 4194304 bytes, still loads; one byte more is refused and both tables come
    // out empty.
    const Case cases[] = {{kLimit, true}, {kLimit + 1, false}};
    for (const Case& c : cases) {
        // The five bytes of head plus size - 5 '#' signs make exactly the wanted size, and the
        // filling is one long comment line that adds no entry.
        const std::string content = head + std::string(c.size - head.size(), '#');
        writeSkinFile("Chinese.ini", content);
        // "kA=btn\n" has seven bytes, two more than head, hence the extra 2; the blanks are
        // trimmed away to an empty line.
        writeSkinFile("Key.ini", "kA=btn\n" + std::string(c.size - head.size() - 2, ' '));
        EXPECT_EQ(LoadLanguageIni(), c.loaded) << c.size;
        EXPECT_EQ(GetLanguageText(L"kA"), c.loaded ? L"x" : L"") << c.size;
        EXPECT_EQ(LoadKeyIni(), c.loaded) << c.size;
        EXPECT_EQ(GetKeyMapFirst(L"kA"), c.loaded ? L"btn" : L"") << c.size;
    }
}

// A window built from a layout, with the skin files the test writes, that re-labels its controls
// on the message the main window gets when the language changes.
class RelabelTest : public zth::test::PageTest {
protected:
    class RelabelWindow : public HostWindow {
    public:
        int relabelCount = 0;

    protected:
        // The handler only puts up what the table holds, so the sender has to load the new
        // language first. Other messages go on to HostWindow.
        LRESULT HandleCustomMessage(UINT uMsg, WPARAM wParam, LPARAM lParam, bool& bHandled) override {
            if (uMsg != kRelabelLanguageMessage)
                return HostWindow::HandleCustomMessage(uMsg, wParam, lParam, bHandled);
            ++relabelCount;
            ApplyLanguageTexts();
            bHandled = true;
            return 0;
        }
    };

    void SetUp() override {
        PageTest::SetUp();
        // kTitle labels two controls, noSuchControl names none, and kNoText is in neither language
        // file, so status must keep its text.
        writeProgramFile(kSkin + "Key.ini",
                   "# labels of the test window\n"
                   "kTitle=title\nkTitle=caption\n"
                   "kOK=btnOK\nkOK=noSuchControl\n"
                   "kOnlyChinese=hint\n"
                   "kNoText=status\n"
                   "kCancel=btnCancel\n");
        // The title entry has a control's name as its key. It would show only if listed names were
        // looked up in the language table, as GetKeyMapText does, instead of the keys they are
        // listed under.
        writeProgramFile(kSkin + "Chinese.ini",
                   "kTitle=主题\nkOK=确定\nkOnlyChinese=提示\nkCancel=取消\n"
                   "title=the text of a name is never used\n");
        writeProgramFile(kSkin + "English.ini", "kTitle=Theme\nkOK=OK\nkOnlyChinese=\nkCancel=Cancel\n");
        CDialogBuilder builder;
        CControlUI* root = builder.Create(
            L"<Window><VerticalLayout name='root'>"
            L"<Label name='title' text='-'/><Label name='caption' text='-'/>"
            L"<Button name='btnOK' text='-'/><Button name='btnCancel' text='-'/>"
            L"<Label name='hint' text='-'/><Label name='status' text='status'/>"
            L"<Label name='unlisted' text='unlisted'/>"
            L"</VerticalLayout></Window>");
        ASSERT_NE(root, nullptr) << narrow(builder.GetLastErrorMessage());
        hwnd = open(*window, root, 300, 200);
        ASSERT_NE(hwnd, nullptr);
        SetLanguagePaintManager(&window->manager());
        SetLanguageIndex(0);
        ASSERT_TRUE(LoadLanguageIni());
        ASSERT_TRUE(LoadKeyIni());
    }

    // Members are destroyed only after TearDown, so the window is reset here to go before the base
    // fixture is taken down.
    void TearDown() override {
        window.reset();
        PageTest::TearDown();
    }

    std::vector<std::wstring> texts() {
        std::vector<std::wstring> result;
        for (const wchar_t* name : {L"title", L"caption", L"btnOK", L"btnCancel", L"hint", L"status", L"unlisted"}) {
            CControlUI* control = window->manager().FindControl(name);
            result.push_back(control != nullptr ? control->GetText().str() : L"<missing>");
        }
        return result;
    }

    std::unique_ptr<RelabelWindow> window = std::make_unique<RelabelWindow>();
    win::HWND hwnd = nullptr;
};

TEST_F(RelabelTest, ApplyingOneKeyLabelsOnlyItsControls) {
    ApplyLanguageTextForKey(L"kTitle");
    EXPECT_EQ(texts(), (std::vector<std::wstring>{L"主题", L"主题", L"-", L"-", L"-", L"status", L"unlisted"}));
    // Each of these changes nothing for its own reason: kNoText has a control but no text,
    // kMissing is in neither table, and title is a language key but no key of the key map.
    ApplyLanguageTextForKey(L"kNoText");
    ApplyLanguageTextForKey(L"kMissing");
    ApplyLanguageTextForKey(L"title");
    EXPECT_EQ(texts(), (std::vector<std::wstring>{L"主题", L"主题", L"-", L"-", L"-", L"status", L"unlisted"}));
}

TEST_F(RelabelTest, TheRelabelMessageShowsTheNewLanguageOnEveryListedControl) {
    ApplyLanguageTexts();
    EXPECT_EQ(texts(),
              (std::vector<std::wstring>{L"主题", L"主题", L"确定", L"取消", L"提示", L"status", L"unlisted"}));

    SetLanguageIndex(1);
    ASSERT_TRUE(LoadLanguageIni());
    win::SendMessageW(hwnd, kRelabelLanguageMessage, 0, 0);
    // SendMessageW returns only after the window has handled the message, so the count and the
    // texts can be read at once.
    EXPECT_EQ(window->relabelCount, 1);
    // An empty English text leaves the Chinese one shown.
    EXPECT_EQ(texts(),
              (std::vector<std::wstring>{L"Theme", L"Theme", L"OK", L"Cancel", L"提示", L"status", L"unlisted"}));

    SetLanguageIndex(0);
    ASSERT_TRUE(LoadLanguageIni());
    win::SendMessageW(hwnd, kRelabelLanguageMessage, 0, 0);
    EXPECT_EQ(texts(),
              (std::vector<std::wstring>{L"主题", L"主题", L"确定", L"取消", L"提示", L"status", L"unlisted"}));
}

TEST_F(RelabelTest, NothingIsLabelledWithoutAPaintManager) {
    // The helper texts() asks the window's own manager, so the labels can still be read when the
    // language code has none.
    SetLanguagePaintManager(nullptr);
    ApplyLanguageTexts();
    EXPECT_EQ(texts(), (std::vector<std::wstring>{L"-", L"-", L"-", L"-", L"-", L"status", L"unlisted"}));
}

// The keys of a language file as written (not through the loader under test); a key written
// twice goes to `repeated`.
std::set<std::string> keysOfFile(const std::string& path, std::set<std::string>* repeated = nullptr) {
    std::set<std::string> keys;
    // A file that cannot be opened gives an empty set. That is caught further on, where the used
    // keys must each be present.
    std::ifstream in(path);
    std::string line;
    while (std::getline(in, line)) {
        if (line.empty() || line[0] == '#' || line.find('=') == std::string::npos)
            continue;
        if (!keys.insert(line.substr(0, line.find('='))).second && repeated != nullptr)
            repeated->insert(line.substr(0, line.find('=')));
    }
    return keys;
}

// The conversions ("%d" and any other, not "%%") a text holds.
int placeholderCount(const std::wstring& text) {
    int count = 0;
    // Stepping by two skips the character after each '%', so the second sign of "%%" is not taken
    // as a new start. "%d/%d 100%%" gives 2, and a single '%' at the very end is not counted.
    for (std::size_t at = text.find(L'%'); at != std::wstring::npos; at = text.find(L'%', at + 2))
        count += at + 1 < text.size() && text[at + 1] != L'%' ? 1 : 0;
    return count;
}

// The skin's own files, as the build's program folder holds them.
using SkinLanguageFiles = zth::test::PageTest;

// The skin's two language files carry the same keys, and a text filled with counts takes as many
// in both languages.
TEST_F(SkinLanguageFiles, BothLanguagesDefineTheSameKeysWithTheSamePlaceholders) {
    const std::string skin = programFolder() + kSkin;
    // A key written twice shows whichever text the loader keeps: each is written once.
    std::set<std::string> repeated;
    const std::set<std::string> chineseKeys = keysOfFile(skin + "Chinese.ini", &repeated);
    const std::set<std::string> englishKeys = keysOfFile(skin + "English.ini", &repeated);
    EXPECT_EQ(chineseKeys, englishKeys);
    // The streamed part is evaluated only when the check fails, so begin() is not read from an
    // empty set.
    EXPECT_TRUE(repeated.empty()) << *repeated.begin();

    const char* usedKeys[] = {"kDialog_Title_Waning_Info",
                              "kWarn_OK_btn",
                              "kWarn_Cancel_btn",
                              "monthname",
                              "datename",
                              "week0",
                              "week6",
                              "kPictrue_BatchUpload_result",
                              "kPictrue_BatchUpload_SuccessAll_result",
                              "kIcon_systemIcon_BatchUpload_result",
                              "kIcon_systemIcon_BatchUpload_SuccessAll_result",
                              "kWarn_SafeArea_duplication_interaction",
                              "kWarn_HotArea_duplication",
                              "kWarn_SafeArea_duplication",
                              "kColorDialog_Title",
                              "kColorDialog_BasicColors",
                              "kColorDialog_CustomColors",
                              "kColorDialog_Hue",
                              "kColorDialog_Sat",
                              "kColorDialog_Lum",
                              "kColorDialog_Red",
                              "kColorDialog_Green",
                              "kColorDialog_Blue",
                              "kColorDialog_Sample",
                              "kColorDialog_AddCustom"};
    for (const char* key : usedKeys)
        EXPECT_EQ(chineseKeys.count(key), 1u) << key;

    std::vector<std::wstring> chinese;
    std::vector<std::wstring> english;
    // Both lists are filled in the order of chineseKeys, so the same position means the same key
    // in the two languages. The pairs hold pointers, so the loop writes into the lists themselves.
    for (auto [index, texts] : {std::pair{0, &chinese}, std::pair{1, &english}}) {
        SetLanguageIndex(index);
        ASSERT_TRUE(LoadLanguageIni()) << index;
        for (const std::string& key : chineseKeys)
            texts->push_back(GetLanguageText(sys::utf8ToWide(key)));
    }
    ASSERT_TRUE(LoadKeyIni());
    std::size_t i = 0;
    for (const std::string& key : chineseKeys) {
        EXPECT_EQ(placeholderCount(chinese[i]), placeholderCount(english[i])) << key;
        EXPECT_FALSE(chinese[i].empty()) << key;
        ++i;
    }
    struct Count {
        const wchar_t* key;
        int placeholders;
    };
    // Batch results are filled with all seven counts, or with the number handled only.
    const Count counts[] = {{L"kPictrue_BatchUpload_result", 7},
                            {L"kIcon_systemIcon_BatchUpload_result", 7},
                            {L"kPictrue_BatchUpload_SuccessAll_result", 1},
                            {L"kIcon_systemIcon_BatchUpload_SuccessAll_result", 1}};
    // These are the English texts, loaded last; the Chinese ones have already been compared with
    // them by count.
    for (const Count& c : counts)
        EXPECT_EQ(placeholderCount(GetLanguageText(c.key)), c.placeholders) << sys::wideToUtf8(c.key);
}

}  // namespace
}  // namespace zth::duilib::test
