// Building a colour row, fitting its name, showing a colour and writing one into the theme.
#include "editkit/colours/colorItem.h"

#include "editkit/colours/colorEditRules.h"
#include "model/theme/themeResource.h"
#include "model/utils/pathUtils.h"
#include "platform/duilib/buttonUI.h"
#include "platform/duilib/editUI.h"
#include "platform/duilib/labelUI.h"
#include "platform/duilib/optionUI.h"
#include "platform/duilib/renderEngine.h"
#include "platform/sys/utf.h"
#include "platform/win/screen.h"
#include "ui/colorHelpers.h"
#include "ui/languageTables.h"
#include "ui/linesAndBoxes.h"

namespace {

// Builds the controls of a colour row once, then binds them to a theme entry and moves colours
// between the entry, the fields and the theme. The constructor only lays out controls; fill gives
// them a key, a path, names and a first colour, and must run before writeValue has anywhere to
// write. Texts for the fields come from ShowColorFields, whether they are shown or only asked for.
// Key and path together also decide whether the row is the shadow row, which has a switch and a
// second place to write to.
constexpr int kDefaultWidth = 250;
constexpr int kDefaultHeight = 68;
constexpr int kNarrowScreen = 1280;
constexpr int kNarrowLine = 230;
constexpr int kWideLine = 250;
// What the help button and the gaps around the name take of a line.
constexpr int kNameReserve = 51;
// Added to the name label's width whether the name fits or is cut.
constexpr int kNameMargin = 20;
// Taken off the spacer only when the spacer is at least this wide, so its width cannot go
// negative.
constexpr int kSpacerTrim = 12;
constexpr DWORD kSwatchBorder = 0xFF000000;
constexpr DWORD kGreyed = 0xFFF0F0F0;
constexpr DWORD kGreyedText = 0xF0F0F0;
constexpr DWORD kEditBorder = 0xF0F0F0;
constexpr DWORD kSeparator = 0xFFF0F0F0;
// The "%" after the alpha percentage, wide enough for the sign at any scale, and the gap after it:
// together as wide as the row always gave them.
constexpr int kPercentWidth = 14;
constexpr int kPercentGap = 6;

// The first two are the path and the third the key by which isShadowRow knows its row; they also
// form the paths read and written for it, so a change here moves the stored values too.
const char* const kShadowModule = "launcher";
const char* const kShadowPreview = "folder";
const char* const kShadowKey = "text shadow";
const char* const kShadowSwitchKey = "shadow switch";
const char* const kShadowColorResource = "folder_app_text_shadowColor";

CLabelUI* fixedLabel(const wchar_t* text, int width, int height, UINT style) {
    auto* label = new CLabelUI;
    label->SetText(text);
    label->SetFixedWidth(width);
    label->SetFixedHeight(height);
    label->SetTextStyle(style);
    return label;
}

CEditUI* fixedEdit(int width, UINT style) {
    auto* edit = new CEditUI;
    edit->SetFixedWidth(width);
    edit->SetFixedHeight(20);
    edit->SetTextStyle(style);
    edit->SetBorderSize(1);
    edit->SetBorderColor(kEditBorder);
    return edit;
}

std::wstring wide(const std::string& text) { return zth::sys::utf8ToWide(text); }

}  // namespace

// With prefix "launcher|folder", key "text shadow" and role "button" the name is
// "launcher|folder|text shadow|color|button". Code that looks controls up by name depends on this
// exact form.
std::wstring CColorItem::controlName(const std::wstring& prefix, const std::wstring& key, const std::wstring& role) {
    return prefix + L"|" + key + L"|color|" + role;
}

