// The fixture of the amazing page's tests: the lock-screen module page in the smallest main
// window's room with its amazing tab shown, as the designer reaches it, the page's preview and
// panel fields, and the notifications its tab buttons send.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "editkit/canvas/drawItem.h"
#include "editkit/canvas/drawPreview.h"
#include "lockscreen/amazing/resEditChangeUnlock.h"
#include "platform/duilib/editUI.h"
#include "unlockHostFixture.h"

namespace zth::test {

class AmazingPageTest : public UnlockHostTest {
protected:
    // The host on a theme of the version (none for -1), the amazing tab shown.
    void openAmazing(int version, int language = 0) {
        openHost(version, language, 1184, 720);
        clickNamed(L"ResEditUnlockChangeBtn");
    }
    CResEditChangeUnlock* page() { return host->amazingPage(); }
    CDrawPreview* preview() { return page()->preview(); }
    CDrawItem* item(const char* name) { return preview()->findItem(name); }
    CEditUI* edit(const wchar_t* name) { return dynamic_cast<CEditUI*>(named(name)); }
    std::wstring text(const wchar_t* name) { return edit(name)->GetText().GetData(); }
    int shownTab() { return page()->subPages()->GetCurSel(); }

    // The tab buttons' notifications recorded since the last clear, with their senders.
    std::vector<std::pair<std::string, CControlUI*>> told() const {
        static const char* const kTypes[] = {
            "Notify_DelPendantPreView", "Notify_CreatePendantInPreView_UnlockWallPaper",
            "Notify_CreatePendantInPreView", "Notify_DelUnlockStyle", "Notify_ResetCheck",
            "Notify_DelUnlockMsgCtrl", "Notify_AddUnlockMsgCtrl"};
        std::vector<std::pair<std::string, CControlUI*>> result;
        for (const auto& seen : recorder.seen)
            for (const char* type : kTypes)
                if (seen.type == type)
                    result.emplace_back(seen.type, seen.sender);
        return result;
    }
};

}  // namespace zth::test
