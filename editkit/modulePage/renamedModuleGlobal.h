// The module-global sub-pages whose selection layouts are the contacts ones renamed by the build
// (messaging, notification panel, launcher, global settings): every control and layout name follows
// from a few words of the module, so each such module's sheet, seven passive colour pages and
// picture page are built from those words and the few ways in which the modules differ.
#pragma once

#include <deque>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "editkit/modulePage/colorSelectPage.h"
#include "editkit/modulePage/moduleGlobalPage.h"
#include "editkit/modulePage/moduleGlobalPicturePage.h"
#include "editkit/modulePage/pictureSelectPage.h"

// The words that a module-global sub-page's names are made of.
struct ModuleGlobalNames {
    // The word of the selection lists: "list" + it + "_selectItemA_color" ("MmsGlobalModule").
    std::wstring lists;
    // The word of the sub-page's items and tabs: "Res" + it + "PreviewSelectItemA" ("MmsGlobalModule").
    std::wstring screen;
    // The sub-page's selection tab ("ResEditMmsGlobalModule").
    std::wstring selectionTab;
    // The sub-page's layout file ("res_edit_mms_modulegoble_page.xml").
    std::wstring layoutFile;
    // What the selection layouts' file names start with ("res_edit_mms_moduleglobal_").
    std::wstring pageFiles;
    // The picture page's container of the grid.
    std::wstring pictureLayout;
    // The word in the names of colour page C's two lines that VEXO5.0 lacks,
    // "gobleSetting" + it + "Cbtn8_2andText" ("Mms"), and of colour page G's,
    // "listelement_gloabalsetting" + `lowerWord` + "_selectItemG_1" ("mms").
    std::wstring word;
    std::wstring lowerWord;
    // Colour page C's black background.
    std::wstring cBackground;

    // The names of a module whose layouts, sub-page included, are the contacts ones with
    // "Contacts" and "contacts" renamed to `word` and `lowerWord`; `pageFileWord` is the word in the
    // selection layouts' file names.
    static ModuleGlobalNames renamed(const std::wstring& word, const std::wstring& lowerWord,
                                     const std::wstring& pageFileWord);
};

// What colour page C's version rule takes.
enum class CPageVersionRule {
    // The controls of its lines 1 and 8, its black background and line 5: hidden on VEXO5.0, shown
    // on VEXO8.0.
    linesOneEightAndFive,
    // The controls of its lines 1 and 8 alone.
    linesOneAndEight,
    // Row 5 with its black background and line 5 controls, hidden on VEXO5.0 and shown on every
    // later version; the controls of line 1 follow the sub-page's version rule.
    rowFive,
};

// What one renamed module-global sub-page is made of.
struct RenamedModuleGlobal {
    // The module's node ("mms").
    const char* module;
    ModuleGlobalNames names;
    // A click on a control of one of these names reads the theme's values anew.
    std::span<const wchar_t* const> reloadButtons;
    PicturePlaceholderStyle placeholders;
    // As ModuleGlobalSheet::firstItemBeforeVersionRule.
    bool firstItemBeforeVersionRule;

    // Colour page D shows its first row for VEXO8.0 themes; other versions keep the layout's.
    bool dFirstRowShownOnVexo80 = false;
    CPageVersionRule cRule = CPageVersionRule::linesOneEightAndFive;
    // The colour pages, by letter, that take the top padding on narrow screens.
    std::wstring_view topPaddedPages = L"EFG";
    // As ColorSelectPageSheet::versionRuleOnEveryNotice, for colour page A.
    bool aRuleOnEveryNotice = false;
    // As ScreenPageSheet::markColourButtonFirst.
    bool markColourButtonFirst = false;
    // As ModuleGlobalSheet::reloadValuesOnDataReload and warnRefusedColour.
    bool reloadValuesOnDataReload = false;
    bool warnRefusedColour = false;
    // The picture page's pictures (empty: the 17 common ones), and as PictureSelectPageSheet's
    // fields of those names.
    std::span<const PictureEntry> pictures = {};
    const char* defaultsModule = nullptr;
    std::span<const PictureDefaultNode> defaultNodes = {};
    bool narrowLayout = true;
    bool missingShowsMark = false;
    // As CModuleGlobalPicturePage's sharing modules.
    std::span<const char* const> sharingModules = {};
};

