// Checks shared by the tests of the simple pages built from sample tables: the built layers against
// the layers a test expects, the layers a colour change repainted, and the drawn pixels of a preview.
#pragma once

#include <cairo.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "editkit/simple/cDrawPictureCell.h"
#include "editkit/simple/drawPictrue.h"
#include "editkit/simple/simpleTablePage.h"
#include "platform/sys/pictureHeader.h"
#include "platform/sys/utf.h"
#include "platform/win/colorDialogParts.h"
#include "platform/win/gdi.h"
#include "platform/win/headlessBackend.h"
#include "platform/win/standardControls.h"
#include "platform/duilib/uiEvents.h"
#include "ui/themePicturePaths.h"
#include "ui/zFlowView.h"

namespace zth::test::simpletable {

// A sample and one of its layers.
using LayerOf = std::pair<std::string, std::string>;

inline CCDrawPictureCell* cellOf(CColorAndPictureManagerPage& page, int index) {
    return page.previewGrid() != nullptr ? dynamic_cast<CCDrawPictureCell*>(page.previewGrid()->cellAt(index))
                                         : nullptr;
}

// The colour of every layer that the cells draw, by sample and place.
inline std::map<std::pair<std::string, std::size_t>, std::pair<std::string, std::uint32_t>> drawnColours(
    CSimpleTablePage& page) {
    std::map<std::pair<std::string, std::size_t>, std::pair<std::string, std::uint32_t>> colours;
    for (std::size_t i = 0; i < page.previewNames().size(); ++i) {
        CCDrawPictureCell* cell = cellOf(page, static_cast<int>(i));
        if (cell == nullptr || cell->picture() == nullptr)
            continue;
        const std::vector<SimpleItem>& items = cell->picture()->info().items;
        for (std::size_t at = 0; at < items.size(); ++at)
            colours[{page.previewNames()[i], at}] = {items[at].resourceName,
                                                     items[at].isColourable ? items[at].colour : 0u};
    }
    return colours;
}

// The layers whose drawn colour differs between two readings.
template <class Colours>
std::set<LayerOf> recoloured(const Colours& before, const Colours& after) {
    std::set<LayerOf> changed;
    for (const auto& [place, layer] : after) {
        const auto old = before.find(place);
        if (old == before.end() || old->second.second != layer.second)
            changed.insert({place.first, layer.first});
    }
    return changed;
}

// The sample shown, its colour row's swatch clicked and basic colour `index` (0 to 47) taken in
// the colour dialog; false without such a swatch.
inline bool pickBasicColour(win::HeadlessBackend& backend, CColorAndPictureManagerPage& page,
                            CPaintManagerUI& manager, const std::string& sample, const std::string& label, int index) {
    const std::wstring preview = sys::utf8ToWide(sample);
    page.showPreview(preview, page.previewIndexOf(preview));
    backend.pumpUntilIdle();
    CControlUI* swatch = manager.FindControl(
        sys::utf8ToWide(page.moduleKey() + "|" + sample + "|" + label + "|color|button").c_str());
    if (swatch == nullptr)
        return false;
    backend.expectModal([&backend, index](HWND dialog) {
        const RECT box = win::ColorDialogPartRect(win::ColorDialogPart::BasicColour, index);
        backend.click(dialog, box.left + 3, box.top + 3);
        backend.click(win::GetDlgItem(dialog, win::IDOK), 3, 3);
    });
    manager.SendNotify(swatch, DUI_MSGTYPE_CLICK);
    backend.pumpUntilIdle();
    return backend.pendingModalActions() == 0;
}

// The pixel of the preview's drawn canvas at design coordinates, as straight ARGB.
inline std::uint32_t canvasPixel(CColorAndPictureManagerPage& page, int index, int x, int y) {
    CCDrawPictureCell* cell = cellOf(page, index);
    if (cell == nullptr || cell->picture() == nullptr || cell->picture()->canvasBitmap() == nullptr)
        return 0x01020304;
    cairo_surface_t* surface = win::GetBitmapSurface(cell->picture()->canvasBitmap());
    cairo_surface_flush(surface);
    const unsigned char* data = cairo_image_surface_get_data(surface);
    const int stride = cairo_image_surface_get_stride(surface);
    return *reinterpret_cast<const std::uint32_t*>(data + y * stride + x * 4);
}

// One layer of a sample as the page should build it, written out in the test: its name, rectangle
// and kind. Kinds: 'b' the theme's own file of the picture resource that names it; 'f' the frame
// "<sample>_bg1.png" (name and rectangle unused); 'S' the status bar, one layer whose picture
// follows the wallpaper's brightness (name and rectangle unused); 'p' the sample picture named by
// the layer, drawn unchanged; 'u' the sample picture "<name>.png", drawn unchanged until a colour
// is set (the theme's stored colour sets it as the page opens); 'c' that picture recoloured; 't'
// the same, coloured at once from the module's {module, "text"} colours; 's' its rectangle (and
// the extra area, where there is one) filled.
struct ExpectedLayer {
    const char* name;
    int x;
    int y;
    int width;
    int height;
    char kind;
    std::vector<int> extraArea = {};
};

// The built layers of every sample are the expected ones in order: names, rectangles, kinds and
// pictures; every sample picture a layer names exists in the program folder, a recoloured or
// filled one at least as large as the region the page draws of it.
inline void expectLayers(CSimpleTablePage& page, const std::map<std::string, std::vector<ExpectedLayer>>& expected,
                         const std::string& programFolder) {
    const std::string module = page.moduleKey();
    for (const std::string& sample : page.previewNames()) {
        SCOPED_TRACE(sample);
        const std::vector<SimpleItem>& items = page.previewData().at(sys::utf8ToWide(sample)).items;
        const auto rows = expected.find(sample);
        ASSERT_NE(rows, expected.end());
        ASSERT_EQ(items.size(), rows->second.size());
        const std::string folder = programFolder + "skin/ZRThemeDesign/simplepic/cn/" + module + "/" + sample + "/";
        for (std::size_t at = 0; at < items.size(); ++at) {
            const ExpectedLayer& row = rows->second[at];
            const SimpleItem& item = items[at];
            const std::string picture = sys::wideToUtf8(item.picturePath);
            SCOPED_TRACE("layer " + std::to_string(at + 1) + " " + item.resourceName);
            if (row.kind == 'S') {
                EXPECT_TRUE(item.resourceName == "vexo_color_gray_10_ss.png" ||
                            item.resourceName == "vexo_color_gray_10_qs.png");
                EXPECT_EQ(picture, folder + item.resourceName);
                EXPECT_TRUE(std::filesystem::exists(picture)) << picture;
                continue;
            }
            const bool frame = row.kind == 'f';
            const std::string name = frame ? sample + "_bg1.png" : row.name;
            EXPECT_EQ(item.resourceName, name);
            const std::vector<int> rect =
                frame ? std::vector<int>{0, 0, 1080, 2160} : std::vector<int>{row.x, row.y, row.width, row.height};
            EXPECT_EQ((std::vector<int>{item.x, item.y, item.width, item.height}), rect);
            EXPECT_EQ(item.fillOnly, row.kind == 's');
            EXPECT_EQ(item.isColourable, row.kind != 'b' && row.kind != 'f' && row.kind != 'p');
            if (row.kind == 't') {
                EXPECT_TRUE(item.hasColour);
            }
            std::vector<int> areas;
            for (const SimplePreviewArea& area : item.areas) {
                EXPECT_TRUE(area.fillOnly && area.picturePath.empty());
                areas.insert(areas.end(), {area.x, area.y, area.width, area.height});
            }
            EXPECT_EQ(areas, row.extraArea);
            if (row.kind == 'b') {
                EXPECT_EQ(item.picturePath, GetThemeResourceFilePath({module, "commonSetting", "image"}, name));
                continue;
            }
            const bool ownFile = frame || row.kind == 'p';
            EXPECT_EQ(picture, folder + (ownFile ? name : name + ".png"));
            if (row.kind == 's')
                continue;
            const sys::PixelSize size = sys::readPngSize(picture);
            EXPECT_GE(static_cast<int>(size.width), ownFile ? 1 : item.width) << picture;
            EXPECT_GE(static_cast<int>(size.height), ownFile ? 1 : item.height) << picture;
        }
    }
}

}  // namespace zth::test::simpletable
