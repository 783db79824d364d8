// The amazing page's reload as the main window sends it: what the designer changed is drawn anew
// and shows as a page drawn from nothing would show it, what did not change stays as it was drawn
// and is not read or decoded again.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "amazingPageFixture.h"
#include "editkit/canvas/canvasFixtures.h"
#include "lockscreen/amazing/resEditChangeUnlockPicture.h"
#include "lockscreen/amazing/resEditPendantShowItem.h"
#include "lockscreen/amazing/resEditPendantShowList.h"
#include "lockscreen/pendants/amazingLayoutAccess.h"
#include "lockscreen/pendants/pendantKey.h"
#include "lockscreen/pendants/unlockPendantSet.h"
#include "platform/gdiplus/bitmap.h"
#include "platform/gdiplus/graphics.h"
#include "platform/gdiplus/pictureCache.h"
#include "support/pictureFixtures.h"

namespace zth::test {
namespace {

using canvas::kBlue;
using canvas::kGreen;
using canvas::kRed;
using canvas::RenderTarget;

constexpr int kShownWidth = 252;
constexpr int kShownHeight = 506;
constexpr gdiplus::ARGB kGrey = 0xFF808080;
constexpr const char* kPendants = R"(<image name="star" src="star.png" x="100" y="600" w="300" h="300"/>)"
                                  R"(<image name="moon" src="moon.png" x="600" y="1300" w="200" h="200"/>)";

class AmazingReloadTest : public AmazingPageTest {
protected:
    // A VEXO9.1 theme of two pendants, a red star and a green moon, over a grey lock wallpaper,
    // with the amazing page's wallpaper tab shown.
    void SetUp() override {
        AmazingPageTest::SetUp();
        ASSERT_NE(openLayout(kVersionVexo91, kPendants), nullptr);
        writePictureAsProgram(drawable("star.png"), 300, 300, kRed, L"image/png");
        writePictureAsProgram(drawable("moon.png"), 200, 200, kGreen, L"image/png");
        writePictureAsProgram(wallpaper(), 1080, 2160, kGrey, L"image/jpeg");
        openAmazing(-1);
        ASSERT_TRUE(pendantsShown());
    }

    std::string drawable(const std::string& name) const {
        return programFolder() + "/res/t/unlock/drawable-hdpi/" + name;
    }
    // The theme's lock wallpaper file.
    std::string wallpaper() const {
        const std::filesystem::path stored = g_currentTheme->getValue({"wallpaper", "image"}, "unlock_wallpaper_1.jpg");
        return stored.is_absolute() ? stored.string() : programFolder() + "/" + stored.string();
    }
    PendantRecord* pendant(const char* name) {
        for (PendantRecord& record : host->pendantSet()->items())
            if (record.name == sys::utf8ToWide(name))
                return &record;
        return nullptr;
    }
    CDrawItem* pendantItem(const char* name) {
        const PendantRecord* record = pendant(name);
        return record != nullptr ? preview()->findItem(PendantKey(record->displayIndex, name)) : nullptr;
    }
    bool pendantsShown() { return pendantItem("star") != nullptr && pendantItem("moon") != nullptr; }

