// Building, fitting and version rules of the contacts colour selection pages.
#include "modules/contacts/contactsColorSelectPage.h"

#include "model/theme/themeResource.h"
#include "platform/duilib/containerUI.h"
#include "platform/duilib/paintManagerUI.h"
#include "platform/win/screen.h"
#include "ui/notifyTypes.h"
#include "ui/uiHelpers.h"

namespace {

// Narrow screens: below this width the list gets its top padding, at or below this height its cap.
constexpr int kWideScreenWidth = 1280;
constexpr int kLowScreenHeight = 768;
constexpr int kListHeightCap = 520;
constexpr RECT kListTopPadding{0, 20, 0, 0};

// Accepts a null control, so callers can pass the result of a lookup straight in. With keep the
// control is not touched at all, which is different from showing it.
void change(CControlUI* control, LineChange what) {
    if (control != nullptr && what != LineChange::keep)
        control->SetVisible(what == LineChange::show);
}

}  // namespace

CContactsColorSelectPage::CContactsColorSelectPage(CPaintManagerUI* manager, const ContactsColorPageSpec& spec)
    : ZLayoutPage(manager, spec.layoutFile), _spec(spec) {}

// Finds the list before anything is fitted; _list also serves applyVersionRows later, which copes
// with it being null.
void CContactsColorSelectPage::initControls() {
    _list = paintManager()->FindControl(_spec.listName);
    if (_list == nullptr)
        return;
    if (_spec.topPadding && zth::win::GetSystemMetrics(zth::win::SM_CXFULLSCREEN) < kWideScreenWidth)
        _list->SetPadding(kListTopPadding);
    FitControlToScreen(_list, _spec.widthMargin);
    if (_spec.heightCap && zth::win::GetSystemMetrics(zth::win::SM_CYFULLSCREEN) <= kLowScreenHeight)
        _list->SetMaxHeight(kListHeightCap);
}

// Reacts to the reload message only when it has no sender, so the same message type sent by a
// control is ignored here.
void CContactsColorSelectPage::onNotify(TNotifyUI& msg) {
    if (msg.pSender == nullptr && msg.sType == kNotifyReloadDataMsg)
        applyVersionRows();
}

void CContactsColorSelectPage::applyVersionRows() {
    const VersionLineRule* rule = _spec.versionRule;
    if (rule == nullptr)
        return;
    // Without a loaded theme the version counts as kVersionNone, which has its own entry in
    // byVersion.
    const int version = g_currentTheme != nullptr ? g_currentTheme->getVersion() : kVersionNone;
    // Keeps the index within 0 to kVersionNone, both included; for any other version all lines
    // stay as they are.
    if (version < 0 || version > kVersionNone)
        return;
    const LineChange what = rule->byVersion[static_cast<std::size_t>(version)];
    // GetInterface is asked for the container side of the list. If the list is missing or gives
    // none, each row becomes null and is skipped, while the named controls below are still
    // handled.
    auto* rows = _list != nullptr ? static_cast<CContainerUI*>(_list->GetInterface(L"Container")) : nullptr;
    for (int row : rule->rows)
        change(rows != nullptr ? rows->GetItemAt(row) : nullptr, what);
    // Names are looked up through the paint manager, not inside the list, so they may belong to
    // controls anywhere in its window.
    for (const wchar_t* name : rule->names)
        change(paintManager()->FindControl(name), what);
}
