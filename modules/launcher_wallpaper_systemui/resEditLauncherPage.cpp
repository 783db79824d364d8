// The launcher module page's module button, reload, version rules and element buttons.
#include "modules/launcher_wallpaper_systemui/resEditLauncherPage.h"

#include <optional>

#include "editkit/colours/colorPick.h"
#include "model/theme/themeResource.h"
#include "model/utils/resultCodes.h"
#include "modules/launcher_wallpaper_systemui/launcherModulePageTable.h"
#include "modules/launcher_wallpaper_systemui/resEditModuleGobleLauncher.h"
#include "platform/duilib/optionUI.h"
#include "platform/duilib/paintManagerUI.h"
#include "platform/duilib/tabLayoutUI.h"
#include "platform/duilib/uiEvents.h"
#include "platform/sys/utf.h"
#include "ui/colorHelpers.h"
#include "ui/messageBoxByKeys.h"
#include "ui/notifyTypes.h"

namespace {

// Runs the launcher module page by theme version and links its swatches and check boxes to the
// launcher's text resources. A reload or the module button leads to ReloadPages, which either sets
// up the simple page or reads the values anew and paints the controls from them. A click goes
// through the base, then the module button, then the element table filled in initControls, and
// ends in WriteLauncherText or the colour picker. The open theme is shared global state and may be
// null, so the entry points test it before they use it.
const NodePath kLauncherText{"launcher", "text"};
const NodePath kLauncherImage{"launcher", "image"};

constexpr const wchar_t* kGlobalButton = L"ResEditLauncherGobleMoudleBtn";
constexpr const wchar_t* kSimpleLauncherButton = L"ResEditLauncherSimpleLauncherBtn";

// On VEXO9.1 themes the pressed-home colour is the launcher's highlight: these take it too. (The
// launcher has no pinch-gesture stroke colour on VEXO9.1, so none is written.)
constexpr const char* kHighlightSwatch = "listlauncher_other_selectItemB_element_line_2_btn_1";
constexpr const char* kHighlightResources[] = {
    "ic_home_checkbox_color",
    "checked",
    "alphaindexer_pop_text_color",
};

// The warning of a write that failed: the model's own warning for a refused value where it has
// one, else the page's colour warning.
void WarnFailedWrite(const CResEditLauncherPage::TextWrite& written) {
    // A set that returned 0 can still get here because its commit failed. There is no result code
    // to translate then, so the key stays empty and the general colour warning is shown.
    const std::string key = written.result != 0 ? ResultCodeLanguageKey(written.result) : "";
    WarnByKey(key.empty() ? std::wstring(kColorWriteFailedKey) : zth::sys::utf8ToWide(key));
}

}  // namespace

CResEditLauncherPage::CResEditLauncherPage(CPaintManagerUI* manager)
    : CResEditModulePage(manager, LauncherModulePageSheet()) {}

// The base goes first because the buttons looked up here exist only once the sub-pages are made.
// Either pointer may stay null, and the methods that use them test for that.
void CResEditLauncherPage::initControls() {
    CResEditModulePage::initControls();
    _globalButton = dynamic_cast<COptionUI*>(paintManager()->FindControl(kGlobalButton));
    _simpleLauncherButton = dynamic_cast<COptionUI*>(paintManager()->FindControl(kSimpleLauncherButton));
    _elementButtonMap = LauncherElementButtonMap();
}

// A message without a sender can only be the reload, so OnClick and what it calls may use
// msg.pSender unchecked. Messages are not handed on to the base's onNotify; only OnClick calls its
// base version.
void CResEditLauncherPage::onNotify(TNotifyUI& msg) {
    if (msg.pSender == nullptr) {
        if (msg.sType == kNotifyReloadDataMsg)
            OnReload();
        return;
    }
    if (msg.sType == DUI_MSGTYPE_CLICK)
        OnClick(msg);
}

void CResEditLauncherPage::OnClick(TNotifyUI& msg) {
    CResEditModulePage::OnClick(msg);
    if (msg.pSender->GetName() == sheet().moduleButton) {
        if (g_currentTheme == nullptr)
            return;
        OnModuleButton();
    }
    OnElementClick(msg);
}

