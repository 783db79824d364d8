// The still picture page of a pendant, driven in a window standing in for the pendant edit page:
// the picture it shows, its replacement, which becomes the pendant's, and the preview item.
#include "lockscreen/pendants/resEditChangeUnlockPendantStatic.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "editkit/canvas/drawPendant.h"
#include "editkit/pictures/zResPicturePage.h"
#include "pendantPageFixture.h"
#include "platform/duilib/buttonUI.h"
#include "support/messageBoxScript.h"
#include "support/pictureCells.h"
#include "ui/languageTables.h"
#include "ui/notifyTypes.h"
#include "ui/themePicturePaths.h"

namespace zth::test {
namespace {

// The tests read a page's state from three places: the cells of its picture grid, the fixture's
// shared info record, which a page both reads and writes, and the notifications kept by recorder.
class StaticPageTest : public PendantPageTest {
protected:
    // The one argument fromItem sets both the constructor's flag and the preview item, so the two
    // cannot disagree. The record and the item are handed over before the page joins the host,
    // because the page sets itself up only once and needs them by then.
    CResEditChangeUnlockPendantStatic* addStaticPage(int index = 1, CDrawPendant* fromItem = nullptr) {
        auto* page = new CResEditChangeUnlockPendantStatic(&pm(), index, fromItem != nullptr);
        page->setEditInfo(&info);
        page->setPreviewItem(fromItem);
        addToHost(page);
        return page;
    }

    // Replaces the picture through the cell's replace button and the open dialog.
    void replaceWith(CResEditChangeUnlockPendantStatic* page, const std::string& file) {
        // A failed assertion here leaves only this helper, so the calling test runs on and fails
        // again at its own checks.
        CPictureViewCell* cell = PictureCellAt(page->pictureGrid(), 0);
        ASSERT_NE(cell, nullptr);
        // The answer is queued before any click, since the open dialog comes up while the click on
        // the replace button is being handled.
        backend->answerOpenFile({sys::utf8ToWide(file)});
        click(cell);
        click(cell->replaceButton());
        backend->pumpUntilIdle();
    }

    // Writes a real PNG of one opaque green and returns its full path. The callers depend on the
    // name and on the size, which they expect to find again in info.
    std::string picture(const std::string& name, int width, int height) {
        auto bitmap = makeBitmap(width, height, [](int, int) { return 0xFF30A030u; });
        return writeProgramFile("designer/" + name, encodedBytes(*bitmap, L"image/png"));
    }

