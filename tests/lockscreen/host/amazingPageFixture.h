// The fixture of the amazing page's tests: the lock-screen module page in the smallest main
// window's room with its amazing tab shown, as the designer reaches it, the page's preview and
// panel fields, and the notifications its tab buttons send.
#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "editkit/canvas/drawItem.h"
#include "editkit/canvas/drawPreview.h"
#include "lockscreen/host/resEditChangeUnlock.h"
#include "platform/duilib/editUI.h"
#include "platform/win/windowPlacement.h"
#include "support/moduleLayoutSweep.h"
#include "unlockHostFixture.h"

namespace zth::test {

class AmazingPageTest : public UnlockHostTest {
protected:
    // The host on a theme of the version (none for -1), the amazing tab shown.
    void openAmazing(int version, int language = 0) {
        openHost(version, language, 1184, 720);
        clickNamed(L"ResEditUnlockChangeBtn");
    }
    // The same in the room a screen of the size leaves the module page (the main window fills the
    // screen), below the fixture's bar of module buttons.
    void openAmazingOnScreen(int version, int language, SIZE screen) {
        const SIZE window = windowOnScreen(screen);
        openHost(version, language, window.cx, window.cy);
        clickNamed(L"ResEditUnlockChangeBtn");
    }
    // The window resized to the room of another screen, laid out again.
    void resizeToScreen(SIZE screen) {
        const SIZE window = windowOnScreen(screen);
        ASSERT_TRUE(win::SetWindowPos(hwnd, nullptr, 0, 0, window.cx, window.cy, win::SWP_NOMOVE | win::SWP_NOZORDER));
        backend->pumpUntilIdle();
    }
    static SIZE windowOnScreen(SIZE screen) {
        return {screen.cx - (kSmallestScreen.cx - kModulePageSize.cx),
                screen.cy - (kSmallestScreen.cy - kModulePageSize.cy) + kModuleBarHeight};
    }
    CResEditChangeUnlock* page() { return host->amazingPage(); }
    CDrawPreview* preview() { return page()->preview(); }
    CDrawItem* item(const char* name) { return preview()->findItem(name); }
    CEditUI* edit(const wchar_t* name) { return dynamic_cast<CEditUI*>(named(name)); }
    std::wstring text(const wchar_t* name) { return edit(name)->GetText().GetData(); }
    int shownTab() { return page()->subPages()->GetCurSel(); }

    // The window point of a design point of the preview.
    POINT onPreview(int x, int y) {
        const RECT rc = preview()->GetPos();
        const RECT design = preview()->designRect();
        return {rc.left + x * (rc.right - rc.left) / design.right, rc.top + y * (rc.bottom - rc.top) / design.bottom};
    }
    // The designer clicks the item on the preview: the canvas selects it and its sub-page fills
    // the panel.
    void clickOnPreview(CDrawItem* target) {
        ASSERT_NE(target, nullptr);
        const RECT b = target->getBounds();
        click(onPreview((b.left + b.right) / 2, (b.top + b.bottom) / 2));
        backend->pumpUntilIdle();
    }
    // Clicks into the panel's field and replaces its text by typing.
    void typeIn(const wchar_t* name, const std::wstring& value) {
        CEditUI* field = edit(name);
        ASSERT_NE(field, nullptr);
        click(field);
        field->SetSel(0, static_cast<int>(field->GetText().GetLength()));
        if (value.empty())
            key(win::VK_BACK);
        else
            type(value);
        backend->pumpUntilIdle();
    }
    // Typed, then Enter.
    void enter(const wchar_t* name, const std::wstring& value) {
        typeIn(name, value);
        key(win::VK_RETURN);
        backend->pumpUntilIdle();
    }
    // The position fields' texts, x, y, w, h.
    std::vector<std::wstring> fields() {
        return {text(L"positionx"), text(L"positiony"), text(L"positionw"), text(L"positionh")};
    }
    // The theme as its files hold it now.
    std::unique_ptr<ThemeResource> stored() { return ThemeResource::open("t", true, ""); }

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