class RenamedModuleGlobalTables {
public:
    // `pages` in selection-tab order: colour page A, the picture page, colour pages B to G.
    RenamedModuleGlobalTables(const RenamedModuleGlobal& module, std::span<const SelectionPageMaker> pages);
    RenamedModuleGlobalTables(const RenamedModuleGlobalTables&) = delete;
    RenamedModuleGlobalTables& operator=(const RenamedModuleGlobalTables&) = delete;

    const ModuleGlobalSheet& sheet() const { return *_sheet; }
    // Page 0 (A) to 6 (G).
    const ColorSelectPageSheet& colorSheet(int page) const { return _colorSheets.at(page); }
    const PictureSelectPageSheet& pictureSheet() const { return *_pictureSheet; }
    std::span<const char* const> sharingModules() const { return _sharingModules; }

private:
    // The text kept for as long as the tables live.
    const wchar_t* hold(std::wstring text);

    std::deque<std::wstring> _texts;
    std::string _buttonPrefix;
    std::vector<const wchar_t*> _aLines;
    std::vector<const wchar_t*> _cControls;
    std::vector<const wchar_t*> _itemLabels;
    std::vector<ScreenSelectButton> _buttons;
    std::vector<const wchar_t*> _laterVersionControls;
    std::vector<const wchar_t*> _vexo50Controls;
    VersionLineRule _aRule;
    VersionLineRule _cRule;
    VersionLineRule _dRule;
    VersionLineRule _gRule;
    std::vector<ColorSelectPageSheet> _colorSheets;
    PicturePlaceholderStyle _placeholders;
    std::vector<PictureList> _pictureLists;
    std::span<const char* const> _sharingModules;
    std::optional<PictureSelectPageSheet> _pictureSheet;
    std::optional<ScreenPageSheet> _screen;
    std::optional<ModuleGlobalSheet> _sheet;
};

// The selection pages of such a module, on the tables that `Tables` returns.
template <const RenamedModuleGlobalTables& (*Tables)(), int Page>
class RenamedModuleGlobalColorPage final : public CColorSelectPage {
public:
    explicit RenamedModuleGlobalColorPage(CPaintManagerUI* manager)
        : CColorSelectPage(manager, Tables().colorSheet(Page)) {}
};

template <const RenamedModuleGlobalTables& (*Tables)()>
class RenamedModuleGlobalPicturePage final : public CModuleGlobalPicturePage {
public:
    explicit RenamedModuleGlobalPicturePage(CPaintManagerUI* manager)
        : CModuleGlobalPicturePage(manager, Tables().pictureSheet(), Tables().sharingModules()) {}
};

template <class Page>
CControlUI* MakeRenamedModuleGlobalPage(CPaintManagerUI* manager) {
    return new Page(manager);
}

// The eight selection pages in selection-tab order, for the tables' constructor.
template <const RenamedModuleGlobalTables& (*Tables)()>
constexpr SelectionPageMaker kRenamedModuleGlobalPages[] = {
    MakeRenamedModuleGlobalPage<RenamedModuleGlobalColorPage<Tables, 0>>,
    MakeRenamedModuleGlobalPage<RenamedModuleGlobalPicturePage<Tables>>,
    MakeRenamedModuleGlobalPage<RenamedModuleGlobalColorPage<Tables, 1>>,
    MakeRenamedModuleGlobalPage<RenamedModuleGlobalColorPage<Tables, 2>>,
    MakeRenamedModuleGlobalPage<RenamedModuleGlobalColorPage<Tables, 3>>,
    MakeRenamedModuleGlobalPage<RenamedModuleGlobalColorPage<Tables, 4>>,
    MakeRenamedModuleGlobalPage<RenamedModuleGlobalColorPage<Tables, 5>>,
    MakeRenamedModuleGlobalPage<RenamedModuleGlobalColorPage<Tables, 6>>,
};
