// The fixture of the tests of pages and of everything else above the control library that needs
// the program around it: the window system on the headless backend with the test windows of
// support/controlFixture.h and headlessFixture.h, a program folder of its own (which is also the
// current directory) with the build's skin and theme templates, the language tables, an open
// theme made from a template, and the program's globals put back afterwards. A page test checks
// the page's layout with EXPECT_LAYOUT_CLEAN(root) (support/layoutCheck.h).
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "model/theme/themeResource.h"
#include "support/controlFixture.h"
#include "support/headlessFixture.h"
#include "support/layoutCheck.h"
#include "support/tempDir.h"
#include "ui/duiNames.h"

namespace zth::test {

// A theme folder's name that is no UTF-8: the file system keeps it as bytes, and every path the
// pages make from it must still name the theme's files.
inline const std::string kNonUtf8ThemeName = "t\xFF\xFE";

// Each test starts with the Chinese texts loaded, no theme open and no page table installed.
// Whatever a test changes of the program's global state is undone in TearDown: the open theme,
// the page table, the language tables and their paint manager, the resource path, the shell's
// globals, the program folder and the current directory.
class PageTest : public duilib::test::ControlTest {
protected:
    void SetUp() override;
    void TearDown() override;

    // The test's program folder, ending with '/': a copy of the build's skin/, links to its
    // templates default5.0/, default8.0/ and default9.1/ (to be read, never written), and res/
    // for the themes.
    const std::string& programFolder() const { return _folder.path(); }
    // Writes a file below the program folder (making its folders) and returns its full path.
    std::string writeProgramFile(const std::string& relative, const std::string& contents) const {
        return _folder.write(relative, contents);
    }

    // Gives the paint manager the fonts of the main window's layout (skin.xml), which every page
    // of the main window draws with; the fixture window has them from the start.
    void useProgramFonts(CPaintManagerUI& manager) const;

    // Loads the language table (0 Chinese, 1 English) and the key map of the program folder's
    // skin; a failed test when there is no language file.
    void useLanguage(int index);
    // Loads the language and relabels the fixture window's controls through the key map, as the
    // main window does when the language changes.
    void showLanguage(int index);

    // The controls below `root` (other than containers) whose names `isLabel` takes, in tree order.
    static std::vector<CControlUI*> labelsBelow(CControlUI* root,
                                                const std::function<bool(const std::wstring& name)>& isLabel);
    // Shows English, then Chinese, and checks that every label has a text, with Chinese characters
    // in Chinese only.
    void expectLabelsFollowLanguage(const std::vector<CControlUI*>& labels);

    // Makes the theme `name` under res/ of the program folder from the template of the version
    // (kVersionVexo50, kVersionVexo80 or kVersionVexo91) and makes it the open theme, in place of
    // the one open before. Null, and a failed test, when it cannot be made.
    ThemeResource* openTemplateTheme(int version, bool small = false, bool chinese = true,
                                     const std::string& name = "t");

    // Builds the layout (a file of the skin folder, or XML text) through the control factory
    // owned by the fixture window's paint manager, as the main window builds its own, and opens
    // that window with it, the recorder listening. The root; null when nothing was built. Once
    // per test.
    CControlUI* openLayout(LPCTSTR layout, int width, int height);

    // Saves the window as a PNG picture in the build folder, beside the test programs, for a
    // person to look at. Its path; a failed test when it cannot be written.
    std::string savePicture(HWND window, const std::string& fileName);

    // Messages of one kind that windows of the test window class wrote into `journal`, in order.
    std::vector<win::test::JournalEntry> entries(UINT message) const { return win::test::entriesOf(journal, message); }

    // What the windows of the test window class (win::test::TestWindow, registered) receive.
    win::test::Journal journal;

private:
    TempDir _folder;
    std::unique_ptr<ScopedCurrentDir> _currentDir;
    std::unique_ptr<ScopedProgramFolder> _programFolder;
};

}  // namespace zth::test
