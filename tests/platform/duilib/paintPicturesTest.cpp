// Pictures drawn in a window's paint as they arrive: a window shown while its pictures decode fills
// in, known pictures show in the first paint, a window gone drops what was on its way, and a page
// whose pictures pass the cache's budget fills in once.
#include "platform/duilib/paintPictures.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "platform/duilib/horizontalLayoutUI.h"
#include "platform/gdiplus/bitmap.h"
#include "platform/gdiplus/imageEncoders.h"
#include "platform/gdiplus/pictureCache.h"
#include "platform/gdiplus/pictureLoader.h"
#include "platform/gdiplus/sharedPixels.h"
#include "platform/win/promisedPosts.h"
#include "support/duiFixture.h"
#include "support/tempDir.h"

namespace zth::duilib::test {
namespace {

using zth::test::TempDir;

constexpr std::uint32_t kEmpty = 0;

// A cell that draws its picture at its own size as the pages' picture cells do, and counts its
// paints. Past kPaintLimit paints it draws at once, so that a window painting without end comes
// to rest and the test can tell.
class PictureCell : public CControlUI {
public:
    static constexpr int kPaintLimit = 40;

    explicit PictureCell(std::string path) : _path(std::move(path)) {}
    LPCTSTR GetClass() const override { return L"PictureCell"; }

    void DoPaint(HDC hDC, const RECT& rcPaint) override {
        CControlUI::DoPaint(hDC, rcPaint);
        ++paints;
        std::optional<PaintPictures::Scope> atOnce;
        if (paints > kPaintLimit)
            atOnce.emplace(nullptr);
        gdiplus::Status status = gdiplus::Ok;
        const auto copy = PaintPictures::scaled(_path, m_rcItem.right - m_rcItem.left, m_rcItem.bottom - m_rcItem.top,
                                                status);
        if (copy == nullptr)
            return;
        cairo_surface_t* source = copy->surfaceForThisThread();
        cairo_t* cr = win::GetDcCairo(hDC);
        cairo_save(cr);
        cairo_set_source_surface(cr, source, m_rcItem.left, m_rcItem.top);
        cairo_rectangle(cr, m_rcItem.left, m_rcItem.top, m_rcItem.right - m_rcItem.left,
                        m_rcItem.bottom - m_rcItem.top);
        cairo_fill(cr);
        cairo_restore(cr);
        cairo_surface_destroy(source);
    }

    int paints = 0;

private:
    std::string _path;
};

std::uint32_t colourOf(int index) { return 0xFF000000u | static_cast<std::uint32_t>(index * 0x0A1B2C % 0xFFFFFF); }

class PaintPicturesTest : public DuiTest {
protected:
    void SetUp() override {
        DuiTest::SetUp();
        gdiplus::PictureCache::instance().clear();
    }
    void TearDown() override {
        gdiplus::PictureCache::instance().setBudget(gdiplus::PictureCache::kBudget);
        gdiplus::PictureCache::instance().clear();
        DuiTest::TearDown();
    }

    // `count` pictures of `side` pixels, each of its own colour.
    std::vector<std::string> pictures(int count, int side) {
        std::vector<std::string> paths;
        for (int i = 0; i < count; ++i) {
            gdiplus::Bitmap bitmap(side, side);
            for (int y = 0; y < side; ++y)
                for (int x = 0; x < side; ++x)
                    bitmap.SetPixel(x, y, gdiplus::Color(colourOf(i)));
            paths.push_back(dir / ("p" + std::to_string(i) + ".png"));
            EXPECT_EQ(bitmap.Save(paths.back(), gdiplus::makeEncoderClassId(5)), gdiplus::Ok);
        }
        return paths;
    }

    // A row of cells of `side` pixels, one a picture, in a window painted once and not yet pumped.
    HWND openRow(const std::vector<std::string>& paths, int side) {
        auto* row = new CHorizontalLayoutUI;
        for (const std::string& path : paths) {
            auto* cell = new PictureCell(path);
            cell->SetFixedWidth(side);
            cells.push_back(cell);
            row->Add(cell);
        }
        const HWND hwnd = window.Create(nullptr, L"row", win::WS_POPUP | win::WS_VISIBLE, 0, 0, 0,
                                        side * static_cast<int>(paths.size()), side);
        window.manager().AttachDialog(row);
        win::UpdateWindow(hwnd);
        return hwnd;
    }