// Each control is added to a box and the box to the row; the members are plain pointers kept for
// later use, and the destructor frees nothing itself.
CColorItem::CColorItem(int width, int height, int index, CPaintManagerUI* manager)
    : _constructedIndex(index), _manager(manager) {
    // The defaults are settled first because the row and its inner box both take these sizes.
    width = width == 0 ? kDefaultWidth : width;
    height = height == 0 ? kDefaultHeight : height;
    SetFixedWidth(width);
    SetFixedHeight(height);

    auto* box = new ZVerticalBox;
    box->SetFixedWidth(width);
    box->SetFixedHeight(height);

    auto* first = new ZHorizontalBox;
    _nameLabel = new CLabelUI;
    _nameLabel->SetTextStyle(DT_SINGLELINE | DT_VCENTER | DT_END_ELLIPSIS);
    first->Add(_nameLabel);
    _helpButton = new CButtonUI;
    _helpButton->SetFixedWidth(16);
    _helpButton->SetFixedHeight(16);
    _helpButton->SetBkImage((GetModuleDirectory() + L"skin/ZRThemeDesign/msgh.png").c_str());
    _helpButton->SetPadding(RECT{0, 8, 0, 0});
    first->Add(_helpButton);
    _spacer = new CLabelUI;
    first->Add(_spacer);
    _shadowCheckBox = new CCheckBoxUI;
    _shadowCheckBox->SetFixedWidth(15);
    _shadowCheckBox->SetFixedHeight(15);
    _shadowCheckBox->SetNormalImage(L"file='png\\ryx.png'");
    _shadowCheckBox->SetSelectedImage(L"file='png\\ryx-x.png'");
    _shadowCheckBox->SetPadding(RECT{0, 8, 0, 0});
    // Stays hidden until fill finds that the row is the shadow row.
    _shadowCheckBox->SetVisible(false);
    first->Add(_shadowCheckBox);
    box->Add(first);

    auto* second = new ZHorizontalBox;
    second->SetFixedHeight(20);
    _swatch = new CButtonUI;
    _swatch->SetFixedWidth(20);
    _swatch->SetFixedHeight(20);
    _swatch->SetBorderSize(1);
    _swatch->SetBorderColor(kSwatchBorder);
    second->Add(_swatch);
    // This stretch and the one after the alpha field share the spare width, which keeps the fields
    // together between the swatch and the right edge.
    second->addStretch();
    _hashLabel = fixedLabel(L"#", 14, 20, DT_SINGLELINE | DT_VCENTER);
    _hashLabel->SetFont(1);
    second->Add(_hashLabel);
    _colorEdit = fixedEdit(60, DT_SINGLELINE | DT_VCENTER);
    second->Add(_colorEdit);
    _alphaLabel = fixedLabel(GetLanguageText(L"alpha_color").c_str(), 72, 20, DT_SINGLELINE | DT_VCENTER | DT_CENTER);
    _alphaLabel->SetFont(1);
    second->Add(_alphaLabel);
    _percentEdit = fixedEdit(28, DT_SINGLELINE | DT_VCENTER | DT_RIGHT);
    second->Add(_percentEdit);
    _percentLabel = fixedLabel(L"%", kPercentWidth, 20, DT_SINGLELINE | DT_VCENTER);
    second->Add(_percentLabel);
    second->addSpacing(kPercentGap);
    _alphaEdit = fixedEdit(30, DT_SINGLELINE | DT_VCENTER);
    second->Add(_alphaEdit);
    second->addStretch();
    box->Add(second);

    box->addLine(kSeparator, 0, 0);
    Add(box);

    setHotTrack(false);
    SetBkColor(0xFFFFFFFF);
    SetUserData(L"simple");
}

CColorItem::~CColorItem() = default;

// Compares the path and key that fill stored, so the answer is false before fill. The path must
// have exactly two parts; a longer one with the same start does not count.
bool CColorItem::isShadowRow() const {
    return _path.size() == 2 && _path[0] == kShadowModule && _path[1] == kShadowPreview && _key == kShadowKey;
}

