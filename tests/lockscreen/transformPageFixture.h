// The fixture of the transform animation page tests: a window standing in for the pendant edit
// page, with a row the pages are added to (as the edit page adds them to its tab layout), the
// edit page's pendant width and height inputs, and a preview canvas; one shared edit info.
#pragma once

#include <string>
#include <vector>

#include "editkit/canvas/drawPreview.h"
#include "lockScreenFixture.h"
#include "lockscreen/pendants/pendantTransformPage.h"
#include "lockscreen/pendants/resEditChangeUnlockPendantAlpha.h"
#include "lockscreen/pendants/resEditChangeUnlockPendantRotate.h"
#include "lockscreen/pendants/resEditChangeUnlockPendantScale.h"
#include "lockscreen/pendants/resEditChangeUnlockPendantTranslate.h"
#include "platform/sys/utf.h"
#include "support/pictureFixtures.h"
#include "ui/shellState.h"

namespace zth::test {

enum class TransformKind { Fade, Rotate, Scale, Translate };

inline const char* kindName(TransformKind kind) {
    const char* names[] = {"fade", "rotate", "scale", "translate"};
    return names[static_cast<int>(kind)];
}

class TransformPageTest : public LockScreenTest {
protected:
    void SetUp() override {
        LockScreenTest::SetUp();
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

    static CPendantTransformPage* newPage(TransformKind kind, CPaintManagerUI* manager, int index, bool fromItem) {
        switch (kind) {
        case TransformKind::Fade: return new CResEditChangeUnlockPendantAlpha(manager, index, fromItem);
        case TransformKind::Rotate: return new CResEditChangeUnlockPendantRotate(manager, index, fromItem);
        case TransformKind::Scale: return new CResEditChangeUnlockPendantScale(manager, index, fromItem);
        default: return new CResEditChangeUnlockPendantTranslate(manager, index, fromItem);
        }
    }

    // A page as the edit page makes it: a stored animation's map, or a preview item it comes
    // from, or neither for a new animation; then added to the row and set up by its own
    // notification.
    CPendantTransformPage* addPage(TransformKind kind, int index = 1, const StringMap* stored = nullptr,
                                   CDrawPendant* fromItem = nullptr) {
        CPendantTransformPage* page = newPage(kind, &pm(), index, fromItem != nullptr);
        if (stored != nullptr)
            page->setAnimationAttributes(*stored);
        page->setEditInfo(&info);
        page->setPreviewItem(fromItem);
        page->SetFixedWidth(kPageWidth);
        static_cast<CContainerUI*>(pm().FindControl(L"pages"))->Add(page);
        backend->pumpUntilIdle();
        return page;
    }

    // The page's control by its name's suffix, renamed or not.
    static CControlUI* control(CPendantTransformPage* page, const std::wstring& suffix) {
        const std::wstring name = std::wstring(L"ResEditUnlockChange") + page->sheet().stem + suffix;
        if (CControlUI* found = page->findControl(name))
            return found;
        return page->findControl(name + L"_" + std::to_wstring(page->pageIndex()));
    }
    static std::wstring textOf(CPendantTransformPage* page, const std::wstring& suffix) {
        CControlUI* found = control(page, suffix);
        return found != nullptr ? found->GetText().str() : L"<missing>";
    }

    // Types into an edit box as a user does, replacing its text, and leaves it.
    void typeInto(CControlUI* edit, const std::wstring& text) {
        ASSERT_NE(edit, nullptr);
        click(edit);
        key(win::VK_END);
        for (std::size_t i = edit->GetText().str().size(); i > 0; --i)
            key(win::VK_BACK);
        type(text);
        click(POINT{2, 2});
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
