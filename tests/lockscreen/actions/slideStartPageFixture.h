// The fixture of the slide start-pendant page's tests: the page as a tab of the action tabs beside
// a preview canvas, the amazing page's action tab button and the slide choice, on the action
// layout of actionPageFixture.h with pendants of its own, with or without the slide unlocker and
// its knob K; the designer's
// clicks on the state buttons and in the pendant picker, and the slide unlocker read back.
#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "actionPageFixture.h"
#include "editkit/canvas/drawItem.h"
#include "editkit/pictures/zResPicturePage.h"
#include "lockscreen/actions/changeUnlockSlideStart.h"
#include "lockscreen/pendants/pendantKey.h"
#include "lockscreen/pendants/resPendantDlg.h"
#include "lockscreen/pendants/visibilityExpression.h"
#include "model/amazing/amazingUnlockNode.h"
#include "model/amazing/screenHeightForm.h"
#include "model/utils/textUtils.h"
#include "platform/duilib/optionUI.h"
#include "platform/duilib/tabLayoutUI.h"
#include "platform/win/window.h"
#include "support/pictureCells.h"
#include "ui/notifyTypes.h"

namespace zth::test {

// Beside P (0), Q (1) and H (2, in the hot zone): S (3) the start pendant to be, A (4), B (5),
// N (6) at a negative x, and K (7), the slide unlocker's knob, when the layout has one.
inline const std::string kSlideStartPendants =
    R"(<image name="S" src="s.png" x="400" y="300" w="100" h="100" visible="false"/>)"
    R"(<image name="A" src="a.png" x="420" y="320" w="60" h="60" visible="false"/>)"
    R"(<image name="B" src="b.png" x="600" y="300" w="60" h="60" visible="false"/>)"
    R"(<image name="N" src="n.png" x="-10" y="300" w="60" h="60" visible="false"/>)"
    "\n";

class SlideStartPageTest : public ActionPageTest {
protected:
    static constexpr int kS = 3;
    static constexpr int kA = 4;
    static constexpr int kB = 5;
    static constexpr int kN = 6;
    static constexpr int kK = 7;

    // `more` (pendants after these, unlockers) ends the layout.
    void openSlideLayout(bool withSlide, const std::string& more = {}) {
        const std::string body = kActionPendants + kSlideStartPendants + (withSlide ? kSlideKnob : std::string()) +
                                 kCameraUnlocker + (withSlide ? kSlideUnlocker : std::string()) + more;
        ASSERT_NE(openLayout(kVersionVexo80, body), nullptr);
        for (const char* name :
             {"p.png", "q.png", "h.png", "s.png", "a.png", "b.png", "n.png", "k.png", "e1.png", "e2.png"})
            writeProgramFile(std::string("res/t/unlock/drawable-hdpi/") + name, wholePng(8, 8));
        set = UnlockPendantSet();
        set.reload();
    }

    // The window with the page, loaded from the set and activated as its host does.
    void openPage(int language = 0) {
        openWindow(language, [this](CDrawPreview* preview) {
            page = new CChangeUnlockSlideStart(&pm(), preview);
            return page;
        });
        page->loadFromModel(&set);
        pm().SendNotify(page, kNotifyCreatePendantInPreViewSlideToApp);
        backend->pumpUntilIdle();
    }

    // The window with the canvas, the action tab button and the slide choice beside the action
    // tabs, whose tab 1 is the page `make` builds over the canvas.
    template <class Make>
    void openWindow(int language, Make make) {
        useLanguage(language);
        canvas = new CDrawPreview(1080, 1920, false);
        canvas->SetFixedWidth(270);
        canvas->SetFixedHeight(480);
        canvas->setMouseEditing(true);
        actionTab = fixed(new COptionUI, L"ResEditUnlockChangeActionBtn", 0, 24);
        actionTab->Selected(true);
        slideChoice = fixed(new CCheckBoxUI, L"UserItSelfUnlockDeblock_Slide_Check", 0, 24);
        auto* left = new CVerticalLayoutUI;
        left->SetFixedWidth(280);
        for (CControlUI* control : std::initializer_list<CControlUI*>{canvas, actionTab, slideChoice})
            left->Add(control);
        left->Add(new CControlUI);
        tabs = new CTabLayoutUI;
        tabs->SetName(L"ResEditUnlockActionModule");
        tabs->Add(new CControlUI);
        tabs->Add(make(canvas));
        tabs->SelectItem(1);
        auto* root = new CHorizontalLayoutUI;
        root->SetBkColor(0xFFFFFFFF);
        root->Add(left);
        root->Add(tabs);
        openWith(root, 900, 620);
        SetLanguagePaintManager(&pm());
        g_mainWindowHandle = hwnd;
        showLanguage(language);
        backend->pumpUntilIdle();
    }