    // The colour shown at the middle of each cell.
    std::vector<std::uint32_t> shown(HWND hwnd, int side) {
        cairo_surface_t* surface = win::GetWindowSurface(hwnd);
        cairo_surface_flush(surface);
        const unsigned char* data = cairo_image_surface_get_data(surface);
        const int stride = cairo_image_surface_get_stride(surface);
        std::vector<std::uint32_t> colours;
        for (std::size_t i = 0; i < cells.size(); ++i)
            colours.push_back(*reinterpret_cast<const std::uint32_t*>(
                data + (side / 2) * stride + (static_cast<int>(i) * side + side / 2) * 4));
        return colours;
    }

    std::vector<std::uint32_t> colours(std::size_t count) {
        std::vector<std::uint32_t> all;
        for (std::size_t i = 0; i < count; ++i)
            all.push_back(colourOf(static_cast<int>(i)));
        return all;
    }

    TempDir dir;
    HostWindow window;
    std::vector<PictureCell*> cells;
};

TEST_F(PaintPicturesTest, AWindowShownWhileItsPicturesDecodeFillsInOnceTheyArrived) {
    const std::vector<std::string> paths = pictures(12, 48);
    const std::uint64_t misses = PaintPictures::misses();
    const HWND hwnd = openRow(paths, 48);
    EXPECT_EQ(PaintPictures::misses(), misses + paths.size()) << "the first paint asked for every picture";
    backend->pumpUntilIdle();
    EXPECT_EQ(win::PromisedPosts(), 0u);
    EXPECT_EQ(shown(hwnd, 48), colours(paths.size()));
    EXPECT_EQ(PaintPictures::misses(), misses + paths.size()) << "no picture was asked for twice";
    EXPECT_EQ(PaintPictures::held(), 0u) << "a window filled in holds nothing more";
    for (const PictureCell* cell : cells)
        EXPECT_LE(cell->paints, 3) << "a cell is painted again only until its picture is drawn";
}

// Pictures whose copies the cache keeps draw in the first paint: no cell flashes empty.
TEST_F(PaintPicturesTest, KnownPicturesShowInTheFirstPaintAndOnlyTheOthersComeLater) {
    const std::vector<std::string> paths = pictures(6, 40);
    for (std::size_t i = 0; i < paths.size(); i += 2) {
        gdiplus::Status status = gdiplus::Ok;
        ASSERT_NE(gdiplus::PictureCache::instance().scaled(paths[i], 40, 40, status), nullptr);
    }
    const HWND hwnd = openRow(paths, 40);
    std::vector<std::uint32_t> first = colours(paths.size());
    for (std::size_t i = 1; i < first.size(); i += 2)
        first[i] = kEmpty;
    EXPECT_EQ(shown(hwnd, 40), first);
    backend->pumpUntilIdle();
    EXPECT_EQ(shown(hwnd, 40), colours(paths.size()));
}

// A window closed while its pictures are on their way: the run until idle ends, nothing is
// posted to the window that is gone, and nothing it asked for stays held.
TEST_F(PaintPicturesTest, PicturesOnTheirWayToAWindowThatIsGoneAreDropped) {
    const std::vector<std::string> paths = pictures(16, 160);
    const HWND hwnd = openRow(paths, 160);
    backend->clearMessages();
    win::DestroyWindow(hwnd);
    backend->pumpUntilIdle();
    gdiplus::PictureLoader::instance().stop();
    EXPECT_EQ(win::PromisedPosts(), 0u);
    EXPECT_EQ(PaintPictures::held(), 0u);
    for (const auto& message : backend->messages(PaintPictures::kArrivedMessage))
        EXPECT_NE(message.hwnd, hwnd) << "posted to the window that is gone";
}

// With a budget that holds a third of the row, each copy kept drops another: the window holds
// what arrived until it drew it, so it fills in once instead of asking for them again in turns.
TEST_F(PaintPicturesTest, APageWhosePicturesPassTheBudgetFillsInOnce) {
    const std::vector<std::string> paths = pictures(12, 64);
    gdiplus::PictureCache::instance().setBudget(4 * 64 * 64 * 4);
    const HWND hwnd = openRow(paths, 64);
    backend->pumpUntilIdle();
    EXPECT_EQ(shown(hwnd, 64), colours(paths.size()));
    for (const PictureCell* cell : cells)
        EXPECT_LE(cell->paints, 3) << "painted again and again: the copies went before they were drawn";
    EXPECT_EQ(PaintPictures::held(), 0u);
    EXPECT_EQ(win::PromisedPosts(), 0u);
}

}  // namespace
}  // namespace zth::duilib::test
