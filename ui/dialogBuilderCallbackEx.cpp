// The control factory and the page table it reads.
#include "ui/dialogBuilderCallbackEx.h"

#include <cwchar>

#include "platform/duilib/duiString.h"
#include "ui/buttonGifUI.h"
#include "ui/keptInsideLayoutUI.h"

namespace {

// Installed on the UI thread before the first layout is built.
std::span<const PageCreator> g_pageCreators;

// The entry, not the caller, decides whether case counts, so one table can mix both kinds.
bool tagMatches(const PageCreator& entry, LPCTSTR tag) {
    if (entry.match == TagMatch::exact)
        return std::wcscmp(entry.tag, tag) == 0;
    return CDuiString(entry.tag).CompareNoCase(tag) == 0;
}

}  // namespace

void InstallPageCreators(std::span<const PageCreator> table) { g_pageCreators = table; }

void CDialogBuilderCallbackEx::setOwner(CPaintManagerUI* owner) {
    // A null owner does not use up the one setting; the first non-null pointer stays.
    if (_owner == nullptr)
        _owner = owner;
}

CControlUI* CDialogBuilderCallbackEx::CreateControl(LPCTSTR pstrClass) {
    if (pstrClass == nullptr)
        return nullptr;
    // Pages are tried first, so a table entry tagged "ButtonGif" would win over the built-in
    // button.
    if (CControlUI* page = createPage(pstrClass))
        return page;
    if (CControlUI* extra = createExtraControl(pstrClass))
        return extra;
    return createGifButton(pstrClass);
}

CControlUI* CDialogBuilderCallbackEx::createPage(LPCTSTR tag) const {
    // The first match wins, so a later entry with the same tag is never reached.
    for (const PageCreator& entry : g_pageCreators) {
        // Pages get whatever owner is stored now, null if setOwner has not run; set it before
        // building a layout.
        if (tagMatches(entry, tag))
            return entry.create(_owner);
    }
    // Null lets CreateControl try the next maker.
    return nullptr;
}

CControlUI* CDialogBuilderCallbackEx::createExtraControl(LPCTSTR tag) const {
    return std::wcscmp(tag, L"KeptInsideLayout") == 0 ? new CKeptInsideLayoutUI : nullptr;
}

CControlUI* CDialogBuilderCallbackEx::createGifButton(LPCTSTR tag) const {
    return std::wcscmp(tag, L"ButtonGif") == 0 ? new CButtonGifUI : nullptr;
}