// Needs an open theme, which OnClick has checked. The tab is chosen before ReloadPages fills the
// sub-pages, and the title bar is set both ways so that it comes back after a VEXO9.1 theme.
void CResEditLauncherPage::OnModuleButton() {
    const bool simple = g_currentTheme->getVersion() == kVersionVexo91;
    if (CControlUI* bar = paintManager()->FindControl(sheet().title))
        bar->SetVisible(!simple);
    if (simple) {
        if (moduleTab() != nullptr)
            moduleTab()->SelectItem(kLauncherSimpleTab);
    } else {
        ShowFolderPage();
    }
    ReloadPages();
}

void CResEditLauncherPage::ShowFolderPage() {
    if (moduleTab() == nullptr)
        return;
    moduleTab()->SelectItem(kLauncherFolderTab);
    // The last argument makes the notification synchronous, so the folder page has gone back to
    // its first item before this returns. The sender is the folder page itself, which is what its
    // onNotify compares with.
    paintManager()->SendNotify(moduleTab()->GetItemAt(kLauncherFolderTab), kNotifySelectInitItemMsg, 0, 0, false);
}

// The buttons come first, since a VEXO5.0 theme may have to change the tab before the values are
// handed out. A missing simple-launcher button stops only UpdateButtonsForVersion; the values are
// still reloaded.
void CResEditLauncherPage::OnReload() {
    // The module-global button is found once the page has made its sub-pages.
    if (g_currentTheme == nullptr || _globalButton == nullptr)
        return;
    UpdateButtonsForVersion();
    ReloadPages();
    SetLocalizedBkImage(previewPictures(), paintManager());
    ApplyTooltips(_elementButtonMap, paintManager());
}

void CResEditLauncherPage::UpdateButtonsForVersion() {
    if (_globalButton == nullptr || _simpleLauncherButton == nullptr || g_currentTheme == nullptr)
        return;
    const int version = g_currentTheme->getVersion();
    if (version == kVersionVexo50) {
        // The tabs of the buttons that go away are left before they go.
        const bool leaving = _simpleLauncherButton->IsSelected() ||
                             (moduleTab() != nullptr && moduleTab()->GetCurSel() == kLauncherGlobalTab);
        if (leaving)
            ShowFolderPage();
    }
    // Both states are set on each reload, so the buttons come back when a VEXO8.0 theme follows
    // one of another version.
    const bool shown = version == kVersionVexo80;
    _globalButton->SetVisible(shown);
    _simpleLauncherButton->SetVisible(shown);
}

void CResEditLauncherPage::ReloadPages() {
    if (g_currentTheme == nullptr)
        return;
    // Cleared before the version is looked at: the VEXO9.1 branch returns without reading texts,
    // and no values of an earlier theme may stay behind.
    _textValues.clear();
    _imageValues = g_currentTheme->getChildren(kLauncherImage);
    if (g_currentTheme->getVersion() == kVersionVexo91) {
        SetUpSimplePage();
        return;
    }
    if (CTabLayoutUI* tab = moduleTab()) {
        // Only the folder and other tabs take the picture map here. A tab item that is missing or
        // is no CModuleScreenPage is skipped.
        for (int index : {kLauncherFolderTab, kLauncherOtherTab})
            if (auto* screen = dynamic_cast<CModuleScreenPage*>(tab->GetItemAt(index)))
                screen->LoadPictureMap(_imageValues);
    }
    if (auto* global = dynamic_cast<CResEditModuleGobleLauncher*>(globalPage()))
        global->ReloadValues();
    // The texts have to be read before RefreshElementColors, which paints from _textValues and
    // does not ask the theme.
    _textValues = g_currentTheme->getChildren(kLauncherText);
    RefreshElementColors();
}

