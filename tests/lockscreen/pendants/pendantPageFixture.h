// The fixture of the pendant effect page tests: a window standing in for the pendant edit page,
// with a row the pages are added to (as the edit page adds them to its tab layout), the edit
// page's pendant width and height inputs, and a preview canvas; one shared edit info.
#pragma once

#include <filesystem>
#include <string>

#include "editkit/canvas/drawPreview.h"
#include "lockscreen/shared/lockScreenFixture.h"
#include "lockscreen/pendants/pendantEffectPage.h"
#include "platform/sys/utf.h"
#include "support/buildFolders.h"
#include "support/pictureFixtures.h"
#include "ui/shellState.h"

namespace zth::test {

class PendantPageTest : public LockScreenTest {
protected:
    void SetUp() override {
        LockScreenTest::SetUp();
        // The program's default picture, which a page shows while the pendant has none.
        std::filesystem::copy_file(std::filesystem::path(ProgramFolder()) / "default.png",
                                   std::filesystem::path(programFolder()) / "default.png");
        info.picturePath = sys::utf8ToWide(halvesPicture("pendant.png"));
        info.interval = L"200";
        info.delay = L"100";
        info.interpolator = L"linear";
        info.visible = "false";
        info.x = 100;
        info.y = 100;
        info.w = 100;
        info.h = 100;
    }

    // The pages go and the playback ends while the window system runs: the GIF buttons and the
    // canvas kill their timers.
    void TearDown() override {
        if (canvas != nullptr)
            canvas->stopPlayback();
        if (auto* pages = static_cast<CContainerUI*>(pm().FindControl(L"pages")))
            pages->RemoveAll();
        LockScreenTest::TearDown();
    }

    // The stand-in of the edit page; the canvas shows design pixels 1:1 at 1x.
    void openHost(int width = 2200, int height = 560) {
        PageTest::openLayout(LR"(<HorizontalLayout bkcolor="#FFFFFFFF">
              <HorizontalLayout name="pages" />
              <VerticalLayout width="400">
                <HorizontalLayout name="canvasHolder" height="400" />
                <Edit name="Pendantpositionw" height="24" />
                <Edit name="Pendantpositionh" height="24" />
              </VerticalLayout>
            </HorizontalLayout>)",
                   width, height);
        g_mainWindowHandle = hwnd;
        canvas = new CDrawPreview(400, 400, false);
        static_cast<CContainerUI*>(pm().FindControl(L"canvasHolder"))->Add(canvas);
        backend->pumpUntilIdle();
    }

    // Adds the page to the row, where it sets itself up by its own notification.
    void addToHost(CPendantEffectPage* page) {
        page->SetFixedWidth(kPageWidth);
        static_cast<CContainerUI*>(pm().FindControl(L"pages"))->Add(page);
        backend->pumpUntilIdle();
    }

    // A 100 x 100 PNG, the left half red and the right half blue, in the designer's folder.
    std::string halvesPicture(const std::string& name) {
        auto bitmap = makeBitmap(100, 100, [](int x, int) { return x < 50 ? 0xFFFF0000u : 0xFF0000FFu; });
        return writeProgramFile("designer/" + name, encodedBytes(*bitmap, L"image/png"));
    }

    // The width of the edit page's animation tab.
    static constexpr int kPageWidth = 520;

    PendantEditInfo info;
    CDrawPreview* canvas = nullptr;
};

}  // namespace zth::test
