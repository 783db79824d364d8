// The fixture of the text and clock page's tests: the page hosted as the amazing page hosts it,
// beside a preview canvas and with the four fields of a position panel, on a theme whose amazing
// layout the test writes; what the layout holds after reopening the theme, and the designer's
// pictures of a size.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "editkit/canvas/drawItem.h"
#include "editkit/canvas/drawPreview.h"
#include "editkit/canvas/positionFrame.h"
#include "lockscreen/shared/lockScreenFixture.h"
#include "lockscreen/amazing/changeUnlockTextList.h"
#include "lockscreen/amazing/changeUnlockTextListItem.h"
#include "lockscreen/shared/lockElementKinds.h"
#include "lockscreen/amazing/resEditChangeUnlockTimer.h"
#include "lockscreen/amazing/timerPageSheet.h"
#include "lockscreen/amazing/timerPreviewItems.h"
#include "model/amazing/amazingUnlockNode.h"
#include "platform/duilib/editUI.h"
#include "platform/duilib/labelUI.h"
#include "platform/sys/timeSource.h"
#include "platform/sys/utf.h"
#include "lockscreen/shared/previewSide.h"
#include "support/messageBoxScript.h"
#include "support/pictureHeaderBytes.h"
#include "ui/languageTables.h"
#include "ui/notifyTypes.h"
#include "ui/shellState.h"

namespace zth::test {

// The three text elements of the list, in row order.
inline const std::string kDateText =
    R"(<text src="system.date" x="100" y="300" w="400" h="60" size="20" color="#ff112233" align="left"/>)";
inline const std::string kAmPmText =
    R"(<text src="system.time.ampm" x="1000" y="400" w="200" h="60" size="22" color="#ff445566" align="right"/>)";
inline const std::string kOwnerText =
    R"(<text src="system.ownerinfo.text" x="100" y="1900" w="300" h="400" size="24" color="#80ffffff" align="middle"/>)";
inline const std::string kThreeTexts = kDateText + kAmPmText + kOwnerText;

class TimerPageTest : public LockScreenTest {
protected:
    void SetUp() override {
        LockScreenTest::SetUp();
        sys::setTimeSource(&clock);
        clock.setLocalTime({2026, 3, 2, 1, 9, 15, 0, 0});
    }
    void TearDown() override {
        sys::setTimeSource(nullptr);
        LockScreenTest::TearDown();
        g_timerPreviewItems.clear();
        g_videoPreviewItems.clear();
        g_amazingPreviewDesc = nullptr;
        g_videoPreviewDesc = nullptr;
        g_lastExplainedKind = kLockElementNone;
    }

    // The theme of the version with these layout elements, then the window with the canvas, the
    // panel's fields and the page, the language's texts shown, and the main window's reload.
    void openPage(int version, const std::string& body, int language = 0, SIZE screen = {1280, 1024}) {
        ASSERT_NE(openLayout(version, body), nullptr);
        openHost(version, language, screen);
        broadcast(kNotifyReloadDataMsg);
    }
    // The window alone, no reload yet.
    void openHost(int version, int language = 0, SIZE screen = {1280, 1024}) {
        backend->setFullScreenClientSize(screen);
        useLanguage(language);
        canvas = NewLockCanvas(version == kVersionVexo91);
        canvas->setNotifyEnabled(true);
        CHorizontalLayoutUI* fields = NewPositionFields(panel);
        auto* left = new CVerticalLayoutUI;
        left->SetFixedWidth(280);
        left->Add(fields);
        left->Add(canvas);
        left->Add(new CControlUI);
        page = new CResEditChangeUnlockTimer(&pm(), canvas, &panel, *sheet);
        auto* root = new CHorizontalLayoutUI;
        root->SetBkColor(0xFFFFFFFF);
        root->Add(left);
        root->Add(page);
        openWith(root, 860, 900);
        SetLanguagePaintManager(&pm());
        g_mainWindowHandle = hwnd;
        g_amazingPreviewDesc = &explanation;
        g_videoPreviewDesc = &explanation;
        showLanguage(language);
        backend->pumpUntilIdle();
    }

    void broadcast(const wchar_t* type) {
        pm().SendNotify(nullptr, type);
        backend->pumpUntilIdle();
    }

    // The element as the layout file holds it, read by a theme opened anew.
    StringMap storedText(const std::string& key) {
        const auto reopened = ThemeResource::open("t", true, "");
        EXPECT_NE(reopened, nullptr);
        return reopened != nullptr ? reopened->amazing()->textElementFor(key) : StringMap();
    }
    StringMap storedClock(std::uint32_t bit) {
        const auto reopened = ThemeResource::open("t", true, "");
        return reopened != nullptr ? reopened->amazing()->clockElement(bit) : StringMap();
    }

    CChangeUnlockTextList* list() { return page->textList(); }
    // The row of the element, found by its content box.
    CChangeUnlockTextListItem* row(const std::string& key) {
        CControlUI* content = pm().FindControl(sys::utf8ToWide(key).c_str());
        auto* found = content != nullptr ? dynamic_cast<CChangeUnlockTextListItem*>(content->GetParent()) : nullptr;
        EXPECT_NE(found, nullptr) << key;
        return found;
    }
    CDrawItem* item(const std::string& key) { return canvas->findItem(key); }

    // The designer's PNG of that size, outside the theme.
    std::wstring picture(const std::string& name, int width, int height) {
        return sys::utf8ToWide(writeProgramFile("designer/" + name, wholePng(width, height)));
    }

    // Every box that opens while `action` runs is read into the list and closed with OK.
    template <class Action>
    std::vector<std::wstring> boxesOf(Action action, int boxes) {
        std::vector<std::wstring> shown;
        for (int i = 0; i < boxes; ++i)
            backend->expectModal([this, &shown](HWND box) {
                ShownMessageBox read;
                EXPECT_TRUE(readMessageBox(box, read));
                shown.push_back(read.text);
                pressMessageBoxOk(*backend, box);
            });
        action();
        backend->pumpUntilIdle();
        EXPECT_EQ(backend->pendingModalActions(), 0u);
        backend->clearModalActions();
        return shown;
    }

    sys::ManualTimeSource clock;
    // The style whose page openHost builds.
    const TimerPageSheet* sheet = &AmazingTimerSheet();
    CPositionFrame panel;
    CDrawPreview* canvas = nullptr;
    CResEditChangeUnlockTimer* page = nullptr;
    CLabelUI explanation;
};

inline std::string show(const RECT& r) { return duilib::test::show(r); }

}  // namespace zth::test
