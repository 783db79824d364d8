// The page fixture: the program folder of a test, its languages and theme, and the reset of the
// program's globals.
#include "support/pageFixture.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <regex>

#include "platform/duilib/containerUI.h"
#include "platform/duilib/dialogBuilder.h"
#include "platform/duilib/paintManagerUI.h"
#include "platform/sys/utf.h"
#include "ui/dialogBuilderCallbackEx.h"
#include "ui/languageTables.h"
#include "ui/shellState.h"
#include "support/buildFolders.h"

namespace fs = std::filesystem;

namespace zth::test {

// The folder is filled before it becomes the current and program folder, and both are switched
// before the language tables load, since those are read from the program folder.
void PageTest::SetUp() {
    ControlTest::SetUp();
    win::test::TestWindow::registerClass();
    const fs::path build(zth::test::ProgramFolder());
    // The skin is a real copy, so a test may write into it without touching the build's own.
    fs::copy(build / "skin", _folder / "skin", fs::copy_options::recursive);
    // Themes are made by copying a template, so the templates are only read: links to the
    // build's spare copying a thousand files for every test.
    for (const char* folder : {"default5.0", "default8.0", "default9.1"})
        fs::create_directory_symlink(build / folder, _folder / folder);
    _currentDir = std::make_unique<ScopedCurrentDir>(_folder.path());
    _programFolder = std::make_unique<ScopedProgramFolder>(_folder.path());
    useProgramFonts(pm());
    useLanguage(0);
}

// Picks the Font elements out of skin.xml by pattern instead of building the whole layout, so none
// of the main window's controls are created.
void PageTest::useProgramFonts(CPaintManagerUI& manager) const {
    std::ifstream in(fs::path(programFolder()) / "skin/ZRThemeDesign/skin.xml");
    const std::string layout((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::string fonts;
    // Matches self-closing elements only, up to the first closing bracket, and also across line
    // breaks.
    const std::regex font(R"(<Font\s[^>]*/>)");
    for (std::sregex_iterator match(layout.begin(), layout.end(), font), end; match != end; ++match)
        fonts += match->str();
    // A failed ASSERT returns from this function only; the caller goes on without the fonts.
    ASSERT_FALSE(fonts.empty()) << "skin.xml names no font";
    // A window layout of the fonts alone, built on the manager the way the main window's is.
    duilib::CDialogBuilder builder;
    // Only the root control is thrown away here; the fonts stay with the manager that the layout
    // was built on.
    delete builder.Create(sys::utf8ToWide("<Window>" + fonts + "<Control/></Window>").c_str(), nullptr, nullptr,
                          &manager);
}

void PageTest::TearDown() {
    ResetShellState();
    // The pointer is cleared after the delete because openTemplateTheme deletes whatever it still
    // holds.
    delete g_currentTheme;
    g_currentTheme = nullptr;
    InstallPageCreators({});
    SetLanguagePaintManager(nullptr);
    SetLanguageIndex(0);
    {
        // Nothing to read in an empty program folder: both tables end up empty.
        TempDir empty;
        // Declared after the empty folder, so it is destroyed first: the test's program folder is
        // back in force before the empty one goes, and the reset below then undoes the test's own.
        ScopedProgramFolder none(empty.path());
        LoadLanguageIni();
        LoadKeyIni();
    }
    duilib::CPaintManagerUI::SetResourcePath(L"");
    _programFolder.reset();
    _currentDir.reset();
    ControlTest::TearDown();
}

// A missing language file fails the test, while the result of loading the key map is not looked
// at.
void PageTest::useLanguage(int index) {
    SetLanguageIndex(index);
    EXPECT_TRUE(LoadLanguageIni()) << "language " << index;
    LoadKeyIni();
}

void PageTest::showLanguage(int index) {
    useLanguage(index);
    // The manager has to be set before the texts are applied, since it holds the controls to
    // relabel.
    SetLanguagePaintManager(&pm());
    ApplyLanguageTexts();
    backend->pumpUntilIdle();
}

std::vector<CControlUI*> PageTest::labelsBelow(CControlUI* root,
                                               const std::function<bool(const std::wstring& name)>& isLabel) {
    // FindControl takes a plain function and one data pointer, so the filter and the result list
    // travel together in this struct.
    struct Search {
        const std::function<bool(const std::wstring&)>& isLabel;
        std::vector<CControlUI*> found;
    } search{isLabel, {}};
    // The callback returns null even for a match, which keeps the search going through the whole
    // tree; returning the control would stop it at the first one.
    root->FindControl(
        [](CControlUI* control, duilib::LPVOID data) -> CControlUI* {
            auto* search = static_cast<Search*>(data);
            if (dynamic_cast<duilib::CContainerUI*>(control) == nullptr && search->isLabel(control->GetName().str()))
                search->found.push_back(control);
            return nullptr;
        },
        &search, duilib::UIFIND_ALL);
    return search.found;
}

// Chinese comes last, so the fixture is left in the language that SetUp loaded.
void PageTest::expectLabelsFollowLanguage(const std::vector<CControlUI*>& labels) {
    const auto isChinese = [](const std::wstring& text) {
        // One character in this range is enough, so a Chinese text may also hold Latin letters or
        // digits. A label of digits alone passes in English and fails in Chinese.
        return std::ranges::any_of(text, [](wchar_t c) { return c >= 0x4E00 && c <= 0x9FFF; });
    };
    for (int language : {1, 0}) {
        showLanguage(language);
        for (CControlUI* label : labels) {
            const std::wstring text = label->GetText().str();
            EXPECT_FALSE(text.empty()) << sys::wideToUtf8(label->GetName().str());
            EXPECT_EQ(isChinese(text), language == 0)
                << sys::wideToUtf8(label->GetName().str()) << ": " << sys::wideToUtf8(text);
        }
    }
}

ThemeResource* PageTest::openTemplateTheme(int version, bool small, bool chinese, const std::string& name) {
    // The old theme is destroyed before the new one is made, so pointers into it are invalid after
    // this call even when creation fails and the global ends up null.
    delete g_currentTheme;
    // release() hands ownership to the global, which the next call or TearDown deletes.
    g_currentTheme = ThemeResource::create(name, version, small, chinese, "").release();
    EXPECT_NE(g_currentTheme, nullptr) << "theme " << name << " of version " << version;
    return g_currentTheme;
}

CControlUI* PageTest::openLayout(LPCTSTR layout, int width, int height) {
    CDialogBuilderCallbackEx factory;
    factory.setOwner(&pm());
    duilib::CDialogBuilder builder;
    CControlUI* root = builder.Create(layout, nullptr, &factory, &pm());
    openWith(root, width, height);
    return root;
}

std::string PageTest::savePicture(HWND window, const std::string& fileName) {
    // The path is returned even when saving failed; the expectation records the failure without
    // ending the test.
    const std::string path = (fs::path(zth::test::ProgramFolder()).parent_path() / fileName).string();
    EXPECT_TRUE(backend->saveWindowPng(window, path)) << path;
    return path;
}

}  // namespace zth::test
