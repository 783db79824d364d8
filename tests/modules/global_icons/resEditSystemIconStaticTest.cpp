// The static system icons page: its grid of the theme's app icons, single replaces, the optional
// icon's delete and add, batch uploads from the file dialog and from drops, and the first screen it
// draws on the system icons preview.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <sstream>
#include <string>

#include "editkit/pictures/buttonAddCell.h"
#include "editkit/pictures/pictureViewCell.h"
#include "editkit/pictures/zResPicturePage.h"
#include "iconsPageFixture.h"
#include "platform/duilib/labelUI.h"
#include "model/theme/themeResource.h"
#include "modules/global_icons/resEditSystemIconStatic.h"
#include "platform/win/shellDrop.h"
#include "platform/win/messages.h"
#include "support/pictureFixtures.h"
#include "ui/uiHelpers.h"
#include "support/moduleLayoutSweep.h"

namespace zth::test {
namespace {

// Runs the page in a headless window and compares, after each action, the files stored in the
// current theme, the grid's entries and the items on the preview canvas. A test starts with
// showStaticTab or hostPage, because page() and grid() look the page up among the hosted controls.
// Answers to file dialogs and message boxes are queued on the backend before the press or drop
// that opens them, since the box is handled inside that call. A real drop reaches the page through
// DropBroadcast, and buttons in the grid are reached through showCell, which scrolls and hovers
// first.
const NodePath kStaticIcons{"icons", "system", "static"};
constexpr const char* kSettings = "com.android.settings.png";

// Turns the window's dropped files into the main window's "Notify_Drag_File" broadcast.
class DropBroadcast : public IMessageFilterUI {
public:
    explicit DropBroadcast(CPaintManagerUI* manager) : _manager(manager) {}
    LRESULT MessageHandler(UINT message, WPARAM wParam, LPARAM, bool&) override {
        // wParam holds the drop handle and is passed on unchanged, so the receiver of the
        // notification can read the file list. Other messages pass by, and the handled flag is
        // left untouched, so the filter does not claim the drop for itself.
        if (message == win::WM_DROPFILES)
            _manager->SendNotify(nullptr, kNotifyDragFile, wParam, 0);
        return 0;
    }

private:
    // Borrowed from the fixture, not owned; it must stay alive as long as the filter is
    // registered.
    CPaintManagerUI* _manager;
};

// Binary mode keeps the bytes exact, so pictures can be compared byte for byte. A file that cannot
// be opened reads as an empty string, which means two missing files would compare equal.
std::string contentsOf(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

// The members are public because expectVexo91Sections, a free function, reads the two sections
// through a reference to the fixture.
class StaticIconsPageTest : public IconsPageTest {
public:
    // The module page on the static tab of a theme of the version, drops broadcast as the main
    // window broadcasts them.
    void showStaticTab(int version, int language = 0) {
        // The page is hosted before the theme is opened, so it is there to fill its grid when the
        // theme arrives. Language 0 is the Chinese interface and 1 the English one; the theme is
        // opened to match.
        hostPage(language);
        openTheme(version, language == 0);
        pm().AddMessageFilter(&_drops);
        win::DragAcceptFiles(hwnd, true);
    }
    CResEditSystemIconStatic* page() {
        // The static page is the first child of the tab container. The cast gives null if another
        // type of control sits there, and grid() dereferences the result without a check.
        auto* tabs = static_cast<CContainerUI*>(named(L"ResEditIconSystemModule"));
        return dynamic_cast<CResEditSystemIconStatic*>(tabs->GetItemAt(0));
    }
    ZResPicturePage* grid() { return page()->grid(); }

    // A PNG of that size in the test's own folder (not the theme's).
    std::wstring icon(const std::string& name, int side) {
        // One opaque colour is enough, since the tests look at name, size and bytes. A second call
        // with the same name writes over the first file and yields the same path.
        auto bitmap = makeBitmap(side, side, [](int, int) { return 0xFF2080C0u; });
        return sys::utf8ToWide(writeProgramFile("in/" + name, encodedBytes(*bitmap, L"image/png")));
    }
    // Keyed by resource name, with the file's bytes as the value. Comparing two of these maps
    // shows both that the expected icon changed and that the others did not.
    std::map<std::string, std::string> storedIcons() {
        std::map<std::string, std::string> bytes;
        for (const auto& [name, path] : g_currentTheme->getChildren(kStaticIcons))
            bytes[name] = contentsOf(path);
        return bytes;
    }
    // The text takes total, successes and failures in that order, with failures derived from the
    // other two: uploadReport(3, 1) fills in 3, 1 and 2.
    std::wstring uploadReport(int count, int successes) {
        const std::array<int, 3> values{count, successes, count - successes};
        return FormatIntegersChecked(GetLanguageText(L"kIcon_systemIcon_Upload_Situation"), values);
    }
    // Counting by kind lets a test that also opens a file dialog still state that no message box
    // came up.
    std::size_t dialogsOf(win::HeadlessBackend::DialogKind kind) {
        std::size_t count = 0;
        for (const auto& d : backend->dialogs())
            count += d.kind == kind ? 1 : 0;
        return count;
    }
    // The drop lands on the centre of the given control, which decides whether the page sees it as
    // being over the grid. Pumping until idle makes sure the drop has been handled before the
    // caller checks the result.
    void drop(const std::vector<std::wstring>& paths, CControlUI* on) {
        const POINT at = centre(on);
        ASSERT_TRUE(backend->dropFiles(hwnd, paths, at.x, at.y));
        backend->pumpUntilIdle();
    }

    // The grid's cell of the entry, scrolled into view, its buttons shown under the pointer.
    CPictureViewCell* showCell(int index) {
        ZFlowView* view = grid()->flowView();
        // Scrolls down from the top in steps of 80 and looks again at each stop, up to 19920,
        // until the wanted cell is in full view. Reaching the end counts as a test failure and
        // gives null, so callers check the pointer before using it.
        for (int top = 0; top < 20000; top += 80) {
            view->SetScrollPos(SIZE{0, top});
            backend->pumpUntilIdle();
            // The position within the view is not the entry's number, because separators are cells
            // too. Hence the match on cell->index() and the skipping of separators.
            for (int i = 0; i < view->cellCount(); ++i) {
                auto* cell = dynamic_cast<CPictureViewCell*>(view->cellAt(i));
                if (cell == nullptr || cell->options().state.separator || cell->index() != index)
                    continue;
                // A cell cut off at the top or bottom is passed over for a later scroll position,
                // as its buttons might lie outside the view and a click would miss them.
                const RECT& rect = cell->GetPos();
                if (rect.top < view->GetPos().top || rect.bottom > view->GetPos().bottom)
                    continue;
                // The pointer is moved to the middle of the cell's width, 20 below its top,
                // because the buttons appear on hover. Pumping afterwards lets them show before
                // the cell is handed back.
                backend->mouseMove(hwnd, (rect.left + rect.right) / 2, rect.top + 20);
                backend->pumpUntilIdle();
                return cell;
            }
        }
        ADD_FAILURE() << "no cell " << index;
        return nullptr;
    }
    void press(CControlUI* button) {
        // The assertion leaves this helper alone, not the test that called it; it keeps a missing
        // button from being clicked through a null pointer.
        ASSERT_NE(button, nullptr);
        click(button);
        backend->pumpUntilIdle();
    }
    // The next warning box is read into `warnings` and closed.
    void expectWarning() {
        // Must be called before the action that raises the box, after any file dialog answer that
        // comes first. The box is modal, so this handler has to close it for the action to return.
        backend->expectModal([this](HWND box) {
            ShownMessageBox read;
            EXPECT_TRUE(readMessageBox(box, read));
            warnings.push_back(read.text);
            pressMessageBoxOk(*backend, box);
        });
    }

    const std::vector<PictureItemInfo>& firstSection() { return page()->firstSection(); }
    const std::vector<PictureItemInfo>& secondSection() { return page()->secondSection(); }

    // Grows with each box that is read, so a test that loops over cases clears it before each one.
    std::vector<std::wstring> warnings;

private:
    DropBroadcast _drops{&pm()};
};

TEST_F(StaticIconsPageTest, DroppedFilesReplaceTheIconsTheyNameAndTheBoxCountsThem) {
    showStaticTab(kVersionVexo80);
    const auto before = storedIcons();
    // The three dropped files cover the outcomes: a known name at 192 is taken, an unknown name is
    // refused, and a known name at 100 is refused for its size. That makes one success out of
    // three.
    const std::wstring valid = icon(kSettings, 192);
    backend->answerMessageBox(1);
    drop({valid, icon("com.nobody.unknown.png", 192), icon("com.android.calendar.png", 100)},
         named(L"ResEditIconSystemStaticFirst"));
    ASSERT_FALSE(backend->dialogs().empty());
    EXPECT_EQ(backend->dialogs().back().text, uploadReport(3, 1));
    EXPECT_EQ(backend->dialogs().back().title, GetLanguageText(L"vexo_message_text_color"));
    // Starts from the state before the drop and changes one entry, so the comparison also fails if
    // the calendar icon was touched or a file was added under the unknown name.
    auto expected = before;
    expected[kSettings] = contentsOf(sys::wideToUtf8(valid));
    EXPECT_EQ(storedIcons(), expected) << "only the settings icon changed";
}

TEST_F(StaticIconsPageTest, ADroppedPathOfBackslashesNamesTheFileAfterTheLastOne) {
    showStaticTab(kVersionVexo80);
    // A relative path without any '/': the working folder is the program folder.
    auto bitmap = makeBitmap(192, 192, [](int, int) { return 0xFF00FF00u; });
    const std::string bytes = encodedBytes(*bitmap, L"image/png");
    writeProgramFile(std::string("in\\") + kSettings, bytes);
    backend->answerMessageBox(1);
    // The name has to be cut after the last backslash: "in\com.android.settings.png" must become
    // "com.android.settings.png". With the folder left on, it would match no icon and the box
    // would report 1 file and 0 successes.
    drop({sys::utf8ToWide(std::string("in\\") + kSettings)}, named(L"ResEditIconSystemStaticFirst"));
    EXPECT_EQ(backend->dialogs().back().text, uploadReport(1, 1));
    EXPECT_EQ(contentsOf(g_currentTheme->getValue(kStaticIcons, kSettings)), bytes);
}

TEST_F(StaticIconsPageTest, DropsOutsideTheGridOrOnAHiddenTabDoNothing) {
    showStaticTab(kVersionVexo80);
    const auto before = storedIcons();
    // This first drop hits the tab's button, so the static page is visible but the pointer is
    // outside the grid. The second one comes after switching to the text tab, when the grid itself
    // is hidden.
    drop({icon(kSettings, 192)}, named(L"ResEditIconSystemStaticBtn"));
    choose(L"ResEditIconSystemTextBtn");
    drop({icon(kSettings, 192)}, named(L"ResEditIconSystemTextLayout"));
    EXPECT_EQ(dialogsOf(win::HeadlessBackend::DialogKind::MessageBox), 0u);
    EXPECT_EQ(storedIcons(), before);
}

// A theme folder named in bytes that are no UTF-8 shows its own icons on a theme of each version:
// each such byte became U+FFFD in the cells' paths, which then named no file.
TEST_F(StaticIconsPageTest, AThemeFolderNamedInBytesThatAreNoUtf8ShowsItsIcons) {
    showStaticTab(kVersionVexo80);
    for (int version : {kVersionVexo50, kVersionVexo80, kVersionVexo91}) {
        // The version is appended to the folder name, so the three themes do not share a folder.
        openTheme(version, true, kNonUtf8ThemeName + std::to_string(version));
        ASSERT_FALSE(grid()->items().empty()) << version;
        for (const PictureItemInfo& item : grid()->items()) {
            // An entry without a picture, such as a deleted optional icon, has an empty path and
            // nothing to look up.
            if (item.filePath.empty())
                continue;
            const std::string path = sys::wideToUtf8(item.filePath);
            // Finding the raw name in the path shows that its bytes survived the way to wide text
            // and back. The next check shows that the path really leads to a file.
            EXPECT_NE(path.find(kNonUtf8ThemeName), std::string::npos) << version << ' ' << path;
            EXPECT_TRUE(std::filesystem::is_regular_file(path)) << version << ' ' << path;
        }
    }
}

TEST_F(StaticIconsPageTest, ACancelledUploadDialogShowsNoBoxButTheGridReloads) {
    showStaticTab(kVersionVexo91);
    // Behind the page's back the optional icon goes: the reload after the dialog shows it.
    g_currentTheme->deleteNodeFile({"icons", "system", "static", ThemeResource::kOptionalStaticIcon});
    // An empty file list stands for a cancelled dialog.
    backend->answerOpenFile({});
    press(named(L"ResEditIconSystemStatictureRuleLoadBtn"));
    EXPECT_EQ(dialogsOf(win::HeadlessBackend::DialogKind::MessageBox), 0u);
    const auto& first = grid()->items();
    ASSERT_FALSE(first.empty());
    // The entry keeps its place at the end of the pictures with an empty path; it does not
    // disappear from the list.
    EXPECT_EQ(sys::wideToUtf8(first[grid()->pictureCount() - 1].resourceName), ThemeResource::kOptionalStaticIcon);
    EXPECT_TRUE(first[grid()->pictureCount() - 1].filePath.empty());
    EXPECT_EQ(static_cast<CLabelUI*>(named(L"ResEditIconSystemStatictureRuleLoadBtn"))->GetTextColor(), 0xFF878E9Du);
}

TEST_F(StaticIconsPageTest, UploadDialogFilesReplaceTheirIcons) {
    showStaticTab(kVersionVexo80);
    // At 256 this icon is accepted as well as one of 192, while the calendar icon of 10 is
    // refused, so the box reports 2 files and 1 success.
    const std::wstring valid = icon(kSettings, 256);
    backend->answerOpenFile({valid, icon("com.android.calendar.png", 10)});
    backend->answerMessageBox(1);
    press(named(L"ResEditIconSystemStatictureRuleLoadBtn"));
    EXPECT_EQ(backend->dialogs().back().text, uploadReport(2, 1));
    EXPECT_EQ(contentsOf(g_currentTheme->getValue(kStaticIcons, kSettings)), contentsOf(sys::wideToUtf8(valid)));
}

TEST_F(StaticIconsPageTest, OnVexo91TheOptionalIconIsDeletedAndAddedAgain) {
    showStaticTab(kVersionVexo91);
    const int last = grid()->pictureCount() - 1;
    ASSERT_EQ(sys::wideToUtf8(grid()->items()[last].resourceName), ThemeResource::kOptionalStaticIcon);
    // The path is kept from before the deletion, so the test can check that this very file is gone
    // from the disk.
    const std::string stored = g_currentTheme->getValue(kStaticIcons, ThemeResource::kOptionalStaticIcon);
    ASSERT_TRUE(std::filesystem::exists(stored));

    CPictureViewCell* cell = showCell(last);
    ASSERT_NE(cell, nullptr);
    press(cell->deleteButton());
    EXPECT_FALSE(std::filesystem::exists(stored));
    // Looked up again, because the entry is now empty and the earlier pointer may belong to a cell
    // that the reload has replaced.
    cell = showCell(last);
    ASSERT_NE(cell, nullptr);
    ASSERT_NE(cell->addButton(), nullptr) << "the empty optional icon offers an add button";

    const std::wstring added = icon(ThemeResource::kOptionalStaticIcon, 192);
    backend->answerOpenFile({added});
    press(cell->addButton());
    const std::string again = g_currentTheme->getValue(kStaticIcons, ThemeResource::kOptionalStaticIcon);
    EXPECT_EQ(contentsOf(again), contentsOf(sys::wideToUtf8(added)));
    // The grid entry points at the picked file, not at the theme's copy. The theme's copy is
    // checked by its bytes just above.
    EXPECT_EQ(grid()->items()[last].filePath, added);
}

TEST_F(StaticIconsPageTest, AReplacedCellRedrawsTheFirstScreenOnlyFromCellZero) {
    struct Case {
        int cell;
        bool redrawn;
    };
    // The marker added in each round tells whether the canvas was redrawn: a redraw clears it.
    // Replacing cell 0 removes it, replacing cells 5 and 20 leaves it, and the first screen's own
    // top item is present either way.
    const Case cases[] = {{0, true}, {5, false}, {20, false}};
    showStaticTab(kVersionVexo80);
    for (const Case& c : cases) {
        preview()->addFixedPicture("marker", RECT{0, 0, 10, 10}, L"");
        const std::string name = sys::wideToUtf8(grid()->items()[c.cell].resourceName);
        const std::wstring chosen = icon(name, 192);
        CPictureViewCell* cell = showCell(c.cell);
        ASSERT_NE(cell, nullptr);
        backend->answerOpenFile({chosen});
        press(cell->replaceButton());
        EXPECT_EQ(contentsOf(g_currentTheme->getValue(kStaticIcons, name)), contentsOf(sys::wideToUtf8(chosen)))
            << c.cell;
        EXPECT_EQ(grid()->items()[c.cell].filePath, chosen) << c.cell;
        EXPECT_EQ(preview()->findItem("marker") == nullptr, c.redrawn) << c.cell;
        EXPECT_NE(preview()->findItem("systemIconItemTop"), nullptr) << c.cell;
    }
}

// A reload decodes and paints the first screen again only when a picture it shows changed, or
// when somebody else drew on the shared canvas since.
TEST_F(StaticIconsPageTest, AReloadRedrawsTheFirstScreenOnlyWhenWhatItShowsChanged) {
    showStaticTab(kVersionVexo80);
    const std::vector<std::string>& shown = page()->previewIcons();
    std::string onScreen;
    std::string gridOnly;
    for (const PictureItemInfo& item : firstSection()) {
        const std::string name = sys::wideToUtf8(item.resourceName);
        // Sorts each entry of the first section by whether the first screen draws it. The last
        // name of each kind wins; which one it is does not matter, but both kinds must exist for
        // the cases below to mean anything.
        const bool drawn = std::find(shown.begin(), shown.end(), name) != shown.end();
        (drawn ? onScreen : gridOnly) = name;
    }
    ASSERT_FALSE(onScreen.empty());
    ASSERT_FALSE(gridOnly.empty());
    // Written over in place: same path, another picture of another size.
    const auto rewrite = [this](const std::string& name) {
        // Copies straight into the theme's file, past the page's upload checks, which is why an
        // icon of 100 can be used here although a dropped one of that size is refused.
        std::filesystem::copy_file(sys::wideToUtf8(icon(name, 100)), g_currentTheme->getValue(kStaticIcons, name),
                                   std::filesystem::copy_options::overwrite_existing);
    };
    struct Case {
        const char* what;
        std::function<void()> change;
        bool redrawn;
    };
    const Case cases[] = {
        {"nothing changed", [] {}, false},
        {"an icon of the grid alone rewritten", [&] { rewrite(gridOnly); }, false},
        {"an icon of the first screen rewritten", [&] { rewrite(onScreen); }, true},
        {"another page drew on the canvas",
         [this] { preview()->addFixedPicture("marker", RECT{0, 0, 10, 10}, L""); }, true},
    };
    // Brings page and canvas to a settled state first; otherwise the case in which nothing changed
    // could measure a redraw left over from opening the theme.
    page()->reload();
    backend->pumpUntilIdle();
    for (const Case& c : cases) {
        c.change();
        // Read after the change, not before it: drawing the marker may alter the canvas by itself,
        // and only the effect of the reload is to be measured.
        const unsigned long long before = preview()->contentVersion();
        page()->reload();
        backend->pumpUntilIdle();
        EXPECT_EQ(preview()->contentVersion() != before, c.redrawn) << c.what;
        EXPECT_EQ(preview()->findItem("marker"), nullptr) << c.what;
        EXPECT_NE(preview()->findItem("systemIconItemTop"), nullptr) << c.what;
    }
}

TEST_F(StaticIconsPageTest, ARefusedReplaceWarnsAndKeepsTheIcon) {
    struct Case {
        const char* file;
        const char* contents;
        const wchar_t* key;
    };
    // Each case breaks one rule. Empty contents are replaced below by a valid PNG of 192, so
    // "a.PNG" is refused for its capital extension, whereas "garbled.png" has a proper name and
    // holds plain text.
    const Case cases[] = {
        {"a.PNG", "", L"kWarn_upload_pic_lower"},
        {"garbled.png", "no picture", L"KWarn_upload_JPGPNG"},
    };
    showStaticTab(kVersionVexo80);
    for (const Case& c : cases) {
        std::string bytes = c.contents;
        if (bytes.empty()) {
            auto bitmap = makeBitmap(192, 192, [](int, int) { return 0xFFFF0000u; });
            bytes = encodedBytes(*bitmap, L"image/png");
        }
        const std::wstring chosen = sys::utf8ToWide(writeProgramFile(std::string("in/") + c.file, bytes));
        const std::string name = sys::wideToUtf8(grid()->items()[1].resourceName);
        const std::string before = contentsOf(g_currentTheme->getValue(kStaticIcons, name));
        const std::wstring shown = grid()->items()[1].filePath;
        CPictureViewCell* cell = showCell(1);
        ASSERT_NE(cell, nullptr);
        warnings.clear();
        // Two modal steps are queued in the order they appear: first the file dialog's answer,
        // then the warning that refuses the chosen file.
        backend->answerOpenFile({chosen});
        expectWarning();
        press(cell->replaceButton());
        EXPECT_EQ(warnings, std::vector<std::wstring>{GetLanguageText(c.key)}) << c.file;
        EXPECT_EQ(contentsOf(g_currentTheme->getValue(kStaticIcons, name)), before) << c.file;
        EXPECT_EQ(grid()->items()[1].filePath, shown) << c.file;
    }
}

// The VEXO9.1 grid on a UI of the language: the optional icon last in the first section, the
// maker's later icons in the second (but for the one a Chinese UI keeps), the phone clone icon in
// the backup icon's place, every entry numbered by its place over both sections.
void expectVexo91Sections(StaticIconsPageTest& test, bool smartAssistantFirst) {
    const auto& first = test.firstSection();
    const auto& second = test.secondSection();
    ASSERT_FALSE(first.empty());
    EXPECT_EQ(sys::wideToUtf8(first.back().resourceName), ThemeResource::kOptionalStaticIcon);
    for (std::size_t i = 0; i < first.size(); ++i)
        EXPECT_EQ(first[i].index, static_cast<int>(i));
    // Numbering runs on across the sections: if the first held 30 entries, the second would start
    // at index 30.
    for (std::size_t i = 0; i < second.size(); ++i)
        EXPECT_EQ(second[i].index, static_cast<int>(first.size() + i)) << "numbered after the first section";
    // Gives the position in the first section, or -1 when the name is not there.
    const auto placeOf = [&first](const char* name) {
        for (std::size_t i = 0; i < first.size(); ++i)
            if (sys::wideToUtf8(first[i].resourceName) == name)
                return static_cast<int>(i);
        return -1;
    };
    EXPECT_EQ(placeOf("com.quelta.smartassistant.png") >= 0, smartAssistantFirst);
    // The two sizes describe the same set of later icons. An English interface lists seven in the
    // second section; a Chinese one moves the smart assistant to the first and leaves six.
    EXPECT_EQ(second.size(), smartAssistantFirst ? 6u : 7u);
    // Phone clone must stand directly before backup. If neither were in the section, 0 would be
    // compared with -1 and the check would fail.
    EXPECT_EQ(placeOf("com.quelta.phoneclone.png") + 1, placeOf("com.quelta.backup.png"));
}

TEST_F(StaticIconsPageTest, TheVexo91GridOnAChineseUiKeepsOneLaterIconInTheFirstSection) {
    showStaticTab(kVersionVexo91, 0);
    expectVexo91Sections(*this, true);
}

TEST_F(StaticIconsPageTest, TheVexo91GridOnAnEnglishUiPutsAllLaterIconsInTheSecondSection) {
    showStaticTab(kVersionVexo91, 1);
    expectVexo91Sections(*this, false);
}

// For a person to look at: the static tab of a VEXO9.1 theme in both languages.
TEST_F(StaticIconsPageTest, Vexo91StaticTabScreenshots) {
    hostPage();
    for (int language : {0, 1}) {
        showLanguage(language);
        openTheme(kVersionVexo91, language == 0);
        // The icon files are recoloured on disk, so the reload broadcast has to follow before the
        // picture is saved; without it the page could still show what it loaded earlier.
        giveIconsColours(programFolder());
        broadcast(kNotifyReloadDataMsg);
        choose(L"ResEditIconSystemStaticBtn");
        savePicture(hwnd, std::string("staticTab91") + (language == 0 ? "Chinese" : "English") + ".png");
        EXPECT_LAYOUT_CLEAN(pm().GetRoot());
    }
}

}  // namespace
}  // namespace zth::test
