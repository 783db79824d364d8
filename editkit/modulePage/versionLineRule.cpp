// Applying a version rule to a page's lines.
#include "editkit/modulePage/versionLineRule.h"

#include "model/theme/themeResource.h"
#include "platform/duilib/containerUI.h"
#include "platform/duilib/paintManagerUI.h"

namespace {

// Shows or hides list rows and named controls by the open theme's version. One LineChange is
// looked up in the rule's table, applied to the rows and names, and reversed for the opposite
// controls. A null control or a keep leaves the visibility as it was.
void change(CControlUI* control, LineChange what) {
    if (control != nullptr && what != LineChange::keep)
        control->SetVisible(what == LineChange::show);
}

// A keep comes back unchanged, so a version that leaves the lines alone leaves their opposites
// alone too.
LineChange reversed(LineChange what) {
    return what == LineChange::show ? LineChange::hide : what == LineChange::hide ? LineChange::show : what;
}

}  // namespace

void ApplyVersionLineRule(const VersionLineRule& rule, CControlUI* list, CPaintManagerUI* manager) {
    const int version = g_currentTheme != nullptr ? g_currentTheme->getVersion() : kVersionNone;
    // The version is the index into the four entries of byVersion, with kVersionNone as the last,
    // so a value outside that range must stop here.
    if (version < 0 || version > kVersionNone)
        return;
    const LineChange what = rule.byVersion[static_cast<std::size_t>(version)];
    // GetInterface gives null for a control that is no container; the rows are then skipped while
    // the named controls are still changed.
    auto* rows = list != nullptr ? static_cast<CContainerUI*>(list->GetInterface(L"Container")) : nullptr;
    for (int row : rule.rows)
        change(rows != nullptr ? rows->GetItemAt(row) : nullptr, what);
    for (const wchar_t* name : rule.names)
        change(manager->FindControl(name), what);
    for (const wchar_t* name : rule.opposite)
        change(manager->FindControl(name), reversed(what));
}