void CColorItem::fill(int index, const std::wstring& prefix, const ColorListEntry& entry,
                      const std::vector<std::string>& path) {
    // Key and path are stored before anything else because isShadowRow, called further down, reads
    // them.
    _rowIndex = index;
    _key = entry.key;
    _path = path;
    _nameKey = entry.nameKey;
    const std::wstring key = wide(entry.key);

    if (!entry.nameKey.empty()) {
        const std::wstring name = GetLanguageText(entry.nameKey);
        _nameLabel->SetText(name.c_str());
        _nameLabel->SetToolTip(name.c_str());
        // The manager, automatic width and font are set before fitName, which starts from the
        // label's width.
        _nameLabel->SetManager(_manager, nullptr, false);
        _nameLabel->SetAttribute(L"autoadaptwidth", L"true");
        _nameLabel->SetAutoWidth(true);
        _nameLabel->SetFont(1);
        // Screens less than 1280 wide get a line of 230 instead of 250.
        fitName(zth::win::GetSystemMetrics(zth::win::SM_CXFULLSCREEN) < kNarrowScreen ? kNarrowLine : kWideLine);
    }

    if (isShadowRow() && g_currentTheme != nullptr) {
        _shadowCheckBox->SetVisible(true);
        // Any answer other than "true" counts as off and leaves the colour controls greyed.
        const bool on = g_currentTheme->getSimpleModeValue({kShadowModule, kShadowPreview, kShadowSwitchKey}) == "true";
        _shadowCheckBox->Selected(on);
        enableColorControls(on);
        _shadowCheckBox->SetName(controlName(prefix, wide(kShadowKey), L"button|buttonCheckBox").c_str());
    }

    // The tag carries this row's address, so a handler can get from a control to its row; it is
    // valid only as long as the row lives.
    const auto tag = reinterpret_cast<UINT_PTR>(this);
    const std::pair<CControlUI*, std::wstring> named[] = {
        {_helpButton, L"button|buttonPath"},
        {_swatch, L"button"},
        {_colorEdit, L"editColor_Edit"},
        {_percentEdit, L"editAlpha_Percent_Edit"},
        {_alphaEdit, L"editAlpha_Edit"},
    };
    for (const auto& [control, role] : named) {
        control->SetName(controlName(prefix, key, role).c_str());
        control->SetTag(tag);
    }
    // Visibility stands for being the shadow row here, as only that branch shows the box.
    if (_shadowCheckBox->IsVisible())
        _shadowCheckBox->SetTag(tag);

    if (!entry.colorText.empty()) {
        // The conversion works on a copy, so the transparency test below reads the text as the
        // theme gave it. An entry without a colour leaves the swatch and fields untouched.
        std::string text = entry.colorText;
        const std::uint32_t colour = TextToColor(text);
        showSwatch(colour);
        showColor(colour, std::nullopt, IsTransparentColorText(entry.colorText));
    }
}

void CColorItem::fitName(int lineWidth) {
    const int width = _nameLabel->GetFixedWidth();
    // On a line of 250, a name 220 wide does not fit, since 220 + 51 is 271; the label is cut to
    // 219 and the spacer closes.
    if (width + kNameReserve > lineWidth) {
        _nameLabel->SetFixedWidth(lineWidth - kNameReserve + kNameMargin);
        _spacer->SetFixedWidth(0);
    } else {
        _nameLabel->SetFixedWidth(width + kNameMargin);
        // On a line of 250, a name 100 wide leaves 99, trimmed to 87; a name 190 wide leaves 9,
        // which is below the trim and stays 9.
        int spacer = lineWidth - width - kNameReserve;
        if (lineWidth - width - kNameReserve - kSpacerTrim >= 0)
            spacer -= kSpacerTrim;
        _spacer->SetFixedWidth(spacer);
    }
    // Automatic width served only to measure the name; it is switched off so that the width set
    // above holds.
    _nameLabel->SetAttribute(L"autoadaptwidth", L"false");
    _nameLabel->SetAutoWidth(false);
}

