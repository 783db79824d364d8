// Tooltips and localized example pictures of the module pages.
#include "editkit/pictures/tooltipHelpers.h"

#include "model/utils/pathUtils.h"
#include "model/utils/textUtils.h"
#include "platform/duilib/paintManagerUI.h"
#include "ui/languageTables.h"

namespace {

constexpr int kChineseUi = 0;

CControlUI* findControl(CPaintManagerUI* manager, const std::wstring& name) {
    // A missing manager and an unknown name both give null, so callers need a single null test.
    return manager != nullptr ? manager->FindControl(name.c_str()) : nullptr;
}

void setContextTooltip(CControlUI* control, const std::string& resourceKey) {
    if (control == nullptr)
        return;
    // The suffix is joined to the key before the lookup, so a resource "abc" is looked up as
    // "abc_context".
    const std::wstring text = GetLanguageText(Utf8ToWstring(resourceKey) + L"_context");
    control->SetAttribute(L"tooltip", text.c_str());
}

}  // namespace

void ApplyTooltips(const ElementButtonMap& table, CPaintManagerUI* manager) {
    // Controls that the page does not have come back as null and are skipped, so a table may name
    // more controls than one layout holds.
    for (const auto& [control, resource] : table)
        setContextTooltip(findControl(manager, Utf8ToWstring(control)), resource);
}

void ApplyContextTooltips(const ElementButtonMap& table, CPaintManagerUI* manager, const std::string& resource,
                          const std::string& prefix) {
    for (const auto& [control, edited] : table) {
        if (edited == resource) {
            // The search ends at the first entry with this resource even when the manager holds no
            // such control; a later control that shares the resource is not tried instead.
            setContextTooltip(findControl(manager, Utf8ToWstring(control)), prefix + resource);
            return;
        }
    }
}

void SetTooltipFromText(CControlUI* control) {
    if (control == nullptr)
        return;
    const CDuiString text = control->GetText();
    control->SetAttribute(L"tooltip", text);
}

void ReplaceLineBreakTags(std::wstring& text) { ReplaceAllW(text, L"<n>", L"\r\n"); }

void SetLocalizedBkImage(const PreviewPictureMap& table, CPaintManagerUI* manager) {
    if (table.empty() || manager == nullptr)
        return;
    // The Chinese picture is shown for language 0 alone; every other value takes the English one.
    const bool chinese = GetUiLanguage() == kChineseUi;
    for (const auto& [name, pictures] : table) {
        CControlUI* control = findControl(manager, name);
        if (control == nullptr)
            continue;
        // Each pair overwrites the background set by the one before, in the order of the Chinese
        // picture names, which are the map's keys.
        for (const auto& [chinesePicture, englishPicture] : pictures)
            control->SetBkImage((GetModuleDir() + (chinese ? chinesePicture : englishPicture)).c_str());
    }
}
