// The wait window on the headless backend and its virtual clock: its layout with the spinner, the
// time-out that tells the run that made it, the ends that come early or twice, and its texts.
#include "editkit/device/resApkPackLoading.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "platform/duilib/labelUI.h"
#include "platform/win/messages.h"
#include "platform/win/focusCapture.h"
#include "platform/win/timers.h"
#include "platform/win/window.h"
#include "platform/win/windowPlacement.h"
#include "support/pageFixture.h"
#include "ui/buttonGifUI.h"
#include "ui/shellState.h"

namespace zth::test {
namespace {

// Opens the window's paint manager to the test.
class LoadingWindow : public CResApkPackLoading {
public:
    using CResApkPackLoading::m_PaintManager;
};

class ApkPackLoadingTest : public PageTest {
protected:
    void SetUp() override {
        PageTest::SetUp();
        openLayout(L"<VerticalLayout bkcolor=\"#FFEEEEEE\" />", 900, 700);
        g_mainWindowHandle = pm().GetPaintWindow();
        packing = packingWindow.create(L"ApkPackPage", win::WS_POPUP, RECT{0, 0, 10, 10});
        // A window of the same title that no run belongs to: only the run's own window hears.
        decoy = decoyWindow.create(L"ApkPackPage", win::WS_POPUP, RECT{0, 0, 10, 10});
    }

    // Creates the window over the main window, as every user does.
    HWND create(LoadingWindow& window, std::uint32_t seconds, bool target = true) {
        window.setTimeoutSeconds(seconds);
        if (target)
            window.setExpiryTarget(packing, 17);
        const HWND hwnd = window.Create(g_mainWindowHandle, L"ApkPackLoading", CResApkPackLoading::kStyle,
                                        CResApkPackLoading::kExStyle);
        window.CenterWindow();
        return hwnd;
    }

    UINT showModal(LoadingWindow& window, const std::function<void(HWND)>& script) {
        backend->expectModal(script);
        return window.ShowModal();
    }

    // The WM_PACKING_FAILED messages the window posted to `hwnd`, as their wParam.
    std::vector<WPARAM> expiriesTo(HWND hwnd) const {
        std::vector<WPARAM> runs;
        for (const auto& m : backend->messages(win::WM_PACKING_FAILED))
            if (m.hwnd == hwnd && m.posted)
                runs.push_back(m.wParam);
        return runs;
    }

    std::wstring shownText(LoadingWindow& window) {
        CControlUI* label = window.m_PaintManager.FindControl(L"Apkloading_Text");
        return label != nullptr ? label->GetText().str() : L"(no label)";
    }

