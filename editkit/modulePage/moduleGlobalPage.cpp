// Colours, pictures, version rule and item handling of the module-global pages.
#include "editkit/modulePage/moduleGlobalPage.h"

#include "editkit/colours/colorPick.h"
#include "editkit/modulePage/moduleGlobalPicturePage.h"
#include "editkit/modulePage/moduleGlobalTables.h"
#include "model/theme/themeResource.h"
#include "platform/duilib/optionUI.h"
#include "platform/duilib/paintManagerUI.h"
#include "platform/duilib/uiEvents.h"
#include "platform/sys/utf.h"
#include "ui/colorHelpers.h"
#include "ui/notifyTypes.h"

namespace {

// The swatch whose tooltip comes from its own key.
constexpr const char* kSeparatorResource = "vexo_list_separator_default";
constexpr const char* kSeparatorKeyPrefix = "globalmodule_";

}  // namespace

// The page keeps references to `sheet` and, through the base, to the `sheet.screen` it names, so
// both must outlive the page.
CModuleGlobalPage::CModuleGlobalPage(CPaintManagerUI* manager, const ModuleGlobalSheet& sheet)
    : CModuleScreenPage(manager, sheet.screen), _sheet(sheet) {}

// ReloadValues reads the "text" and "image" nodes through this path, and OnElementClick hands the
// colour dialog the same "text" path, so a picked colour goes to the node that the swatches were
// painted from.
NodePath CModuleGlobalPage::node(const char* kind) const {
    return {_sheet.module, "commonSetting", kind};
}

void CModuleGlobalPage::initControls() {
    // The map needs only the prefix and no control, so it can be filled before the base call makes
    // the selection pages.
    _elementButtonMap = ModuleGlobalElementMap(_sheet.buttonPrefix);
    CModuleScreenPage::initControls();
}

void CModuleGlobalPage::onNotify(TNotifyUI& msg) {
    // The base would drop this message, since from a sender it answers only clicks. The same type
    // from another sender still goes to the base.
    if (msg.pSender == this && msg.sType == kNotifySelectInitItemMsg) {
        SelectFirstItem();
        return;
    }
    CModuleScreenPage::onNotify(msg);
}

void CModuleGlobalPage::onReloadData() {
    // This replaces the base's reload without calling it, so the screen sheet's `reloadOrder` and
    // `versionRule` have no effect here.
    if (_sheet.reloadValuesOnDataReload)
        ReloadValues();
    if (_sheet.firstItemBeforeVersionRule)
        SelectFirstItem();
    ShowItemsForVersion();
    ApplyItemTooltips();
    ApplyTooltips(_elementButtonMap, paintManager());
    ApplyContextTooltips(_elementButtonMap, paintManager(), kSeparatorResource, kSeparatorKeyPrefix);
}

void CModuleGlobalPage::OnItemClick(TNotifyUI& msg) {
    bool handled = false;
    // Unlike the base, which marks the colour button for item A only, a click on any item here
    // marks the colour button that belongs to it.
    for (std::size_t item = 0; item < items().size() && !handled; ++item) {
        if (items()[item] != nullptr && msg.pSender == items()[item]) {
            chooseItem(item, true);
            handled = true;
        }
    }
    // Item A's colour and picture buttons; the other colour buttons only show as marked.
    for (std::size_t button = 0; button < 2 && !handled; ++button) {
        if (selectButton(button) != nullptr && msg.pSender == selectButton(button)) {
            CModuleScreenPage::OnItemClick(msg);
            handled = true;
        }
    }
    // Reload buttons are compared by name and not by pointer, as the page keeps no pointers to
    // them.
    if (!handled) {
        const CDuiString name = msg.pSender->GetName();
        for (const wchar_t* button : _sheet.reloadButtons)
            if (name == button)
                ReloadValues();
    }
    // This runs even after a handled click; a sender whose name is not in the swatch table ends it
    // at once.
    OnElementClick(msg);
}

void CModuleGlobalPage::ReloadValues() {
    if (g_currentTheme == nullptr)
        return;
    // Both maps are replaced together before anything is painted. Without a theme they and the
    // swatches stay as they were.
    _pictureValues = g_currentTheme->getChildren(node("image"));
    _colourValues = g_currentTheme->getChildren(node("text"));
    ShowValues();
}

void CModuleGlobalPage::ShowValues() {
    for (const auto& [button, resource] : _elementButtonMap) {
        const auto stored = _colourValues.find(resource);
        // A resource that the theme's node does not hold leaves its swatch painted as before.
        if (stored == _colourValues.end())
            continue;
        std::string text = stored->second;
        ShowColorOnControl(paintManager()->FindControl(zth::sys::utf8ToWide(button).c_str()), TextToColor(text));
    }
    if (auto* pictures = dynamic_cast<CModuleGlobalPicturePage*>(picturePage()))
        pictures->LoadPictures(_pictureValues);
}

void CModuleGlobalPage::OnElementClick(TNotifyUI& msg) {
    // Control names are wide while the table's keys are UTF-8, hence the conversion here and the
    // reverse one before each FindControl.
    const auto element = _elementButtonMap.find(zth::sys::wideToUtf8(msg.pSender->GetName().GetData()));
    if (element == _elementButtonMap.end())
        return;
    const std::string& resource = element->second;
    const ColorWarnings warnings{_sheet.warnRefusedColour ? ColorWarnings::Refused::warn
                                                          : ColorWarnings::Refused::silent};
    PickResourceColor(
        paintManager()->GetPaintWindow(), node("text"), resource, warnings, UnheldColor::refused,
        [&](std::uint32_t colour) {
            // Buttons are matched by resource, not by the clicked name, so that all swatches of
            // one resource would change together. `_colourValues` is not updated here;
            // ReloadValues refills it before ShowValues paints from it again.
            for (const auto& [button, edited] : _elementButtonMap) {
                if (edited != resource)
                    continue;
                if (CControlUI* swatch = paintManager()->FindControl(zth::sys::utf8ToWide(button).c_str())) {
                    ShowColorOnControl(swatch, colour);
                    swatch->Invalidate();
                }
            }
        });
}

void CModuleGlobalPage::ShowItemsForVersion() {
    if (g_currentTheme == nullptr || items().empty() || items().front() == nullptr)
        return;
    CPaintManagerUI* manager = paintManager();
    // All names are looked up before any is changed, so one absent control leaves every line as it
    // was and never a half-applied rule. That early return also skips the choice of item A below.
    for (std::span<const wchar_t* const> names : {_sheet.hiddenOnVexo50, _sheet.shownOnVexo50})
        for (const wchar_t* name : names)
            if (manager->FindControl(name) == nullptr)
                return;
    const bool vexo50 = g_currentTheme->getVersion() == kVersionVexo50;
    for (const wchar_t* name : _sheet.hiddenOnVexo50)
        manager->FindControl(name)->SetVisible(!vexo50);
    for (const wchar_t* name : _sheet.shownOnVexo50)
        manager->FindControl(name)->SetVisible(vexo50);
    if (!_sheet.firstItemBeforeVersionRule)
        SelectFirstItem();
}
