// The contacts module page's module button, reload and swatches.
#include "modules/contacts/resEditContactsPage.h"

#include "editkit/colours/colorPick.h"
#include "model/theme/themeResource.h"
#include "modules/contacts/contactsElementButtons.h"
#include "modules/contacts/contactsModulePageTable.h"
#include "modules/contacts/resEditCallSettingContacts.h"
#include "platform/duilib/optionUI.h"
#include "platform/duilib/paintManagerUI.h"
#include "platform/duilib/tabLayoutUI.h"
#include "platform/sys/utf.h"
#include "ui/colorHelpers.h"
#include "ui/shellState.h"

namespace {

// Sub-page tabs whose pictures the reload hands over.
constexpr int kDialerTab = 0;
constexpr int kCallSettingTab = 1;
constexpr int kListTab = 2;
constexpr int kAddContactTab = 3;
constexpr int kDetailTab = 4;

// The call-settings page's pictures: the phone app's list divider and the telecom arrow, which
// lies in two density folders under one name.
constexpr const char* kDividerPicture = "list_section_divider_vexo.9.png";
constexpr const char* kArrowPicture = "ic_arrow.png";
const NodePath kPhonePictures{"phone", "image"};
// The index is the folder number that ReloadPages puts into pendingArrowFolder, so the order has
// to stay "drawable-hdpi", then "drawable-ldrtl-hdpi".
const NodePath kArrowFolders[] = {
    {"telecom", "telecom_image", "drawable-hdpi"},
    {"telecom", "telecom_image", "drawable-ldrtl-hdpi"},
};

// Separates the themes that work with the sub-pages from the rest, for which ShowPagesForVersion
// sets up the simple page.
bool detailedVersion(int version) { return version == kVersionVexo50 || version == kVersionVexo80; }

}  // namespace

CResEditContactsPage::CResEditContactsPage(CPaintManagerUI* manager)
    : CResEditModulePage(manager, ContactsModulePageSheet()) {}

void CResEditContactsPage::initControls() {
    CResEditModulePage::initControls();
    _elementButtonMap = ContactsElementButtonMap();
}

// The checks run one after another, not as alternatives: a click on the module button is also
// looked up as a swatch, which does nothing unless its name is in the table.
void CResEditContactsPage::OnClick(TNotifyUI& msg) {
    CResEditModulePage::OnClick(msg);
    if (msg.pSender->GetName() == sheet().moduleButton)
        OnModuleButton();
    HandleElementClick(msg);
}

// The page switch runs whatever the theme; selecting the first button and tab and reloading follow
// only for an open VEXO5.0 or VEXO8.0 theme.
void CResEditContactsPage::OnModuleButton() {
    ShowPagesForVersion();
    if (g_currentTheme == nullptr || !detailedVersion(g_currentTheme->getVersion()))
        return;
    if (auto* dial = dynamic_cast<COptionUI*>(paintManager()->FindControl(sheet().firstButton)))
        dial->Selected(true);
    if (moduleTab() != nullptr)
        moduleTab()->SelectItem(0);
    ReloadPages();
}

void CResEditContactsPage::ShowPagesForVersion() {
    CResEditModulePage::ShowPagesForVersion();
    // The simple page is set up only when the title control, the tab and an open theme are all
    // there; otherwise the base's switch stands as it is.
    if (paintManager()->FindControl(sheet().title) == nullptr || moduleTab() == nullptr || g_currentTheme == nullptr ||
        detailedVersion(g_currentTheme->getVersion()))
        return;
    SetUpSimplePage();
}

void CResEditContactsPage::RefreshSimplePage() {
    if (g_currentTheme != nullptr && g_currentTheme->getVersion() == kVersionVexo91) {
        CResEditModulePage::RefreshSimplePage();
        return;
    }
    ReloadPages();
    SetLocalizedBkImage(previewPictures(), paintManager());
    ApplyTooltips(_elementButtonMap, paintManager());
}

void CResEditContactsPage::ReloadPages() {
    if (g_currentTheme == nullptr)
        return;
    _imageValues = g_currentTheme->getChildren({"contacts", "image"});
    // Contacts values go in first and emplace keeps an existing key, so the merge order is the
    // priority: a name found in both phone and recorder, but not in contacts, takes the phone
    // value.
    _textValues = g_currentTheme->getChildren({"contacts", "text"});
    // A name the contacts app keeps too shows the contacts value.
    for (const NodePath& shared : {NodePath{"phone", "text"}, NodePath{"recorder", "text"}})
        for (const auto& [name, value] : g_currentTheme->getChildren(shared))
            _textValues.emplace(name, value);
    if (CTabLayoutUI* tab = moduleTab()) {
        const auto screen = [tab](int index) { return dynamic_cast<CModuleScreenPage*>(tab->GetItemAt(index)); };
        if (CModuleScreenPage* dialer = screen(kDialerTab))
            dialer->LoadPictureMap(_imageValues);
        // dynamic_cast passes a null through, so a missing tab entry and a page of another class
        // are both skipped.
        if (auto* callSetting = dynamic_cast<CResEditCallSettingContacts*>(screen(kCallSettingTab))) {
            // This load passes true to empty the list and the two arrow loads pass false to add to
            // it, so the divider has to come first.
            callSetting->LoadPictureEntry(g_currentTheme->getChildren(kPhonePictures), kDividerPicture, true);
            for (int folder = 0; folder < 2; ++folder) {
                // Must be set before the load: both folders use the same file name, and this
                // number sorts the arrow into its slot. Folder 0 leads to slot 1, folder 1 to slot
                // 2.
                callSetting->pendingArrowFolder = folder;
                callSetting->LoadPictureEntry(g_currentTheme->getChildren(kArrowFolders[folder]), kArrowPicture, false);
            }
        }
        for (int index : {kAddContactTab, kDetailTab, kListTab})
            if (CModuleScreenPage* page = screen(index))
                page->LoadPictureMap(_imageValues);
    }
    // Reads _textValues, so it has to follow the merge above.
    RefreshElementColors();
}

void CResEditContactsPage::RefreshElementColors() {
    for (const auto& [button, resource] : _elementButtonMap) {
        const auto stored = _textValues.find(resource);
        // A resource without a stored value leaves its swatch as it was.
        if (stored == _textValues.end())
            continue;
        std::string text = stored->second;
        ShowColorOnControl(paintManager()->FindControl(zth::sys::utf8ToWide(button).c_str()), TextToColor(text));
    }
}

void CResEditContactsPage::HandleElementClick(TNotifyUI& msg) {
    // The table is keyed by UTF-8 names while controls carry wide ones, so the name is converted
    // before the lookup and back again when a swatch is searched for.
    const std::string button = zth::sys::wideToUtf8(msg.pSender->GetName().GetData());
    const auto element = _elementButtonMap.find(button);
    if (element != _elementButtonMap.end())
        OnElementColorClick(button, element->second);
}

void CResEditContactsPage::OnElementColorClick(const std::string& button, const std::string& resource) {
    // The callback captures the button name by reference, so it must run before this method
    // returns. It looks the swatch up by name at that point and skips the repaint if the control
    // is gone. _textValues is not updated here; the next ReloadPages reads the new colour from the
    // theme.
    PickResourceColor(paintManager()->GetPaintWindow(), ContactsResourcePath(resource), resource,
                      {ColorWarnings::Refused::silent}, UnheldColor::refused, [&](std::uint32_t colour) {
                          if (CControlUI* swatch = paintManager()->FindControl(zth::sys::utf8ToWide(button).c_str())) {
                              ShowColorOnControl(swatch, colour);
                              swatch->Invalidate();
                          }
                      });
}