    // at(0) throws when the grid is empty, so a page without a picture fails the test instead of
    // reading past the end.
    static std::wstring shown(CResEditChangeUnlockPendantStatic* page) {
        return page->pictureGrid()->items().at(0).filePath;
    }
};

TEST_F(StaticPageTest, AMissingOrOneCharacterPictureShowsTheDefault) {
    openHost();
    const std::wstring own = info.picturePath;
    struct Case {
        std::wstring path;
        std::wstring shown;
    };
    // The one-character path counts as no picture, just as the empty one does; the fixture's own
    // path is the control case that must come through unchanged.
    const Case cases[] = {{L"", GetDefaultPicturePath()}, {L"a", GetDefaultPicturePath()}, {own, own}};
    int index = 1;
    for (const Case& c : cases) {
        static_cast<CContainerUI*>(pm().FindControl(L"pages"))->RemoveAll();
        info.picturePath = c.path;
        // The page gets the value from before the increment, which is why the name check subtracts
        // one: in the first round the page is number 1, index is already 2 and the name ends in
        // _1.
        CResEditChangeUnlockPendantStatic* page = addStaticPage(index++);
        EXPECT_EQ(shown(page), c.shown) << sys::wideToUtf8(c.path);
        EXPECT_EQ(page->pictureGrid()->name(), L"ResEditUnlockChangeStaticResPicture_" + std::to_wstring(index - 1));
    }
}

TEST_F(StaticPageTest, AReplacedPictureBecomesThePendantsAndANumberPictureIsRefused) {
    openHost();
    CResEditChangeUnlockPendantStatic* page = addStaticPage();
    const std::wstring before = info.picturePath;
    ShownMessageBox box;
    // This action runs while the message box is open, inside the replacement below. It has to
    // press OK, or the box would stay open and replaceWith would not return.
    backend->expectModal([&](HWND hwnd) {
        readMessageBox(hwnd, box);
        pressMessageBoxOk(*backend, hwnd);
    });
    // The file is a readable picture made in the same way as star.png, so the refusal does not
    // come from broken picture data.
    replaceWith(page, picture("number_3.png", 30, 30));
    EXPECT_EQ(box.text, GetLanguageText(L"kWarn_without_music_number"));
    EXPECT_EQ(info.picturePath, before);
    EXPECT_EQ(shown(page), before);
    // No notification went out for the refused file, so the single one counted further down
    // belongs to star.png.
    EXPECT_TRUE(recorder.of("Replace_ResEditChangeUnlockPendantFrame").empty());

    const std::string star = picture("star.png", 60, 40);
    replaceWith(page, star);
    EXPECT_EQ(info.picturePath, sys::utf8ToWide(star));
    EXPECT_EQ(std::vector<int>({info.w, info.h}), (std::vector<int>{60, 40}));
    EXPECT_EQ(shown(page), info.picturePath);
    EXPECT_EQ(page->pictureGrid()->items()[0].displayName, info.picturePath);
    EXPECT_EQ(recorder.of("Replace_ResEditChangeUnlockPendantFrame").size(), 1u);
    EXPECT_EQ(page->buildPreviewItem()->getImagePath(), info.picturePath);
}

TEST_F(StaticPageTest, ThePreviewItemHoldsTheStillValues) {
    openHost();
    CResEditChangeUnlockPendantStatic* page = addStaticPage();
    CDrawPendant* item = page->buildPreviewItem();
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->getAnimationType(), PendantEffect::Still);
    float v[8];
    item->getTransformValues1to4(v[0], v[1], v[2], v[3]);
    item->getTransformValues5to6(v[4], v[5]);
    item->getTransformValues7to8(v[6], v[7]);
    // The values of the three getters joined in order: four, then two, then two.
    const float expected[8] = {10, 10, 1000, 1600, 0.1f, 1, 100, 100};
    for (int n = 0; n < 8; ++n)
        EXPECT_FLOAT_EQ(v[n], expected[n]) << "value " << n + 1;
    int timing[4];
    item->getAllTiming(timing[0], timing[1], timing[2], timing[3]);
    EXPECT_EQ(std::vector<int>(timing, timing + 4), (std::vector<int>{10000, 1000, 0, 0}));
    int x, y, w, h;
    item->getGeometry(x, y, w, h);
    EXPECT_EQ(std::vector<int>({x, y, w, h}), (std::vector<int>{100, 100, 100, 100}));
}

// A page opened from a preview item shows that item's picture and takes the picture's own size;
// a page of the pendant's own effect leaves the pendant's size.
TEST_F(StaticPageTest, APageFromAPreviewItemTakesThePicturesSize) {
    openHost();
    const std::string wide = picture("wide.png", 80, 20);
    // The test owns this item and the page only gets a raw pointer, so the item has to outlive the
    // page.
    auto item = std::make_unique<CDrawPendant>(PendantEffect::Still, 0, 0, 0, 0);
    item->setImagePath(sys::utf8ToWide(wide));
    // 5 x 5 differs from the picture's 80 x 20, so it shows whether a page wrote the size or left
    // it alone.
    info.w = info.h = 5;
    CResEditChangeUnlockPendantStatic* own = addStaticPage(1);
    own->buildPreviewItem();
    EXPECT_EQ(std::vector<int>({info.w, info.h}), (std::vector<int>{5, 5}));
    CResEditChangeUnlockPendantStatic* page = addStaticPage(2, item.get());
    EXPECT_EQ(info.picturePath, sys::utf8ToWide(wide));
    EXPECT_EQ(shown(page), info.picturePath);
    EXPECT_EQ(page->buildPreviewItem(), item.get());
    EXPECT_EQ(std::vector<int>({info.w, info.h}), (std::vector<int>{80, 20}));
    // The second page still points to the item, which is destroyed when this function ends. The
    // pages are therefore removed here, and not left to the later teardown of the host.
    static_cast<CContainerUI*>(pm().FindControl(L"pages"))->RemoveAll();
}

TEST_F(StaticPageTest, ItSetsItselfUpOnceAndIgnoresTheReloadOfTexts) {
    openHost();
    CResEditChangeUnlockPendantStatic* page = addStaticPage(4);
    const std::vector<duilib::test::Seen> done = recorder.of("Init_ResEditChangeUnlockPendant_Success");
    ASSERT_EQ(done.size(), 1u);
    EXPECT_EQ(done[0].wParam, 4u);
    CControlUI* title = page->findControl(L"ResEditUnlockChangeStaticText");
    EXPECT_EQ(title->GetText().str(), GetLanguageText(L"kTransformation_lock_pendant_static_title"));
    // With another language active and the title overwritten by hand, a page that did reload its
    // texts would replace "kept" and be noticed.
    useLanguage(1);
    title->SetText(L"kept");
    pm().SendNotify(nullptr, kNotifyReloadDataMsg, 0, 0, false);
    EXPECT_EQ(title->GetText().str(), L"kept");
}

}  // namespace
}  // namespace zth::test
