// Colours, pictures, version rule and item handling of the contacts module-global page.
#include "modules/contacts/resEditModuleGobleContacts.h"

#include "model/theme/themeResource.h"
#include "modules/contacts/contactsGlobalElementTable.h"
#include "modules/contacts/resEditContactsModuleGlobalSelectAPicture.h"
#include "platform/duilib/optionUI.h"
#include "platform/duilib/paintManagerUI.h"
#include "platform/duilib/uiEvents.h"
#include "platform/sys/utf.h"
#include "ui/colorHelpers.h"
#include "ui/colorPicker.h"
#include "ui/messageBoxByKeys.h"
#include "ui/notifyTypes.h"

namespace {

const NodePath kColourNode{"contacts", "commonSetting", "text"};
const NodePath kPictureNode{"contacts", "commonSetting", "image"};

// The main window's contacts module button and the module page's button of this tab.
constexpr const wchar_t* kContactsModuleButton = L"ResEditContactsBtn";
constexpr const wchar_t* kGlobalTabButton = L"ResEditContactsGobletBtn";

// The swatch whose tooltip comes from its own key.
constexpr const char* kSeparatorResource = "vexo_list_separator_default";
constexpr const char* kSeparatorKeyPrefix = "globalmodule_";

// Hidden on VEXO5.0 themes and shown on others; the rule runs only when these and the lines
// below all exist.
constexpr const wchar_t* kLaterVersionControls[] = {
    L"ResContactsGlobalModulePreviewSelectItemF",         L"ResContactsGlobalModulePreviewSelectItemF_name",
    L"gobleSettingContactsCbtn8_2andText",                L"gobleSettingContactsCbtn8_3andText",
    L"listelement_gloabalsettingcontacts_selectItemG_1", L"listelement_gloabalsettingcontacts_selectItemG_3",
};
// Shown on VEXO5.0 themes and hidden on others.
constexpr const wchar_t* kVexo50Controls[] = {
    L"listelementContactsGlobalModule_selectItemA_color_5",
    L"listelementContactsGlobalModule_selectItemA_color_6",
};
constexpr const wchar_t* kItemA = L"ResContactsGlobalModulePreviewSelectItemA";

}  // namespace

CResEditModuleGobleContacts::CResEditModuleGobleContacts(CPaintManagerUI* manager)
    : CModuleScreenPage(manager, ContactsScreenPageSpecOf(ContactsScreenPageId::moduleGlobal)) {}

void CResEditModuleGobleContacts::FillElementMap() {
    elementButtonMap.clear();
    for (const ContactsGlobalElement& element : ContactsGlobalElements())
        elementButtonMap.emplace(element.button, element.resource);
}

void CResEditModuleGobleContacts::initControls() {
    FillElementMap();
    CModuleScreenPage::initControls();
}

void CResEditModuleGobleContacts::onNotify(TNotifyUI& msg) {
    if (msg.pSender == this && msg.sType == kNotifySelectInitItemMsg) {
        SelectFirstItem();
        return;
    }
    CModuleScreenPage::onNotify(msg);
}

void CResEditModuleGobleContacts::onReloadData() {
    applyGlobalVersionVisibility();
    ApplyItemTooltips();
    ApplyTooltips(elementButtonMap, paintManager());
    ApplyContextTooltips(elementButtonMap, paintManager(), kSeparatorResource, kSeparatorKeyPrefix);
}

void CResEditModuleGobleContacts::OnItemClick(TNotifyUI& msg) {
    bool handled = false;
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
    if (!handled) {
        const CDuiString name = msg.pSender->GetName();
        if (name == kContactsModuleButton || name == kGlobalTabButton)
            ReloadThemeMaps();
    }
    OnElementClick(msg);
}

void CResEditModuleGobleContacts::ReloadThemeMaps() {
    if (g_currentTheme == nullptr)
        return;
    pictureValues = g_currentTheme->getChildren(kPictureNode);
    colourValues = g_currentTheme->getChildren(kColourNode);
    RefreshElementButtons();
}

void CResEditModuleGobleContacts::RefreshElementButtons() {
    for (const auto& [button, resource] : elementButtonMap) {
        const auto stored = colourValues.find(resource);
        if (stored == colourValues.end())
            continue;
        std::string text = stored->second;
        ShowColorOnControl(paintManager()->FindControl(zth::sys::utf8ToWide(button).c_str()), TextToColor(text));
    }
    if (picturePage() != nullptr)
        static_cast<CResEditContactsModuleGlobalSelectAPicture*>(picturePage())->LoadPictures(pictureValues);
}

void CResEditModuleGobleContacts::OnElementClick(TNotifyUI& msg) {
    const auto element = elementButtonMap.find(zth::sys::wideToUtf8(msg.pSender->GetName().GetData()));
    if (element == elementButtonMap.end())
        return;
    const std::string& resource = element->second;
    LoadColorForPicker(kColourNode, resource);
    bool ok = false;
    std::string digits;
    const std::uint32_t colour = PickColor(ok, digits, paintManager()->GetPaintWindow());
    if (!ok)
        return;
    // The swatches show only what the theme took and wrote: a resource the theme lacks keeps its
    // old look, and a colour file that could not be written warns.
    bool committed = false;
    if (WriteColor(resource, ColorToText(colour), committed) != 0)
        return;
    if (!committed) {
        WarnByKey(kColorWriteFailedKey);
        return;
    }
    for (const auto& [button, edited] : elementButtonMap) {
        if (edited != resource)
            continue;
        if (CControlUI* swatch = paintManager()->FindControl(zth::sys::utf8ToWide(button).c_str())) {
            ShowColorOnControl(swatch, colour);
            swatch->Invalidate();
        }
    }
}

int CResEditModuleGobleContacts::WriteColor(const std::string& resource, const std::string& text, bool& committed) {
    committed = false;
    if (g_currentTheme == nullptr)
        return kNoThemeOpen;
    const int result = g_currentTheme->setValue(kColourNode, resource, text);
    committed = g_currentTheme->commit(kColourNode);
    return result;
}

void CResEditModuleGobleContacts::ShowOptionState(const std::wstring& buttonName, const std::string& value) {
    if (auto* box = dynamic_cast<CCheckBoxUI*>(paintManager()->FindControl(buttonName.c_str())))
        box->SetCheck(value == "true");
}

void CResEditModuleGobleContacts::applyGlobalVersionVisibility() {
    if (g_currentTheme == nullptr)
        return;
    CPaintManagerUI* manager = paintManager();
    for (const wchar_t* name : kLaterVersionControls)
        if (manager->FindControl(name) == nullptr)
            return;
    for (const wchar_t* name : kVexo50Controls)
        if (manager->FindControl(name) == nullptr)
            return;
    if (manager->FindControl(kItemA) == nullptr)
        return;
    const bool vexo50 = g_currentTheme->getVersion() == kVersionVexo50;
    for (const wchar_t* name : kLaterVersionControls)
        manager->FindControl(name)->SetVisible(!vexo50);
    for (const wchar_t* name : kVexo50Controls)
        manager->FindControl(name)->SetVisible(vexo50);
    SelectFirstItem();
}
