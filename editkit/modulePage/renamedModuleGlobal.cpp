// The renamed module-global tables, built from the module's word.
#include "editkit/modulePage/renamedModuleGlobal.h"

#include "editkit/modulePage/moduleGlobalTables.h"
#include "model/utils/textUtils.h"

namespace {

using enum LineChange;

constexpr int kDRows[] = {0};
constexpr int kGRows[] = {3};
// Item X shows selection tab 0 (A), 2 (B) ... 7 (G); tab 1 is item A's pictures.
constexpr int kItems[] = {0, 2, 3, 4, 5, 6, 7};
constexpr wchar_t kLetters[] = L"ABCDEFG";
constexpr int kCellHeight = 140;

}  // namespace

const wchar_t* RenamedModuleGlobalTables::hold(std::wstring text) {
    return _texts.emplace_back(std::move(text)).c_str();
}

RenamedModuleGlobalTables::RenamedModuleGlobalTables(const RenamedModuleGlobal& module,
                                                     std::span<const SelectionPageMaker> pages)
    : _buttonPrefix("list" + WstringToUtf8(module.word) + "GlobalModule_selectItem"),
      _placeholders(module.placeholders) {
    const std::wstring word = module.word;
    const std::wstring lower = Utf8ToWstring(module.module);
    const std::wstring list = L"list" + word + L"GlobalModule_selectItem";

    for (const wchar_t* row : {L"2", L"3"})
        _aLines.push_back(hold(L"listelement_" + word + L"GlobalModule_selectItemA_" + row));
    for (const wchar_t* control : {L"1_label_2", L"1_btn_2", L"1_label_3", L"1_btn_3", L"8_label_2", L"8_btn_2",
                                   L"8_label_3", L"8_btn_3"})
        _cControls.push_back(hold(list + L"C_element_line_" + control));
    _cControls.push_back(hold(lower + L"_globle_c_blackbg"));
    for (const wchar_t* control : {L"5_label_1", L"5_label_2", L"5_btn_2"})
        _cControls.push_back(hold(list + L"C_element_line_" + control));
    using Names = std::span<const wchar_t* const>;
    _aRule = VersionLineRule{{}, Names(_aLines), {hide, show, keep, keep}};
    _cRule = VersionLineRule{{}, Names(_cControls), {hide, show, keep, keep}};
    // Only ever shown: for other versions the row keeps what the layout gave it.
    _dRule = VersionLineRule{kDRows, {}, {keep, show, keep, keep}};
    _gRule = VersionLineRule{kGRows, {}, {hide, show, show, show}};

    // Pages A to G: C takes the 520 rule and the height cap, E to G the top padding.
    for (int page = 0; page < 7; ++page) {
        const wchar_t letter = kLetters[page];
        const VersionLineRule* rule = page == 0                                    ? &_aRule
                                      : page == 2                                  ? &_cRule
                                      : page == 3 && module.dFirstRowShownOnVexo80 ? &_dRule
                                      : page == 6                                  ? &_gRule
                                                                                   : nullptr;
        const std::wstring fileLetter(1, static_cast<wchar_t>(letter - L'A' + L'a'));
        _colorSheets.push_back({hold(L"res_edit_" + std::wstring(module.pageFileWord) + L"_moduleglobal_selectItem_" +
                                     fileLetter + L"_color_page.xml"),
                                hold(list + letter + L"_color"), page == 2 ? 0 : 20, page >= 4, page == 2, rule});
    }

    _pictureLists.push_back({{module.module, "commonSetting", "image"}, ModuleGlobalPictures()});
    _pictureSheet.emplace(PictureSelectPageSheet{
        .layoutFile =
            hold(L"res_edit_" + std::wstring(module.pageFileWord) + L"_moduleglobal_selectItem_a_picture_page.xml"),
        .layoutControl = hold(L"ResEdit" + word + L"GlobalModule_SelectItem_A_Picture_AppListLayout"),
        .cellPrefix = hold(L"ResEdit" + word + L"GlobalModuleAppList"),
        .lists = _pictureLists,
        .placeholders = &_placeholders,
        .placeholdersShown = true,
        .cellHeight = kCellHeight,
        .notifyClicks = false,
        .loadNeedsTheme = false,
        .reload = PictureReload::resetNinePatchLabelsThenTooltips,
        // These modules' templates hold no common pictures of their own.
        .defaultsModule = "contacts",
    });

    const std::wstring item = L"Res" + word + L"GlobalModulePreviewSelectItem";
    for (int page = 0; page < 7; ++page)
        _itemLabels.push_back(hold(item + kLetters[page] + L"_name"));
    _buttons.push_back({hold(L"Res" + word + L"GlobalModuleSelectedItemAColorBtn"), 0});
    _buttons.push_back({hold(L"Res" + word + L"GlobalModuleSelectedItemAPictureBtn"), 1});
    for (int page = 1; page < 7; ++page)
        _buttons.push_back(
            {hold(L"Res" + word + L"GlobalModuleSelectedItem" + kLetters[page] + L"ColorBtn"), page + 1});

    // The sub-page runs its own reload and fills its own picture page; the module page sets the
    // items' example pictures.
    _screen.emplace(ScreenPageSheet{
        hold(L"res_edit_" + lower + L"_modulegoble_page.xml"),
        hold(L"Res" + word + L"GlobalModuleSelectItem_Tab"),
        hold(L"ResEdit" + word + L"GlobalModule"),
        hold(L"ResEdit" + word + L"GlobalModulePreviewPic"),
        hold(item),
        kItems,
        _itemLabels,
        pages,
        _buttons,
        {},
        ScreenReloadOrder::versionTooltipsSelect,
        nullptr,
    });

    for (const std::wstring& control :
         {item + L"F", item + L"F_name", L"gobleSetting" + word + L"Cbtn8_2andText",
          L"gobleSetting" + word + L"Cbtn8_3andText", L"listelement_gloabalsetting" + lower + L"_selectItemG_1",
          L"listelement_gloabalsetting" + lower + L"_selectItemG_3"})
        _laterVersionControls.push_back(hold(control));
    for (const wchar_t* row : {L"5", L"6"})
        _vexo50Controls.push_back(hold(L"listelement" + word + L"GlobalModule_selectItemA_color_" + row));

    _sheet.emplace(ModuleGlobalSheet{*_screen, module.module, _buttonPrefix.c_str(), module.reloadButtons,
                                     _laterVersionControls, _vexo50Controls, module.firstItemBeforeVersionRule});
}
