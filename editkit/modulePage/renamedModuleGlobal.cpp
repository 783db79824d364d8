// The renamed module-global tables, built from the module's words.
#include "editkit/modulePage/renamedModuleGlobal.h"

#include "editkit/modulePage/moduleGlobalTables.h"
#include "model/utils/textUtils.h"

namespace {

using enum LineChange;

// The controls of colour page C's lines 1 and 8 that VEXO5.0 lacks.
constexpr const wchar_t* kCLineOne[] = {L"1_label_2", L"1_btn_2", L"1_label_3", L"1_btn_3"};
constexpr const wchar_t* kCLineEight[] = {L"8_label_2", L"8_btn_2", L"8_label_3", L"8_btn_3"};
// Rows count from 0, so page D's {0} is its first row.
constexpr int kCRows[] = {5};
constexpr int kDRows[] = {0};
constexpr int kGRows[] = {3};
// Item X shows selection tab 0 (A), 2 (B) ... 7 (G); tab 1 is item A's pictures.
constexpr int kItems[] = {0, 2, 3, 4, 5, 6, 7};
// Indexed by page number, 0 for A to 6 for G, so page 2 is C throughout the constructor.
constexpr wchar_t kLetters[] = L"ABCDEFG";
constexpr int kCellHeight = 140;

}  // namespace

// With the words "Mms", "mms" and "mms" the stem is "MmsGlobalModule" and the picture container
// "ResEditMmsGlobalModule_SelectItem_A_Picture_AppListLayout". Spellings such as "modulegoble" and
// "globle" are part of the names being looked up, so correcting them here alone would break the
// match.
ModuleGlobalNames ModuleGlobalNames::renamed(const std::wstring& word, const std::wstring& lowerWord,
                                             const std::wstring& pageFileWord) {
    const std::wstring stem = word + L"GlobalModule";
    // Designated initializers must follow the order in which the struct declares its fields.
    return {
        .lists = stem,
        .screen = stem,
        .selectionTab = L"ResEdit" + stem,
        .layoutFile = L"res_edit_" + lowerWord + L"_modulegoble_page.xml",
        .pageFiles = L"res_edit_" + pageFileWord + L"_moduleglobal_",
        .pictureLayout = L"ResEdit" + stem + L"_SelectItem_A_Picture_AppListLayout",
        .word = word,
        .lowerWord = lowerWord,
        .cBackground = lowerWord + L"_globle_c_blackbg",
    };
}

// A deque leaves its elements in place when it grows at the end, so the pointers given out earlier
// stay valid. A vector could move its strings, and with them the characters of short ones stored
// inside the string object.
const wchar_t* RenamedModuleGlobalTables::hold(std::wstring text) {
    return _texts.emplace_back(std::move(text)).c_str();
}

