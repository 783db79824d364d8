// The sample screens of a simple page's preview grid and their reference drawing.
#include "bench/support/sampleScreens.h"

#include <errno.h>
#include <fcntl.h>
#include <sys/stat.h>

#include <cmath>

#include "editkit/simple/cDrawPictureCell.h"
#include "editkit/simple/drawPictrue.h"
#include "platform/gdiplus/bitmap.h"
#include "platform/gdiplus/graphics.h"
#include "platform/sys/utf.h"
#include "ui/zFlowView.h"

namespace zth::bench {

// Walks the grid's cells into plain records of size, scale and pictures; the other two functions
// work from those records alone and need no grid. ShownSamples keeps each place in design pixels,
// and DecodeAndDrawShown multiplies it by the stored scales when it draws. ForgetPictureStates
// takes the same records but uses just their paths. Cells of another type or without a picture are
// skipped, so a sample's index can differ from its cell's.
std::vector<SampleScreen> ShownSamples(const ZFlowView& grid, int designWidth, int designHeight) {
    std::vector<SampleScreen> samples;
    for (int i = 0; i < grid.cellCount(); ++i) {
        auto* cell = dynamic_cast<CCDrawPictureCell*>(grid.cellAt(i));
        if (cell == nullptr || cell->picture() == nullptr)
            continue;
        CDrawPictrue& picture = *cell->picture();
        const RECT shown = picture.GetPos();
        SampleScreen sample;
        sample.width = shown.right - shown.left;
        sample.height = shown.bottom - shown.top;
        // A sample shown 270 pixels wide for a design width of 1080 gets a scaleX of 0.25; the
        // cast keeps the fraction that integer division would drop.
        sample.scaleX = static_cast<double>(sample.width) / designWidth;
        sample.scaleY = static_cast<double>(sample.height) / designHeight;
        for (const SimpleItem& item : picture.info().items)
            if (!item.fillOnly && !item.picturePath.empty())
                sample.pictures.push_back({item.picturePath, {item.x, item.y, item.width, item.height}});
        // Hotspots go in after the items because drawing follows the list's order, which puts
        // their pictures on top.
        for (const SimplePreviewHotspot& spot : picture.info().hotspots)
            sample.pictures.push_back({spot.picturePath, {spot.x, spot.y, spot.width, spot.height}});
        samples.push_back(std::move(sample));
    }
    return samples;
}

void DecodeAndDrawShown(const std::vector<SampleScreen>& samples) {
    for (const SampleScreen& sample : samples) {
        zth::gdiplus::Bitmap canvas(sample.width, sample.height);
        zth::gdiplus::Graphics graphics(&canvas);
        for (const SampleScreen::Picture& picture : sample.pictures) {
            const int left = static_cast<int>(std::lround(picture.place.X * sample.scaleX));
            const int top = static_cast<int>(std::lround(picture.place.Y * sample.scaleY));
            const int width = static_cast<int>(std::lround(picture.place.Width * sample.scaleX));
            const int height = static_cast<int>(std::lround(picture.place.Height * sample.scaleY));
            // At a scale of 0.25 a picture 1 design pixel wide rounds to a width of 0, which
            // leaves nothing to decode or draw.
            if (width <= 0 || height <= 0)
                continue;
            zth::gdiplus::Bitmap shown(zth::sys::wideToUtf8(picture.path), width, height);
            graphics.DrawImage(&shown, left, top);
        }
    }
}

bool ForgetPictureStates(const std::vector<SampleScreen>& samples) {
    bool restamped = true;
    // The earlier result stands last in the condition, so the call runs for each picture even
    // after one has failed. Null times stamp the file with the current time.
    for (const SampleScreen& sample : samples)
        for (const SampleScreen::Picture& picture : sample.pictures)
            restamped = (::utimensat(AT_FDCWD, zth::sys::wideToUtf8(picture.path).c_str(), nullptr, 0) == 0 ||
                         errno == ENOENT) &&
                        restamped;
    return restamped;
}

}  // namespace zth::bench
