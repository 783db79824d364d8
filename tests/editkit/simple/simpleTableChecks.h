// Checks shared by the tests of the simple pages built from sample tables: the built layers
// against the tables, the layers a colour change repainted, and the drawn pixels of a preview.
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

// The built layers of every sample follow the table rows in order: names, rectangles, kinds
// and pictures; every sample picture a layer names exists in the program folder, at least as
// large as the region the page draws of it.
inline void expectLayersOfTables(CSimpleTablePage& page, const SimplePageTables& tables,
                                 const std::string& programFolder) {
    for (const std::string& sample : page.previewNames()) {
        SCOPED_TRACE(sample);
        const std::vector<SimpleItem>& items = page.previewData().at(sys::utf8ToWide(sample)).items;
        const SampleScreen* screen = findSampleScreen(tables, sample);
        if (screen == nullptr) {
            EXPECT_TRUE(items.empty());
            continue;
        }
        const std::string folder =
            programFolder + "skin/ZRThemeDesign/simplepic/cn/" + tables.moduleKey + "/" + sample + "/";
        std::size_t at = 0;
        for (const SampleLayer& row : screen->layers) {
            ASSERT_LT(at, items.size()) << row.name;
            const SimpleItem& item = items[at++];
            const std::string picture = sys::wideToUtf8(item.picturePath);
            if (row.type == SampleLayerType::StatusBar) {
                EXPECT_TRUE(item.resourceName == "vexo_color_gray_10_ss.png" ||
                            item.resourceName == "vexo_color_gray_10_qs.png")
                    << item.resourceName;
                EXPECT_EQ(picture, folder + item.resourceName);
                EXPECT_TRUE(std::filesystem::exists(picture)) << picture;
                continue;
            }
            const std::string name = row.type == SampleLayerType::Frame ? sample + "_bg1.png" : row.name;
            SCOPED_TRACE(name);
            EXPECT_EQ(item.resourceName, name);
            EXPECT_EQ((std::vector<int>{item.x, item.y, item.width, item.height}),
                      (std::vector<int>{row.rect.x, row.rect.y, row.rect.width, row.rect.height}));
            EXPECT_EQ(item.fillOnly, row.type == SampleLayerType::Solid);
            const bool plain = row.type == SampleLayerType::ThemePicture || row.type == SampleLayerType::Frame ||
                               row.type == SampleLayerType::SamplePicture;
            EXPECT_EQ(item.isColourable, !plain);
            EXPECT_EQ(item.areas.size(), row.extraArea.width > 0 ? 1u : 0u);
            for (const SimplePreviewArea& area : item.areas)
                EXPECT_TRUE(area.fillOnly && area.picturePath.empty() && area.x == row.extraArea.x &&
                            area.y == row.extraArea.y && area.width == row.extraArea.width &&
                            area.height == row.extraArea.height);
            if (row.type == SampleLayerType::ThemePicture) {
                EXPECT_EQ(item.picturePath, GetThemeResourceFilePath({tables.moduleKey, "commonSetting", "image"},
                                                                     row.name));
                continue;
            }
            const bool ownFile = row.type == SampleLayerType::Frame || row.type == SampleLayerType::SamplePicture;
            EXPECT_EQ(picture, folder + (ownFile ? name : name + ".png"));
            if (row.type == SampleLayerType::Solid)
                continue;
            const sys::PixelSize size = sys::readPngSize(picture);
            EXPECT_GE(static_cast<int>(size.width), plain ? 1 : row.rect.width) << picture;
            EXPECT_GE(static_cast<int>(size.height), plain ? 1 : row.rect.height) << picture;
        }
        EXPECT_EQ(at, items.size());
    }
}

}  // namespace zth::test::simpletable
