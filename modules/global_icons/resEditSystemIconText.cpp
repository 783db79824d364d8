// The icon text page's colours, shadow switch and icon tint.
#include "modules/global_icons/resEditSystemIconText.h"

#include <string_view>

#include "editkit/canvas/drawPreview.h"
#include "editkit/colours/colorPick.h"
#include "model/theme/themeResource.h"
#include "modules/global_icons/resEditSystemIcon.h"
#include "platform/duilib/containerUI.h"
#include "platform/duilib/optionUI.h"
#include "platform/duilib/paintManagerUI.h"
#include "platform/win/screen.h"
#include "ui/colorHelpers.h"
#include "ui/messageBoxByKeys.h"
#include "ui/notifyTypes.h"
#include "ui/shellState.h"

namespace {

// Moves four launcher text values between the theme and what the user sees. refresh reads them
// outward onto the system icons preview, the swatches and the sub-page's tint and shadow fields,
// and lets applyVersionLayout set the check box. Clicks arrive through onNotify: a swatch goes to
// pickColour, which hands the picked colour to applyColour, and the check box goes to
// switchShadow, which stores the new state before showing it. initControls has to find the
// controls before any of this has something to act on.
const NodePath kLauncherText{"launcher", "text"};
constexpr std::string_view kTextColour = "workspace_app_text_color";
constexpr std::string_view kShadowColour = "workspace_app_text_shadowColor";
constexpr std::string_view kShadowSwitch = "workspace_app_text_shadow";
constexpr std::string_view kIconTint = "icon_shadow";
// The page's warning of a value the theme did not store.
constexpr const wchar_t* kNotSavedWarning = L"kWarn_icon_text_not_saved";

// The panel's width on narrow desktops and its height with and without the shadow rows (the
// switch's and the icons' tint's, a row each so that the panel beside the error panel shows them).
constexpr int kWideScreen = 1280;
constexpr int kNarrowScreen = 1024;
// The panel's maximum width at 1024 pixels or less; between 1024 and 1280 initControls scales it
// up from here.
constexpr int kPanelWidth = 537;
constexpr int kPanelHeight = 205;
constexpr int kPanelHeightNoShadow = 105;

// A zero top byte counts as no tint: 0x00FF0000 gives false although its lower bytes hold a red,
// 0x01FF0000 gives true.
bool alphaOf(std::uint32_t colour) {
    return (colour >> 24) != 0;
}

std::string storedText(std::string_view resource) {
    return g_currentTheme != nullptr ? g_currentTheme->getValue(kLauncherText, std::string(resource)) : "";
}

std::uint32_t storedColour(std::string_view resource) {
    std::string text = storedText(resource);
    return TextToColor(text);
}

}  // namespace

CResEditSystemIconText::CResEditSystemIconText(CPaintManagerUI* manager, CDrawPreview* preview,
                                               CResEditSystemIcon* systemIcon)
    : ZLayoutPage(manager, L"res_edit_icon_system_text_page.xml"), _systemIcon(systemIcon), _preview(preview) {}

// Ends with refresh, which fills the swatches and the check box and so needs the lookups done
// first.
void CResEditSystemIconText::initControls() {
    CPaintManagerUI* manager = paintManager();
    _colourSwatch = manager->FindControl(L"ResEditIconSystemTextOptionColor");
    _shadowSwatch = manager->FindControl(L"ResEditIconSystemTextOptionShadow");
    _tintSwatch = manager->FindControl(L"ResEditIconSystemTextOptionShadowColor");
    _shadowBox = dynamic_cast<CCheckBoxUI*>(manager->FindControl(L"ResEditIconSystemTextEditShadow"));
    _panel = manager->FindControl(L"Ver_icon_text");
    _tooltips = {{"ResEditIconSystemTextOptionColor", "icon_deepandtint_text_color"}};
    ApplyTooltips(_tooltips, manager);
    const int width = zth::win::GetSystemMetrics(zth::win::SM_CXFULLSCREEN);
    if (_panel != nullptr && width < kWideScreen) {
        _panel->SetPadding(RECT{0, 10, 0, 0});
        // Integer arithmetic rounds down: at 1200 pixels, 537 * 1200 / 1024 gives 629. From 1280
        // up the layout's own width stays.
        _panel->SetMaxWidth(width > kNarrowScreen ? static_cast<int>(kPanelWidth * width / kNarrowScreen)
                                                  : kPanelWidth);
    }
    refresh();
}

