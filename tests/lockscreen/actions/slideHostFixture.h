// The fixture of the slide host's tests: the host with its start-pendant and end-pendant pages as a
// tab of the action tabs, on the start page's layout with end pendants of its own and no slide
// unlocker unless the test brings one; the designer's clicks on the end page's rows, the
// notifications the pages send, and the slide unlocker's end areas read back.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "editkit/pictures/labelButtonUI.h"
#include "lockscreen/actions/changeUnlockSlideEnd.h"
#include "lockscreen/actions/resEditChangeUnlockActionSlideApply.h"
#include "lockscreen/actions/unlockToApplicationListItem.h"
#include "model/amazing/amazingUnlockNode.h"
#include "slideStartPageFixture.h"

namespace zth::test {

// E1 (7) where an end area may lie, shown as an end pendant is or hidden as a pendant the picker
// offers; E2 (8) in the hot zone.
inline std::string slideEndPendantsXml(bool e1Shown) {
    return std::string(R"(<image name="E1" src="e1.png" x="700" y="1300" w="100" h="100")") +
           (e1Shown ? "/>" : R"( visible="false"/>)") +
           R"(<image name="E2" src="e2.png" x="500" y="1100" w="80" h="80" visible="false"/>)"
           "\n";
}

// A slide unlocker "unlocker2" starting on S with an EndPoint of the target at E1's place.
inline std::string slideUnlockerXml(const std::string& endPoints) {
    return R"(<unlocker name="unlocker2" visible="true">)" + areaXml("StartPoint", 400, 300, 100, 100) + endPoints +
           "</unlocker>\n";
}

// Keeps the type and sender of every notification.
class SentNotifications : public INotifyUI {
public:
    void Notify(TNotifyUI& msg) override { sent.emplace_back(msg.sType.GetData(), msg.pSender); }
    std::vector<std::pair<std::wstring, CControlUI*>> sent;
};

class SlideHostTest : public SlideStartPageTest {
protected:
    static constexpr int kE1 = 7;
    static constexpr int kE2 = 8;
    static constexpr int kCameraRow = 2;

    // The start page's layout without its slide unlocker, E1 and E2, then `more` (E1 shown when
    // `more` brings its EndPoint).
    void openHostLayout(const std::string& more = {}, bool e1Shown = false) {
        openSlideLayout(false, slideEndPendantsXml(e1Shown) + more);
    }

    // The window with the host, the slide choice ticked and the slide action chosen.
    void openHost(int language = 0) {
        openWindow(language, [this](CDrawPreview* preview) {
            host = new CResEditChangeUnlockActionSlideApply(&pm(), preview, nullptr);
            host->setPendantSet(&set);
            return host;
        });
        page = host->startPage();
        endPage = host->endPage();
        ASSERT_NE(endPage, nullptr) << "the host made no pages";
        pm().AddNotifier(&notifications);
        slideChoice->SetCheck(true);
        host->activate();
        backend->pumpUntilIdle();
    }
    void TearDown() override {
        if (endPage != nullptr)
            pm().RemoveNotifier(&notifications);
        SlideStartPageTest::TearDown();
    }

    CCheckBoxUI* rowBox(int row) {
        return dynamic_cast<CCheckBoxUI*>(
            button((L"listcheck_ListUnlock_SlideToApply_EndPendant_" + std::to_wstring(row)).c_str()));
    }
    CLabelButtonUI* rowPicture(int row) {
        return dynamic_cast<CLabelButtonUI*>(
            button((L"PicSampleLeftListUnlock_SlideToApply_EndPendant_" + std::to_wstring(row)).c_str()));
    }
    void clickNamed(const wchar_t* name) {
        click(button(name));
        backend->pumpUntilIdle();
    }
    void clickRowBox(int row) {
        click(rowBox(row));
        backend->pumpUntilIdle();
    }
    // Whether a click on the button opens the pendant picker (closed at once with OK).
    bool opensPicker(CControlUI* pictureButton) {
        bool opened = false;
        backend->expectModal([&](HWND window) {
            opened = true;
            auto* dialog = dynamic_cast<CResPendantDlg*>(
                reinterpret_cast<CWindowWnd*>(win::GetWindowLongPtrW(window, win::GWLP_USERDATA)));
            ASSERT_NE(dialog, nullptr);
            pressIn(*dialog, dialog->paintManager().FindControl(L"ResPendantDlgOKBtn"));
        });
        click(pictureButton);
        backend->pumpUntilIdle();
        backend->clearModalActions();
        return opened;
    }
    // The end pendants' tab, whose list builds its rows once shown.
    void showEndTab() { clickNamed(L"ResEditUnlock_SlideToApp_StopBtn"); }
    // On the end pendants' tab, the camera switched on and E1 picked as its end pendant.
    void chooseCameraE1() {
        showEndTab();
        clickRowBox(kCameraRow);
        pick(rowPicture(kCameraRow), {L"E1"});
    }
    static constexpr const wchar_t* kEndOk = L"ResEditUnlock_SlideToApp_EndPendant_OKBtn";
    static constexpr const wchar_t* kStartOk = L"ResEditUnlock_SlideToApp_StartPendant_OKBtn";

    // The canvas item of the pendant's end pendant for the target; null for none.
    CDrawItem* endItem(int displayIndex, const std::string& target) {
        return canvas->findItem(EndPendantItems::itemName(pendant(displayIndex), target));
    }
    // The target's EndPoint area in the layout read back, "y" in pixels; empty for none.
    StringMap storedEndArea(const std::string& target) {
        StringMap area;
        if (auto theme = stored())
            theme->amazing()->slideUnlockerAreas(target, area);
        return area;
    }
    static StringMap areaOf(const RECT& rect) {
        return StringMap{{"x", std::to_string(rect.left)},
                         {"y", std::to_string(rect.top)},
                         {"w", std::to_string(rect.right - rect.left)},
                         {"h", std::to_string(rect.bottom - rect.top)}};
    }
    // The senders of the notifications of the type since the last call: "start", "end" or "other".
    std::vector<std::string> sent(const wchar_t* type) {
        std::vector<std::string> roles;
        for (const auto& [sentType, sender] : notifications.sent)
            if (sentType == type)
                roles.push_back(sender == page ? "start" : sender == endPage ? "end" : "other");
        notifications.sent.clear();
        return roles;
    }

    CResEditChangeUnlockActionSlideApply* host = nullptr;
    CChangeUnlockSlideEnd* endPage = nullptr;
    SentNotifications notifications;
};

}  // namespace zth::test