// Builds from the bottom up: names, then rules, then the sheets that point to them. Each vector
// must be complete before a span of it is taken, as a later push could move its storage. The words
// in `names` are copied, but the module's node name, pictures and default nodes are only referred
// to and must outlive the tables.
RenamedModuleGlobalTables::RenamedModuleGlobalTables(const RenamedModuleGlobal& module,
                                                     std::span<const SelectionPageMaker> pages)
    : _buttonPrefix("list" + WstringToUtf8(module.names.lists) + "_selectItem"),
      _placeholders(module.placeholders),
      _sharingModules(module.sharingModules) {
    const ModuleGlobalNames& names = module.names;
    const std::wstring list = L"list" + names.lists + L"_selectItem";

    for (const wchar_t* row : {L"2", L"3"})
        _aLines.push_back(hold(L"listelement_" + names.lists + L"_selectItemA_" + row));
    // For "Mms", "1_btn_2" becomes "listMmsGlobalModule_selectItemC_element_line_1_btn_2".
    const auto cLine = [&](const wchar_t* control) { return hold(list + L"C_element_line_" + control); };
    if (module.cRule != CPageVersionRule::rowFive)
        for (std::span<const wchar_t* const> line : {std::span(kCLineOne), std::span(kCLineEight)})
            for (const wchar_t* control : line)
                _cControls.push_back(cLine(control));
    if (module.cRule != CPageVersionRule::linesOneAndEight) {
        _cControls.push_back(hold(names.cBackground));
        if (module.cRule == CPageVersionRule::linesOneEightAndFive)
            _cControls.push_back(cLine(L"5_label_1"));
        for (const wchar_t* control : {L"5_label_2", L"5_btn_2"})
            _cControls.push_back(cLine(control));
    }
    using Names = std::span<const wchar_t* const>;
    // The four changes go by theme version: the first is for VEXO5.0, the second for VEXO8.0, the
    // last two for later ones. Here the lines are hidden, then shown, then left alone.
    _aRule = VersionLineRule{{}, Names(_aLines), {hide, show, keep, keep}};
    _cRule = module.cRule == CPageVersionRule::rowFive
                 ? VersionLineRule{kCRows, Names(_cControls), {hide, show, show, show}}
                 : VersionLineRule{{}, Names(_cControls), {hide, show, keep, keep}};
    // Only ever shown: for other versions the row keeps what the layout gave it.
    _dRule = VersionLineRule{kDRows, {}, {keep, show, keep, keep}};
    _gRule = VersionLineRule{kGRows, {}, {hide, show, show, show}};

    // Pages A to G: C takes no width margin and the height cap.
    for (int page = 0; page < 7; ++page) {
        const wchar_t letter = kLetters[page];
        // Pages B, E and F have no rule, nor has D unless the module asks for it. The sheets keep
        // the addresses of these members, which is one reason why the tables cannot be copied.
        const VersionLineRule* rule = page == 0                                    ? &_aRule
                                      : page == 2                                  ? &_cRule
                                      : page == 3 && module.dFirstRowShownOnVexo80 ? &_dRule
                                      : page == 6                                  ? &_gRule
                                                                                   : nullptr;
        // For C this is 'C' - 'A' + 'a', or 'c'. The sum is an int, hence the cast back.
        const std::wstring fileLetter(1, static_cast<wchar_t>(letter - L'A' + L'a'));
        // Page 2 of "Mms" gets "res_edit_mms_moduleglobal_selectItem_c_color_page.xml" and
        // "listMmsGlobalModule_selectItemC_color", margin 0 and the height cap, and no top padding
        // with the default "EFG".
        _colorSheets.push_back({
            .layoutFile = hold(names.pageFiles + L"selectItem_" + fileLetter + L"_color_page.xml"),
            .listName = hold(list + letter + L"_color"),
            .widthMargin = page == 2 ? 0 : 20,
            .topPadding = module.topPaddedPages.find(letter) != std::wstring_view::npos,
            .heightCap = page == 2,
            .versionRule = rule,
            .versionRuleOnEveryNotice = page == 0 && module.aRuleOnEveryNotice,
        });
    }

    const std::span<const PictureEntry> pictures = module.pictures.empty() ? ModuleGlobalPictures() : module.pictures;
    // The only list, added before the picture sheet takes its span of the vector. The page reads
    // and writes its pictures under this node.
    _pictureLists.push_back({{module.module, "commonSetting", "image"}, pictures});
    _pictureSheet.emplace(PictureSelectPageSheet{
        .layoutFile = hold(names.pageFiles + L"selectItem_a_picture_page.xml"),
        .layoutControl = hold(names.pictureLayout),
        .cellPrefix = hold(L"ResEdit" + names.screen + L"AppList"),
        .lists = _pictureLists,
        .placeholders = &_placeholders,
        .placeholdersShown = true,
        .cellHeight = kCellHeight,
        .notifyClicks = false,
        .loadNeedsTheme = false,
        .reload = PictureReload::resetNinePatchLabelsThenTooltips,
        .narrowLayout = module.narrowLayout,
        .defaultsModule = module.defaultsModule,
        .defaultNodes = module.defaultNodes,
        .missingShowsMark = module.missingShowsMark,
    });

    const std::wstring item = L"Res" + names.screen + L"PreviewSelectItem";
    for (int page = 0; page < 7; ++page)
        _itemLabels.push_back(hold(item + kLetters[page] + L"_name"));
    const std::wstring button = L"Res" + names.screen + L"SelectedItem";
    _buttons.push_back({hold(button + L"AColorBtn"), 0});
    _buttons.push_back({hold(button + L"APictureBtn"), 1});
    // The picture page sits at tab 1, so from B on the tab is one more than the page number: B is
    // 2 and G is 7, as in `kItems`.
    for (int page = 1; page < 7; ++page)
        _buttons.push_back({hold(button + kLetters[page] + L"ColorBtn"), page + 1});

    // The sub-page runs its own reload and fills its own picture page; the module page sets the
    // items' example pictures.
    _screen.emplace(ScreenPageSheet{
        hold(names.layoutFile),
        hold(L"Res" + names.screen + L"SelectItem_Tab"),
        hold(names.selectionTab),
        hold(L"ResEdit" + names.screen + L"PreviewPic"),
        hold(item),
        kItems,
        _itemLabels,
        pages,
        _buttons,
        {},
        ScreenReloadOrder::versionTooltipsSelect,
        nullptr,
        module.markColourButtonFirst,
    });

    // The list's strings are temporaries that last until the loop ends; hold keeps its own text of
    // each.
    for (const std::wstring& control : {item + L"F", item + L"F_name", L"gobleSetting" + names.word + L"Cbtn8_2andText",
                                        L"gobleSetting" + names.word + L"Cbtn8_3andText",
                                        L"listelement_gloabalsetting" + names.lowerWord + L"_selectItemG_1",
                                        L"listelement_gloabalsetting" + names.lowerWord + L"_selectItemG_3"})
        _laterVersionControls.push_back(hold(control));
    if (module.cRule == CPageVersionRule::rowFive)
        for (const wchar_t* control : kCLineOne)
            _laterVersionControls.push_back(cLine(control));
    // No underscore follows "listelement" in these names, unlike those in `_aLines`:
    // "listelementMmsGlobalModule_selectItemA_color_5".
    for (const wchar_t* row : {L"5", L"6"})
        _vexo50Controls.push_back(hold(L"listelement" + names.lists + L"_selectItemA_color_" + row));

    // Comes last, as it reads `*_screen` and both control lists. `_buttonPrefix` must not change
    // from here on, or the pointer taken from it could dangle.
    _sheet.emplace(ModuleGlobalSheet{*_screen, module.module, _buttonPrefix.c_str(), module.reloadButtons,
                                     _laterVersionControls, _vexo50Controls, module.firstItemBeforeVersionRule,
                                     module.reloadValuesOnDataReload, module.warnRefusedColour});
}