    win::test::TestWindow packingWindow{journal};
    win::test::TestWindow decoyWindow{journal};
    HWND packing = nullptr;
    HWND decoy = nullptr;
};

TEST_F(ApkPackLoadingTest, ExpiresAfterItsTimeOutTellingTheRunThatMadeIt) {
    struct Case {
        const char* what;
        std::uint32_t seconds;
        std::uint64_t stillOpenAt;  // ms; 0: none
        bool target;
    };
    const Case cases[] = {
        {"120 s", 120, 119999, true},
        {"never set: the first tick", 0, 0, true},
        {"without a target (the picture import)", 120, 119999, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        backend->clearMessages();
        LoadingWindow window;
        const HWND hwnd = create(window, c.seconds, c.target);
        ASSERT_NE(hwnd, nullptr);
        const UINT result = showModal(window, [&](HWND shown) {
            EXPECT_EQ(shown, hwnd);
            EXPECT_FALSE(win::IsWindowEnabled(g_mainWindowHandle)) << "the owner waits";
            if (c.stillOpenAt > 0) {
                backend->advanceClock(c.stillOpenAt);
                EXPECT_TRUE(win::IsWindow(hwnd));
                EXPECT_TRUE(expiriesTo(packing).empty());
                backend->advanceClock(1);
            } else {
                backend->advanceClock(win::USER_TIMER_MINIMUM);
            }
        });
        EXPECT_EQ(result, 1u);
        EXPECT_FALSE(win::IsWindow(hwnd));
        EXPECT_EQ(expiriesTo(packing), c.target ? std::vector<WPARAM>{17} : std::vector<WPARAM>{});
        EXPECT_TRUE(expiriesTo(decoy).empty());
        EXPECT_TRUE(win::IsWindowEnabled(g_mainWindowHandle));
    }
}

// The end of a worker that finished before the wait began is waiting in the queue: the window
// closes as its loop starts, without a time-out and without telling anyone of an expiry.
TEST_F(ApkPackLoadingTest, AnEndBeforeTheWindowShowsClosesItAtOnce) {
    LoadingWindow window;
    const HWND hwnd = create(window, 120);
    window.finish();
    EXPECT_EQ(window.ShowModal(), 1u);
    EXPECT_FALSE(win::IsWindow(hwnd));
    EXPECT_EQ(backend->pendingModalActions(), 0u);
    EXPECT_TRUE(expiriesTo(packing).empty());
    // Nothing is left to fire later.
    backend->advanceClock(200000);
    EXPECT_TRUE(expiriesTo(packing).empty());
}

TEST_F(ApkPackLoadingTest, EndsAskedForTwiceOrAfterTheExpiryAreHarmless) {
    LoadingWindow window;
    const HWND hwnd = create(window, 1);
    const UINT result = showModal(window, [&](HWND) {
        backend->advanceClock(1000);
        window.finish();
        win::PostMessageW(hwnd, win::WM_CLOSE, 0, 0);
        backend->pumpUntilIdle();
    });
    EXPECT_EQ(result, 1u);
    window.finish();
    backend->pumpUntilIdle();
    EXPECT_EQ(expiriesTo(packing).size(), 1u);
}

// A wait that can be given up: the Cancel button shows under the text, the window grown to hold
// it, and a click on it tells the waiting user and ends the wait with 2.
TEST_F(ApkPackLoadingTest, TheCancelButtonTellsItsUserAndEndsTheWait) {
    LoadingWindow plain;
    const HWND plainHwnd = create(plain, 120);
    CControlUI* plainCancel = plain.m_PaintManager.FindControl(L"Apkloading_Cancel");
    ASSERT_NE(plainCancel, nullptr);
    EXPECT_FALSE(plain.m_PaintManager.FindControl(L"Apkloading_CancelRow")->IsVisible()) << "hidden unless asked for";
    RECT plainRect;
    win::GetWindowRect(plainHwnd, &plainRect);
    plain.finish();
    plain.ShowModal();

    LoadingWindow window;
    window.setTimeoutSeconds(120);
    const HWND hwnd = window.Create(g_mainWindowHandle, L"ApkPackLoading", CResApkPackLoading::kStyle,
                                    CResApkPackLoading::kExStyle);
    int cancelled = 0;
    window.showCancel(L"Stop", [&] { ++cancelled; });
    window.CenterWindow();
    const UINT result = showModal(window, [&](HWND) {
        RECT rc;
        win::GetWindowRect(hwnd, &rc);
        EXPECT_EQ(rc.bottom - rc.top, plainRect.bottom - plainRect.top + 40);
        CControlUI* cancel = window.m_PaintManager.FindControl(L"Apkloading_Cancel");
        EXPECT_TRUE(cancel->IsVisible());
        EXPECT_EQ(cancel->GetText().str(), L"Stop");
        const RECT button = cancel->GetPos();
        EXPECT_LE(button.bottom, rc.bottom - rc.top) << "inside the window";
        EXPECT_EQ(cancelled, 0);
        savePicture(hwnd, "apkPackLoadingWithCancel.png");
        backend->click(hwnd, (button.left + button.right) / 2, (button.top + button.bottom) / 2);
        backend->pumpUntilIdle();
    });
    EXPECT_EQ(result, 2u);
    EXPECT_EQ(cancelled, 1);
    EXPECT_FALSE(win::IsWindow(hwnd));
    EXPECT_TRUE(expiriesTo(packing).empty()) << "no expiry";
}

TEST_F(ApkPackLoadingTest, ShowsTheLayoutsSpinnerAndTheTextOfTheLanguage) {
    struct Case {
        int language;
        bool packingText;
        const wchar_t* text;  // null: setText is not called
        std::wstring expected;
        const char* picture;
    };
    const Case cases[] = {
        {0, true, nullptr, L"正在打包，请稍候...", "apkPackLoadingChinese.png"},
        {1, true, nullptr, L"Packing, please wait a minute...", "apkPackLoadingEnglish.png"},
        {1, false, L"Importing...", L"Importing...", nullptr},
    };
    for (const Case& c : cases) {
        useLanguage(c.language);
        LoadingWindow window;
        const HWND hwnd = create(window, 120);
        if (c.packingText)
            window.showPackingText();
        if (c.text != nullptr)
            window.setText(c.text);
        showModal(window, [&](HWND) {
            EXPECT_EQ(shownText(window), c.expected);
            auto* spinner = dynamic_cast<CButtonGifUI*>(window.m_PaintManager.FindControl(L"ApkloadingGif"));
            ASSERT_NE(spinner, nullptr);
            EXPECT_GT(spinner->frameCount(), 1u) << "the generated spinner plays";
            RECT rc;
            win::GetWindowRect(hwnd, &rc);
            EXPECT_EQ(rc.right - rc.left, 320);
            if (c.picture != nullptr)
                savePicture(hwnd, c.picture);
            window.finish();
        });
    }
}

}  // namespace
}  // namespace zth::test