    CControlUI* button(const wchar_t* name) {
        CControlUI* found = pm().FindControl(name);
        EXPECT_NE(found, nullptr);
        return found;
    }
    CControlUI* beforeButton() { return button(L"ResEditUnlock_SlideToApp_StartPendant_BeforePushBtn"); }
    CControlUI* afterPressButton() { return button(L"ResEditUnlock_SlideToApp_StartPendant_AfterPushBtn"); }
    CControlUI* afterSlideButton() { return button(L"ResEditUnlock_SlideToApp_StartPendant_AfterSlideBtn"); }

    // Clicks the state button; in the picker that opens the pictures of the names are pressed
    // (each press toggles its mark) and the picker is closed with OK. The texts of the message
    // boxes expected after it, each closed with OK.
    std::vector<std::wstring> pick(CControlUI* stateButton, const std::vector<std::wstring>& names, int boxes = 0) {
        std::vector<std::wstring> shown;
        backend->expectModal([&](HWND window) {
            auto* dialog = dynamic_cast<CResPendantDlg*>(
                reinterpret_cast<CWindowWnd*>(win::GetWindowLongPtrW(window, win::GWLP_USERDATA)));
            ASSERT_NE(dialog, nullptr);
            for (const std::wstring& name : names) {
                const std::vector<PictureItemInfo> offered = dialog->chosenPictures();
                const auto found = std::find_if(offered.begin(), offered.end(), [&](const PictureItemInfo& item) {
                    return item.displayName == name;
                });
                ASSERT_NE(found, offered.end()) << "not offered";
                pressIn(*dialog, PictureCellAt(gridOf(*dialog), found->index)->labelControl());
            }
            pressIn(*dialog, dialog->paintManager().FindControl(L"ResPendantDlgOKBtn"));
        });
        for (int i = 0; i < boxes; ++i)
            backend->expectModal([this, &shown](HWND box) {
                ShownMessageBox read;
                EXPECT_TRUE(readMessageBox(box, read));
                shown.push_back(read.text);
                pressMessageBoxOk(*backend, box);
            });
        click(stateButton);
        backend->pumpUntilIdle();
        EXPECT_EQ(backend->pendingModalActions(), 0u) << "no picker or fewer boxes opened";
        backend->clearModalActions();
        return shown;
    }
    void pressIn(CResPendantDlg& dialog, const CControlUI* control) {
        ASSERT_NE(control, nullptr);
        backend->click(dialog.GetHWND(), centre(control).x, centre(control).y);
        backend->pumpUntilIdle();
    }
    static ZResPicturePage* gridOf(CResPendantDlg& dialog) {
        auto* root = static_cast<CContainerUI*>(dialog.paintManager().GetRoot());
        return static_cast<ZResPicturePage*>(static_cast<CContainerUI*>(root->GetItemAt(1))->GetItemAt(0));
    }

    // Drags the canvas item by 100 design pixels right and down; its bounds after the drag.
    RECT drag(CDrawItem* item) {
        // The canvas shows a quarter of the design size: 25 window pixels are 100 design pixels.
        const RECT bounds = item->getBounds();
        const RECT view = canvas->GetPos();
        const POINT from{view.left + (bounds.left + bounds.right) / 8, view.top + (bounds.top + bounds.bottom) / 8};
        backend->mouseMove(hwnd, from.x, from.y);
        backend->mouseDown(hwnd, from.x, from.y);
        backend->mouseMove(hwnd, from.x + 25, from.y + 25);
        backend->mouseUp(hwnd, from.x + 25, from.y + 25);
        backend->pumpUntilIdle();
        return item->getBounds();
    }

    // The canvas item of the pendant in the state of the option; null for none.
    CDrawItem* stateItem(int displayIndex, int option) {
        return canvas->findItem(
            PendantKey(displayIndex, WstringToUtf8(pendant(displayIndex).name), std::to_string(option)));
    }

    // The slide unlocker's start area in the layout read back, "y" in pixels; empty for none.
    StringMap storedStartArea() {
        auto theme = stored();
        const std::string name = theme != nullptr ? theme->amazing()->unlockerNameAt(2, 0) : std::string();
        if (name.empty())
            return {};
        const std::string text = layoutText();
        const size_t unlocker = text.find("<unlocker name=\"" + name + "\"");
        const size_t start = text.find("<StartPoint", unlocker);
        if (unlocker == std::string::npos || start == std::string::npos)
            return {};
        const std::string element = text.substr(start, text.find('>', start) - start);
        StringMap area;
        for (const char* key : {"x", "y", "w", "h"}) {
            const std::string mark = std::string(" ") + key + "=\"";
            const size_t at = element.find(mark);
            if (at != std::string::npos)
                area[key] = element.substr(at + mark.size(), element.find('"', at + mark.size()) - at - mark.size());
        }
        area["y"] = toPixels(area["y"], 1920);
        return area;
    }

    CDrawPreview* canvas = nullptr;
    CChangeUnlockSlideStart* page = nullptr;
    CTabLayoutUI* tabs = nullptr;
    COptionUI* actionTab = nullptr;
    CCheckBoxUI* slideChoice = nullptr;
};

}  // namespace zth::test
