// The amazing and video pages' preview column in the rooms a designer meets: beside the open error
// panel the position panel goes under the smallest preview, so that the settings column gets the
// room of its pages; with the room to spare it stays beside the preview. The video and picture
// page puts its picture under the video's requirements where even that is not enough.
#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

#include "editkit/canvas/drawPreview.h"
#include "lockscreen/host/resEditChangeUnlock.h"
#include "lockscreen/host/resEditVideoUnlock.h"
#include "platform/duilib/containerUI.h"
#include "platform/win/windowPlacement.h"
#include "support/layoutCheck.h"
#include "support/moduleLayoutSweep.h"
#include "unlockHostFixture.h"

namespace zth::test {
namespace {

// One style page's parts of the preview column.
struct StylePage {
    const char* name;
    const wchar_t* button;
    const wchar_t* column;
    const wchar_t* panel;
    const wchar_t* caption;
    // The panel's fields and buttons, and the settings column's view of the sub-pages.
    std::vector<const wchar_t*> fields;
    const wchar_t* view;
    // The tab of the settings column's widest page.
    const wchar_t* widestTab;
    CDrawPreview* (*canvas)(const CResEditUnlockPage& host);
};

const StylePage kAmazing{"amazing",
                         L"ResEditUnlockChangeBtn",
                         L"UnlockChangePreviewColumn",
                         L"UnlockChangePreviewPosition",
                         L"ResEditUnlockChangePreviewLab",
                         {L"positionx", L"positiony", L"positionw", L"positionh", L"btnupfloor",
                          L"UnlockChangePreviewPositionBtnDown"},
                         L"ResEditUnlockChangeModuleView",
                         L"ResEditUnlockChangeTimeBtn",
                         [](const CResEditUnlockPage& host) { return host.amazingPage()->preview(); }};
const StylePage kVideo{"video",
                       L"ResEditUnlockVideoBtn",
                       L"UnlockVideoPreviewColumn",
                       L"UnlockVideoPreviewPosition",
                       L"UnlockVideoPreviewLab",
                       {L"videopositionx", L"videopositiony", L"videopositionw", L"videopositionh",
                        L"Videobtnupfloor", L"UnlockVideoPreviewPositionBtnDown"},
                       L"ResEditUnlockVideoModuleView",
                       L"ResEditUnlockVideoPictureBtn",
                       [](const CResEditUnlockPage& host) { return host.videoPage()->preview(); }};

bool inside(const RECT& inner, const RECT& outer) {
    return inner.left >= outer.left && inner.right <= outer.right && inner.top >= outer.top &&
           inner.bottom <= outer.bottom;
}

// Version and language.
class UnlockPreviewRoom : public UnlockHostTest, public ::testing::WithParamInterface<std::tuple<int, int>> {
protected:
    // The module page in the room's window, on a theme of the version.
    void openInRoom(const ModuleRoom& room) {
        backend->setFullScreenClientSize(room.screen);
        openHost(std::get<0>(GetParam()), std::get<1>(GetParam()), room.modulePage().cx,
                 room.modulePage().cy + kModuleBarHeight);
    }
    RECT at(const wchar_t* name) {
        CControlUI* control = named(name);
        EXPECT_NE(control, nullptr) << sys::wideToUtf8(name);
        return control != nullptr ? control->GetPos() : RECT{};
    }
    int sidewaysRange(const wchar_t* view) {
        auto* container = dynamic_cast<CContainerUI*>(named(view));
        EXPECT_NE(container, nullptr);
        return container != nullptr ? container->GetScrollRange().cx : -1;
    }
    // The panel lies under the preview, in the column, every field of it in the window.
    void expectPanelUnder(const StylePage& page) {
        SCOPED_TRACE(page.name);
        clickNamed(page.button);
        clickNamed(page.widestTab);
        const RECT preview = page.canvas(*host)->GetPos();
        const RECT panel = at(page.panel);
        const RECT column = at(page.column);
        EXPECT_GE(panel.top, preview.bottom);
        EXPECT_EQ(panel.left, preview.left);
        EXPECT_TRUE(inside(panel, column));
        EXPECT_LE(at(page.caption).bottom, preview.top);
        RECT window{};
        win::GetClientRect(hwnd, &window);
        for (const wchar_t* field : page.fields) {
            EXPECT_TRUE(named(field)->IsVisible()) << sys::wideToUtf8(field);
            EXPECT_TRUE(inside(at(field), panel)) << sys::wideToUtf8(field);
            EXPECT_TRUE(inside(at(field), window)) << sys::wideToUtf8(field);
        }
    }
};

// Beside the error panel on a 1366 x 768 screen the video and picture page shows whole at rest,
// the position panel under the smallest preview; the amazing page's column gives the same room.
TEST_P(UnlockPreviewRoom, BesideTheErrorPanelThePositionPanelGoesUnderThePreview) {
    openInRoom(kErrorPanelRooms[0]);
    expectPanelUnder(kAmazing);
    expectPanelUnder(kVideo);
    clickNamed(L"ResEditUnlockVideoPictureBtn");
    EXPECT_EQ(sidewaysRange(kVideo.view), 0);
    // The column gives the settings column the room of the video and picture page, and the
    // amazing page's the same.
    for (const StylePage* page : {&kAmazing, &kVideo}) {
        clickNamed(page->button);
        clickNamed(page->widestTab);
        EXPECT_LE(at(page->column).right - at(page->column).left, 166) << page->name;
    }
    // The explanation stands under the panel.
    EXPECT_GE(at(L"ResEditUnlockChangePreviewDesc").top, at(kAmazing.panel).bottom);
    // The other language's captions take other lines; the panels follow their previews.
    showLanguage(1 - std::get<1>(GetParam()));
    broadcast(kNotifyReloadDataMsg);
    expectPanelUnder(kAmazing);
    expectPanelUnder(kVideo);
}

// With the room to spare (the panel closed on a 1366 x 768 screen) the panel stays beside the
// full-size preview's lower right corner, the column as wide as ever.
TEST_P(UnlockPreviewRoom, WithRoomToSpareThePositionPanelStaysBesideThePreview) {
    openInRoom(kWideScreenRoom);
    for (const StylePage* page : {&kAmazing, &kVideo}) {
        SCOPED_TRACE(page->name);
        clickNamed(page->button);
        clickNamed(page->widestTab);
        const RECT preview = page->canvas(*host)->GetPos();
        const RECT panel = at(page->panel);
        EXPECT_GE(panel.left, preview.right);
        EXPECT_LT(panel.left - preview.right, 40);
        EXPECT_LE(panel.bottom, preview.bottom);
        EXPECT_GT(panel.top, (preview.top + preview.bottom) / 2);
        // What the preview gives of its full size (the screen's height draws it smaller), the column
        // gives of its width.
        const int full = std::get<0>(GetParam()) == kVersionVexo91 ? 252 : 285;
        EXPECT_EQ(at(page->column).right - at(page->column).left, 440 - (full - (preview.right - preview.left)));
    }
}

// Beside the error panel on a 1280 x 720 screen the video and picture page puts the picture under
// the requirements and shows whole across; a vertical scroll reaches the picture.
TEST_P(UnlockPreviewRoom, OnTheSmallestScreenBesideThePanelThePictureGoesUnderTheRequirements) {
    openInRoom(kErrorPanelRooms[1]);
    clickNamed(kVideo.button);
    clickNamed(L"ResEditUnlockVideoPictureBtn");
    EXPECT_EQ(sidewaysRange(kVideo.view), 0);
    const RECT requirements = at(L"ResEditUnlockVideoRequirements");
    const RECT picture = at(L"ResEditUnlockVideoPictureColumn");
    EXPECT_GE(picture.top, requirements.bottom);
    EXPECT_EQ(picture.left, requirements.left);
    EXPECT_TRUE(ScrollIntoView([&] { return named(L"ResEditUnlockVideoOnlyWall1920Pic"); },
                               [&] { backend->pumpUntilIdle(); }));
}

INSTANTIATE_TEST_SUITE_P(VersionsAndLanguages, UnlockPreviewRoom,
                         ::testing::Combine(::testing::Values(kVersionVexo80, kVersionVexo91),
                                            ::testing::Values(0, 1)),
                         [](const ::testing::TestParamInfo<std::tuple<int, int>>& info) {
                             return std::string(std::get<0>(info.param) == kVersionVexo91 ? "v91" : "v80") +
                                    (std::get<1>(info.param) == 0 ? "_zh" : "_en");
                         });

}  // namespace
}  // namespace zth::test