void CResEditSystemIconText::onNotify(TNotifyUI& msg) {
    // Handled before the sender comparisons, because a null sender would equal a control pointer
    // that initControls could not find.
    if (msg.pSender == nullptr) {
        if (msg.sType == kNotifyReloadDataMsg)
            ApplyTooltips(_tooltips, paintManager());
        return;
    }
    if (msg.sType != DUI_MSGTYPE_CLICK)
        return;
    if (msg.pSender == _colourSwatch)
        pickColour(_colourSwatch, kTextColour);
    else if (msg.pSender == _shadowSwatch)
        pickColour(_shadowSwatch, kShadowColour);
    else if (msg.pSender == _shadowBox)
        switchShadow();
    else if (msg.pSender == _tintSwatch)
        pickColour(_tintSwatch, kIconTint);
}

// Looked up afresh on each call, so a preview built after this page is still found. A missing
// holder, or a first child of another type, gives null, which the callers skip.
CDrawPreview* CResEditSystemIconText::otherPreview() const {
    auto* holder = dynamic_cast<CContainerUI*>(paintManager()->FindControl(L"ResEditIconOtherPreviewPic"));
    return holder != nullptr ? dynamic_cast<CDrawPreview*>(holder->GetItemAt(0)) : nullptr;
}

void CResEditSystemIconText::pickColour(CControlUI* swatch, std::string_view resource) {
    // The callback holds swatch and resource by reference, so it may run only while this call is
    // still active. It looks up the other preview at that moment.
    PickResourceColor(g_mainWindowHandle, kLauncherText, std::string(resource),
                      {ColorWarnings::Refused::warn, kNotSavedWarning}, UnheldColor::stored, [&](std::uint32_t colour) {
                          applyColour(resource, colour, otherPreview());
                          ShowColorOnControl(swatch, colour);
                      });
}

void CResEditSystemIconText::applyColour(std::string_view resource, std::uint32_t colour, CDrawPreview* other) {
    for (CDrawPreview* canvas : {_preview, other}) {
        if (canvas == nullptr)
            continue;
        if (resource == kTextColour) {
            canvas->setTextColor(colour);
        } else if (resource == kShadowColour) {
            canvas->setShadowColor(colour);
        } else {
            // Any resource other than the two text colours is treated as the tint here. A picked
            // 0x00FFFFFF switches the tint off and 0x80FFFFFF switches it on; the colour is passed
            // on either way.
            canvas->setItemsTintEnabled(alphaOf(colour));
            canvas->setItemsTintColor(colour);
        }
    }
    if (_systemIcon == nullptr)
        return;
    // The sub-page takes a picked shadow colour just while the box is checked; with the box off,
    // switchShadow fetches it from the theme once the shadow is turned on.
    if (resource == kShadowColour && _shadowBox != nullptr && _shadowBox->GetCheck()) {
        _systemIcon->textShadowEnabled = true;
        _systemIcon->textShadowColor = colour;
    } else if (resource == kIconTint) {
        _systemIcon->iconTintEnabled = alphaOf(colour);
        _systemIcon->iconTintColor = colour;
    }
}

void CResEditSystemIconText::switchShadow() {
    if (_shadowBox == nullptr)
        return;
    // The click comes before the box changes: the new state is the opposite of the one shown.
    const bool on = !_shadowBox->GetCheck();
    // Nothing is shown until the theme has taken the value. With the box off, a refused click has
    // on = true: the box is set checked here, and the toggle that follows brings it back to
    // unchecked.
    if (!writeLauncherText(kShadowSwitch, on ? "true" : "false")) {
        // The toggle that follows the click would show the refused state: put it back first.
        _shadowBox->SetCheck(on);
        return;
    }
    for (CDrawPreview* canvas : {otherPreview(), _preview})
        if (canvas != nullptr)
            canvas->setShadowEnabled(on);
    if (_systemIcon == nullptr)
        return;
    _systemIcon->textShadowEnabled = on;
    // Turning the shadow off leaves the sub-page's last shadow colour in place.
    if (on)
        _systemIcon->textShadowColor = storedColour(kShadowColour);
}