    // The module's reload after an edit: the pendant set reads the layout again, then the main
    // window's reload, with the repaint that follows.
    void reload() {
        host->pendantSet()->reload();
        broadcast(kNotifyReloadDataMsg);
    }
    // The preview as the page shows it.
    std::vector<std::uint32_t> shown() {
        RenderTarget target(kShownWidth, kShownHeight);
        preview()->paintBuffer(target.dc(), {0, 0, kShownWidth, kShownHeight});
        return pixelsOf(*target.picture());
    }
    // The preview drawn from nothing on the state: emptied as a reload of another theme empties
    // it, then reloaded.
    std::vector<std::uint32_t> drawnFromNothing() {
        page()->wallpaperPage()->clearPreviewPendants();
        preview()->removeAllItems();
        broadcast(kNotifyReloadDataMsg);
        return shown();
    }
};

// The designer's edits between two reloads.
enum class Edit { MovePendant, ReplacePendantPicture, RemovePendant, ReplaceWallpaper, ResizeWallpaper };
struct EditCase {
    const char* name;
    Edit edit;
};
const EditCase kEdits[] = {
    {"APendantMoved", Edit::MovePendant},
    {"ItsPictureReplacedUnderItsName", Edit::ReplacePendantPicture},
    {"OneRemoved", Edit::RemovePendant},
    {"TheWallpaperReplacedByAnotherOfItsSize", Edit::ReplaceWallpaper},
    {"TheWallpaperReplacedByOneOfAnotherSize", Edit::ResizeWallpaper},
};

class AmazingReloadAfterEdit : public AmazingReloadTest, public ::testing::WithParamInterface<EditCase> {
protected:
    void apply(Edit edit) {
        AmazingLayoutAccess access;
        switch (edit) {
        case Edit::MovePendant:
            ASSERT_TRUE(access.setPendantAttributes(pendant("star")->displayIndex, {{"x", "400"}, {"y", "900"}}));
            ASSERT_TRUE(access.commit());
            break;
        case Edit::ReplacePendantPicture:
            writePictureAsProgram(drawable("star.png"), 300, 300, kBlue, L"image/png");
            break;
        case Edit::RemovePendant:
            ASSERT_EQ(access.deletePendant(pendant("moon")->displayIndex, pendant("moon")->layerKind), 0);
            break;
        case Edit::ReplaceWallpaper:
            writePictureAsProgram(wallpaper(), 1080, 2160, kBlue, L"image/jpeg");
            break;
        case Edit::ResizeWallpaper:
            writePictureAsProgram(wallpaper(), 720, 1280, kRed, L"image/jpeg");
            break;
        }
    }
};

// After the edit the reload keeps what did not change and draws the rest anew: the preview shows
// what a preview drawn from nothing shows, and not what it showed before.
TEST_P(AmazingReloadAfterEdit, ShowsWhatAPreviewDrawnFromNothingShows) {
    const std::vector<std::uint32_t> before = shown();
    apply(GetParam().edit);
    reload();
    const std::vector<std::uint32_t> after = shown();
    EXPECT_NE(after, before);
    EXPECT_EQ(after, drawnFromNothing());
}

INSTANTIATE_TEST_SUITE_P(Edits, AmazingReloadAfterEdit, ::testing::ValuesIn(kEdits),
                         [](const ::testing::TestParamInfo<EditCase>& info) { return std::string(info.param.name); });

// A pendant moved is the only item drawn anew: the other pendant and the page's tint overlay stay
// the items they were.
TEST_F(AmazingReloadTest, APendantMovedIsTheOnlyItemDrawnAnew) {
    CDrawItem* moon = pendantItem("moon");
    CDrawItem* tint = item("changeUnlockItem");
    AmazingLayoutAccess access;
    ASSERT_TRUE(access.setPendantAttributes(pendant("star")->displayIndex, {{"x", "400"}}));
    ASSERT_TRUE(access.commit());
    reload();
    ASSERT_NE(pendantItem("star"), nullptr);
    EXPECT_EQ(pendantItem("star")->getBounds().left, 400);
    EXPECT_EQ(pendantItem("moon"), moon);
    EXPECT_EQ(item("changeUnlockItem"), tint);
}

// A reload with nothing changed keeps every item the page and its wallpaper and text pages drew,
// decodes no picture, and the preview shows what it showed.
TEST_F(AmazingReloadTest, AReloadWithNothingChangedKeepsTheItemsAndDecodesNothing) {
    const std::vector<std::uint32_t> before = shown();
    const std::vector<CDrawItem*> kept = {item("changeUnlockItem"), item("changeUnlockHotRect"), item("system.date"),
                                          pendantItem("star"), pendantItem("moon")};
    for (const CDrawItem* drawn : kept)
        ASSERT_NE(drawn, nullptr);
    const std::uint64_t decodes = gdiplus::PictureCache::instance().decodeCount();
    reload();
    EXPECT_EQ(shown(), before);
    EXPECT_EQ(gdiplus::PictureCache::instance().decodeCount(), decodes);
    const std::vector<CDrawItem*> after = {item("changeUnlockItem"), item("changeUnlockHotRect"), item("system.date"),
                                           pendantItem("star"), pendantItem("moon")};
    EXPECT_EQ(after, kept);
}

// The pendant list keeps the rows it built over a reload that finds every pendant as it was, and
// builds them anew when a pendant's picture was replaced under its name.
TEST_F(AmazingReloadTest, ThePendantListKeepsItsRowsUntilAPendantChanges) {
    CResEditPendantShowList* list = page()->wallpaperPage()->pendantPanel();
    ASSERT_NE(list, nullptr);
    ASSERT_NE(list->cellOfRow(0), nullptr);
    // A row built anew carries no mark.
    list->cellOfRow(0)->SetUserData(L"built before");
    reload();
    ASSERT_NE(list->cellOfRow(0), nullptr);
    EXPECT_TRUE(list->cellOfRow(0)->GetUserData() == L"built before");
    writePictureAsProgram(drawable("star.png"), 300, 300, kBlue, L"image/png");
    reload();
    ASSERT_NE(list->cellOfRow(0), nullptr);
    EXPECT_FALSE(list->cellOfRow(0)->GetUserData() == L"built before");
}

}  // namespace
}  // namespace zth::test
