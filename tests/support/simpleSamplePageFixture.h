// What the tests of the contacts and global-settings simple pages share: the real page in the
// fixture's window beside the option of its module's button, chosen for a VEXO9.1 theme as its
// module page chooses it, the items it built read back per sample, and the built program
// folder's pictures checked against the items that draw them.
#pragma once

#include <cairo.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "editkit/simple/cDrawPictureCell.h"
#include "editkit/simple/colorAndPictureManagerPage.h"
#include "editkit/simple/drawPictrue.h"
#include "editkit/simple/imagePointTable.h"
#include "platform/duilib/optionUI.h"
#include "platform/sys/pictureHeader.h"
#include "platform/sys/utf.h"
#include "support/pageFixture.h"
#include "ui/linesAndBoxes.h"
#include "ui/notifyTypes.h"
#include "ui/zFlowView.h"

namespace zth::test {

// The page with its hooks and tables open to the tests.
template <class Page>
class SamplePageProbe : public Page {
public:
    using Page::Page;
    using Page::onColorChanged;
    using Page::onPictureChanged;

    // The sample's data; a failed test and null when the page has no such sample.
    DrawPictureInfo* data(const std::string& sample) {
        const auto found = this->_previewData.find(sys::utf8ToWide(sample));
        if (found == this->_previewData.end()) {
            ADD_FAILURE() << "no sample " << sample;
            return nullptr;
        }
        return &found->second;
    }
    const std::vector<std::string>& samples() const { return this->_previewNames; }
};

template <class Page>
class SimpleSamplePageTest : public PageTest {
protected:
    using Probe = SamplePageProbe<Page>;

    void TearDown() override {
        const std::wstring folder = sys::utf8ToWide(programFolder());
        std::erase_if(g_imagePointTable, [&](const auto& entry) { return entry.first.starts_with(folder); });
        PageTest::TearDown();
    }

    // The sample pictures count as scanned, without colour points: the previews are drawn without
    // the pixel by pixel scan of their large pictures, which only the screenshots need.
    void skipRecolouring() {
        for (const auto& file :
             std::filesystem::recursive_directory_iterator(programFolder() + "skin/ZRThemeDesign/simplepic/"))
            if (file.is_regular_file())
                g_imagePointTable.emplace(sys::utf8ToWide(file.path().string()), ImagePointRuns{});
    }

    // The page in a window beside the module's option, which is selected as the module's button.
    Probe* openPage(const wchar_t* moduleButtonName, int width = 1280, int height = 760) {
        if (!recolour)
            skipRecolouring();
        page = new Probe(&pm());
        page->setPreviewViewSize(180, 400);
        auto* root = new ZHorizontalBox;
        root->SetBkColor(0xFFFFFFFF);
        auto* button = new COptionUI;
        button->SetName(moduleButtonName);
        button->SetFixedWidth(1);
        button->Selected(true);
        root->Add(button);
        root->Add(page);
        openWith(root, width, height);
        return page;
    }

    // As the module page sets its simple page up for a VEXO9.1 theme.
    void choose(const std::string& module) {
        page->setPreviewSize(1080, 2160);
        page->selectModuleKey(module);
        pm().SendNotify(page, kRefulshPreviewPictureMsg, 0, 0, true);
        backend->pumpUntilIdle();
    }

    CCDrawPictureCell* cell(int index) const {
        return dynamic_cast<CCDrawPictureCell*>(page->previewGrid()->cellAt(index));
    }
    CDrawPictrue* drawn(int index) const {
        CCDrawPictureCell* found = cell(index);
        return found != nullptr ? found->picture() : nullptr;
    }

    // The picture's path below the language folder of the sample pictures ("contacts/dial/x.png"),
    // "theme:" and the file name for a theme picture, the status bar's brightness left out.
    std::string shortPath(const std::wstring& path) const {
        std::string text = sys::wideToUtf8(path);
        const std::string samples = programFolder() + "skin/ZRThemeDesign/simplepic/";
        if (text.starts_with(samples)) {
            text = text.substr(samples.size() + 3);
            for (const char* bar : {"_ss.png", "_qs.png"})
                if (text.ends_with(bar))
                    text = text.substr(0, text.size() - 7) + "_?s.png";
            return text;
        }
        if (text.empty())
            return "";
        return "theme:" + std::filesystem::path(text).filename().string();
    }

    // Every picture the items and areas of the page's samples draw exists and is at least the
    // size of its rectangle; every slot's picture exists.
    void expectPicturesCoverTheirItems() {
        for (const std::string& sample : page->samples()) {
            DrawPictureInfo* data = page->data(sample);
            ASSERT_NE(data, nullptr);
            for (const SimpleItem& item : data->items) {
                // The theme's own pictures are 9-patch pictures of their own sizes.
                if (shortPath(item.picturePath).starts_with("theme:")) {
                    EXPECT_TRUE(std::filesystem::is_regular_file(std::filesystem::path(item.picturePath)))
                        << sample << ": " << item.resourceName;
                    continue;
                }
                expectCovers(item.picturePath, item.width, item.height, sample + ": " + item.resourceName);
                for (const SimplePreviewArea& area : item.areas)
                    if (!area.picturePath.empty())
                        expectCovers(area.picturePath, area.width, area.height, sample + ": area of " + item.resourceName);
            }
            for (const SimplePreviewHotspot& slot : data->hotspots)
                EXPECT_TRUE(std::filesystem::is_regular_file(std::filesystem::path(slot.picturePath)))
                    << sample << ": " << slot.resourceName;
        }
    }

    void expectCovers(const std::wstring& path, int width, int height, const std::string& what) {
        ASSERT_FALSE(path.empty()) << what;
        const sys::PixelSize size = sys::readPngSize(sys::wideToUtf8(path));
        ASSERT_GT(size.width, 0u) << what << ": " << sys::wideToUtf8(path);
        EXPECT_GE(static_cast<int>(size.width), width) << what;
        EXPECT_GE(static_cast<int>(size.height), height) << what;
    }

    Probe* page = nullptr;
    // The previews recolour their pictures (set before openPage).
    bool recolour = false;
};

// One built item as the tables read: name, picture (shortPath), rectangle and its flags: "s"
// solid, "c" coloured, "k" with a colour, "h" hidden from lookup.
struct ItemRow {
    const char* name;
    const char* picture;
    int x;
    int y;
    int width;
    int height;
    const char* flags;
};

// A PNG picture of that size in one opaque grey.
inline void writeSamplePng(const std::string& path, int width, int height) {
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
    cairo_t* cairo = cairo_create(surface);
    cairo_set_source_rgb(cairo, 0.5, 0.5, 0.5);
    cairo_paint(cairo);
    cairo_destroy(cairo);
    cairo_surface_write_to_png(surface, path.c_str());
    cairo_surface_destroy(surface);
}

inline std::string flagsOf(const SimpleItem& item) {
    std::string flags;
    if (item.fillOnly)
        flags += 's';
    if (item.isColourable)
        flags += 'c';
    if (item.hasColour)
        flags += 'k';
    if (item.hiddenFromLookup)
        flags += 'h';
    return flags;
}

}  // namespace zth::test