// Works on the system icons preview alone; the other apps' preview changes through pickColour and
// switchShadow.
void CResEditSystemIconText::refresh() {
    const std::uint32_t text = storedColour(kTextColour);
    const std::uint32_t shadow = storedColour(kShadowColour);
    const std::uint32_t tint = storedColour(kIconTint);
    if (_preview != nullptr) {
        _preview->setTextColor(text);
        _preview->setShadowColor(shadow);
        _preview->setItemsTintEnabled(alphaOf(tint));
        _preview->setItemsTintColor(tint);
    }
    ShowColorOnControl(_colourSwatch, text);
    ShowColorOnControl(_shadowSwatch, shadow);
    ShowColorOnControl(_tintSwatch, tint);
    if (_systemIcon != nullptr) {
        _systemIcon->iconTintEnabled = alphaOf(tint);
        // With a zero alpha the sub-page keeps its previous tint colour and just the flag goes
        // off.
        if (alphaOf(tint))
            _systemIcon->iconTintColor = tint;
    }
    // Has to come before the box is read below, since this call sets the box from the stored
    // switch.
    applyVersionLayout(storedText(kShadowSwitch), storedText(kIconTint));
    if (_systemIcon == nullptr)
        return;
    if (_shadowBox != nullptr && _shadowBox->GetCheck())
        _systemIcon->textShadowEnabled = true;
    if (_systemIcon->textShadowEnabled)
        _systemIcon->textShadowColor = shadow;
}

void CResEditSystemIconText::applyVersionLayout(const std::string& shadowText, const std::string& tintText) {
    CPaintManagerUI* manager = paintManager();
    CControlUI* title = manager->FindControl(L"ResEditIconSystemText_ShadowItem_Title");
    CControlUI* button = manager->FindControl(L"ResEditIconSystemText_ShadowItem_Btn");
    CControlUI* iconShadow = manager->FindControl(L"ResEditIconSystemText_IconShadow");
    // The three controls are needed together: if one is missing, the panel height, the check box
    // and the preview all stay as they were.
    if (g_currentTheme == nullptr || title == nullptr || button == nullptr || iconShadow == nullptr)
        return;
    const bool shadowShown = g_currentTheme->getVersion() != kVersionVexo80;
    for (CControlUI* control : {title, button, iconShadow})
        control->SetVisible(shadowShown);
    if (_panel != nullptr)
        _panel->SetMaxHeight(shadowShown ? kPanelHeight : kPanelHeightNoShadow);
    // With the rows hidden, the check box and the preview's shadow keep their state, and the tint
    // stays as refresh set it.
    if (!shadowShown)
        return;
    // An exact match: "True", "1" or an empty text all read as off.
    const bool shadowOn = shadowText == "true";
    if (_preview != nullptr)
        _preview->setShadowEnabled(shadowOn);
    if (_shadowBox != nullptr)
        _shadowBox->SetCheck(shadowOn);
    // The tint's alpha byte decides, as it does for a picked colour.
    std::string tint = tintText;
    if (_preview != nullptr)
        _preview->setItemsTintEnabled(alphaOf(TextToColor(tint)));
}

bool CResEditSystemIconText::writeLauncherText(std::string_view resource, const std::string& value) {
    if (g_currentTheme == nullptr)
        return false;
    // setValue reports success with 0. A value taken but not committed still counts as not saved,
    // so callers show a change only after both steps succeed.
    const bool stored = g_currentTheme->setValue(kLauncherText, std::string(resource), value) == 0;
    // The node is committed whatever the value's fate, as every colour edit does.
    const bool committed = g_currentTheme->commit(kLauncherText);
    if (stored && committed)
        return true;
    WarnByKey(kNotSavedWarning);
    return false;
}