std::optional<ColorFields> CColorItem::fieldsFor(std::uint32_t value, const std::optional<std::string>& typed,
                                                 bool transparent) const {
    if (_colorEdit == nullptr || _percentEdit == nullptr || _alphaEdit == nullptr)
        return std::nullopt;
    // The alpha text is read from the edit at the moment of the call, so for typed digits the
    // result depends on what that field shows now.
    return ShowColorFields(value, typed, transparent, zth::sys::wideToUtf8(_alphaEdit->GetText().str()));
}

std::string CColorItem::showColor(std::uint32_t value, const std::optional<std::string>& typed, bool transparent) {
    const std::optional<ColorFields> fields = fieldsFor(value, typed, transparent);
    if (!fields)
        return {};
    // The colour field is rewritten every time, but the alpha fields only when the rules give them
    // a text; for typed digits they give none, and the alpha on show stays.
    _colorEdit->SetText(wide(fields->colorDigits).c_str());
    if (fields->percentText)
        _percentEdit->SetText(wide(*fields->percentText).c_str());
    if (fields->alphaText)
        _alphaEdit->SetText(wide(*fields->alphaText).c_str());
    return fields->colorText;
}

// Shares fieldsFor with showColor, so both give the same text for the same arguments and the same
// alpha field.
std::string CColorItem::colorInForce(std::uint32_t value, const std::optional<std::string>& typed,
                                     bool transparent) const {
    const std::optional<ColorFields> fields = fieldsFor(value, typed, transparent);
    return fields ? fields->colorText : std::string();
}

void CColorItem::showSwatch(std::uint32_t colour) {
    // The alpha byte is forced to ff so that the blended colour is painted opaque.
    if (_swatch != nullptr)
        _swatch->SetBkColor(FlattenColorOnWhite(colour) | 0xFF000000u);
}

ColorWrite CColorItem::writeValue(const std::string& value, bool switchFlag) {
    ColorWrite written;
    if (g_currentTheme == nullptr || _path.empty())
        return written;
    NodePath keyPath(_path.begin(), _path.end());
    // The switch flag has an effect only on the shadow row; elsewhere the value goes to the row's
    // own key.
    keyPath.push_back(switchFlag && isShadowRow() ? kShadowSwitchKey : _key);
    g_currentTheme->setSimpleModeValue(keyPath, value);
    written.committed = g_currentTheme->commitSimpleMode(keyPath);
    // Flipping the switch does not touch the shadow colour resource. Rows that skip this block
    // keep a result of 0, so only the commit decides whether the write counts as stored.
    if (isShadowRow() && !switchFlag) {
        const NodePath textPath{kShadowModule, "text"};
        written.result = g_currentTheme->setValue(textPath, kShadowColorResource, value);
        // commit stands on the left of && so that it runs even when the simple-mode commit failed;
        // the write counts as committed only if both succeeded.
        written.committed = g_currentTheme->commit(textPath) && written.committed;
    }
    return written;
}

void CColorItem::enableColorControls(bool enabled) {
    // All seven controls are checked before the first is changed, so the row is never left half
    // greyed.
    if (_swatch == nullptr || _colorEdit == nullptr || _percentEdit == nullptr || _alphaEdit == nullptr ||
        _alphaLabel == nullptr || _hashLabel == nullptr || _percentLabel == nullptr)
        return;
    for (CControlUI* control : {static_cast<CControlUI*>(_swatch), static_cast<CControlUI*>(_colorEdit),
                                static_cast<CControlUI*>(_percentEdit), static_cast<CControlUI*>(_alphaEdit)})
        control->SetEnabled(enabled);
    _swatch->SetBorderColor(enabled ? kSwatchBorder : kGreyed);
    for (CLabelUI* label : {_alphaLabel, _hashLabel, _percentLabel})
        label->SetTextColor(enabled ? 0 : kGreyedText);
}
