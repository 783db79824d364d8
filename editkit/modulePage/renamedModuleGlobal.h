// The module-global sub-pages whose layouts are the contacts ones renamed (messaging, notification
// panel): every control and layout name follows from the module's word, so each such module's
// sheet, seven passive colour pages and picture page are built from that word and the few ways in
// which the modules differ.
#pragma once

#include <deque>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "editkit/modulePage/colorSelectPage.h"
#include "editkit/modulePage/moduleGlobalPage.h"
#include "editkit/modulePage/moduleGlobalPicturePage.h"
#include "editkit/modulePage/pictureSelectPage.h"

// What one renamed module-global sub-page is made of.
struct RenamedModuleGlobal {
    // The module's node and the lower-case word of its names ("mms").
    const char* module;
    // The word of its control names ("Mms").
    const wchar_t* word;
    // The word in its selection layouts' file names ("mms", "Systemui").
    const wchar_t* pageFileWord;
    // A click on a control of one of these names reads the theme's values anew.
    std::span<const wchar_t* const> reloadButtons;
    // Colour page D shows its first row for VEXO8.0 themes; other versions keep the layout's.
    bool dFirstRowShownOnVexo80;
    PicturePlaceholderStyle placeholders;
    // As ModuleGlobalSheet::firstItemBeforeVersionRule.
    bool firstItemBeforeVersionRule;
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
        : CModuleGlobalPicturePage(manager, Tables().pictureSheet()) {}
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