// A resource the theme does not hold leaves its control as it was. Button names are UTF-8 in the
// table and are widened for the lookup.
void CResEditLauncherPage::RefreshElementColors() {
    for (const auto& [button, resource] : _elementButtonMap) {
        const auto stored = _textValues.find(resource);
        if (stored == _textValues.end())
            continue;
        CControlUI* control = paintManager()->FindControl(zth::sys::utf8ToWide(button).c_str());
        if (control == nullptr)
            continue;
        if (IsLauncherHeaderCheckBox(button)) {
            // Only the exact text "true" marks the box; any other stored text clears it.
            if (auto* box = dynamic_cast<COptionUI*>(control))
                box->Selected(stored->second == "true");
            continue;
        }
        // TextToColor gets a copy, so _textValues keeps the text as it was read.
        std::string text = stored->second;
        ShowColorOnControl(control, TextToColor(text));
    }
}

// The table decides what counts as an element button: a name that is not in it ends here, which is
// how clicks on other controls pass through without effect.
void CResEditLauncherPage::OnElementClick(TNotifyUI& msg) {
    const std::string button = zth::sys::wideToUtf8(msg.pSender->GetName().GetData());
    const auto element = _elementButtonMap.find(button);
    if (element == _elementButtonMap.end())
        return;
    if (IsLauncherHeaderCheckBox(button))
        OnHeaderCheckBoxClick(dynamic_cast<COptionUI*>(msg.pSender), element->second);
    else
        OnElementColorClick(msg.pSender, button, element->second);
}

// For example, a box that is off gives on = true and "true" is written. If the write fails, the
// box is set to on here, and the toggle after the click turns it off again, which matches the
// stored value. Without an open theme there is neither a warning nor a reset.
void CResEditLauncherPage::OnHeaderCheckBoxClick(COptionUI* box, const std::string& resource) {
    if (box == nullptr)
        return;
    // The click comes before the box changes: the state it is about to take is the opposite.
    const bool on = !box->IsSelected();
    const TextWrite written = WriteLauncherText(resource, on ? "true" : "false");
    if (written.result == kNoThemeOpen || written.succeeded())
        return;
    // The toggle that follows the click would show the refused state: it puts the stored one back.
    box->Selected(on);
    WarnFailedWrite(written);
}

// The picker works on the resource itself and shows the colour through the callback, which
// repaints the swatch. An empty result means there is no colour to copy to the highlight
// resources.
void CResEditLauncherPage::OnElementColorClick(CControlUI* swatch, const std::string& button,
                                               const std::string& resource) {
    const ColorWarnings warnings{ColorWarnings::Refused::modelWarning};
    const std::optional<std::uint32_t> colour =
        PickResourceColor(paintManager()->GetPaintWindow(), kLauncherText, resource, warnings, UnheldColor::stored,
                          [swatch](std::uint32_t shown) {
                              ShowColorOnControl(swatch, shown);
                              swatch->Invalidate();
                          });
    if (!colour || button != kHighlightSwatch || g_currentTheme->getVersion() != kVersionVexo91)
        return;
    // Every highlight resource is tried; one warning tells of the first that failed.
    const std::string text = ColorToText(*colour);
    std::optional<TextWrite> failed;
    // Each resource is set and committed by itself, so a failure does not undo or stop the others.
    // If "checked" and "alphaindexer_pop_text_color" both fail, the warning is the one for
    // "checked".
    for (const char* highlight : kHighlightResources) {
        const TextWrite copy = WriteLauncherText(highlight, text);
        if (!copy.succeeded() && !failed)
            failed = copy;
    }
    if (failed)
        WarnFailedWrite(*failed);
}

CResEditLauncherPage::TextWrite CResEditLauncherPage::WriteLauncherText(const std::string& resource,
                                                                        const std::string& value) {
    if (g_currentTheme == nullptr)
        return {kNoThemeOpen, false};
    // The two outcomes are kept apart because either can fail alone: a result of 0 with a failed
    // commit still makes succeeded() false, and WarnFailedWrite then picks the general warning.
    const int result = g_currentTheme->setValue(kLauncherText, resource, value);
    const bool committed = g_currentTheme->commit(kLauncherText);
    return {result, committed};
}
