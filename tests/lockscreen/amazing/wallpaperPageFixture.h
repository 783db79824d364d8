// The fixture of the amazing wallpaper page's tests: a template theme whose lock-wallpaper lists
// the model fills with generated JPEGs of exact sizes, a test window standing in for the amazing
// page (its preview canvas, the background record, the save button of the editing page, the
// page), and the lists, period and switch that a theme opened anew reads.
#pragma once

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "lockscreen/actions/actionPageFixture.h"
#include "editkit/canvas/drawPreview.h"
#include "editkit/canvas/positionFrame.h"
#include "editkit/pictures/buttonAddCell.h"
#include "editkit/pictures/zResPicturePage.h"
#include "lockscreen/amazing/resEditChangeUnlockPicture.h"
#include "lockscreen/amazing/resEditPendantShowList.h"
#include "lockscreen/pendants/amazingLayoutAccess.h"
#include "model/amazing/amazingUnlockNode.h"
#include "platform/duilib/buttonUI.h"
#include "platform/duilib/comboUI.h"
#include "platform/duilib/editUI.h"
#include "platform/duilib/optionUI.h"
#include "lockscreen/shared/previewSide.h"
#include "support/pictureCells.h"
#include "ui/notifyTypes.h"
#include "ui/zFlowView.h"

namespace zth::test {

class WallpaperPageTest : public ActionPageTest {
protected:
    void TearDown() override {
        g_unlockWallpapersBalanced = false;
        ActionPageTest::TearDown();
    }

    // A JPEG of the designer's of that size, outside the theme.
    std::wstring jpeg(const std::string& name, int width, int height) {
        return sys::utf8ToWide(writeProgramFile("designer/" + name, wholeJpeg(width, height)));
    }
    std::wstring small(int n) { return jpeg("s" + std::to_string(n) + ".jpg", 1080, 1920); }
    std::wstring big(int n) { return jpeg("b" + std::to_string(n) + ".jpg", 1080, 2160); }

    // The template theme of the version whose lists the model fills: the pairs, the period (when
    // given) and the switch written and read anew; the rest of the longer list is added to the
    // open theme only, as a layout file holds pairs alone.
    void openTheme(int version, int n1920, int n2160, int minutes = 0, bool enabled = true,
                   const std::string& body = "") {
        ASSERT_NE(openLayout(version, body), nullptr);
        const int pairs = std::min(n1920, n2160);
        addPictures(0, pairs, true);
        addPictures(0, pairs, false);
        if (minutes > 0)
            AmazingLayoutAccess().setWallpaperChangePeriod(minutes);
        AmazingLayoutAccess().setLockWallpaperEnabled(enabled);
        ASSERT_TRUE(AmazingLayoutAccess().commit());
        delete g_currentTheme;
        g_currentTheme = ThemeResource::open("t", true, "").release();
        ASSERT_NE(g_currentTheme, nullptr);
        addPictures(pairs, n1920, true);
        addPictures(pairs, n2160, false);
    }
    // The action layout's pendants P (always visible), Q and H (hidden) beside the lists, with
    // their pictures, and the pendant set read from them.
    void openPendantTheme(int n1920, int n2160) {
        openTheme(kVersionVexo80, n1920, n2160, 1, true, kActionPendants);
        for (const char* name : {"p.png", "q.png", "h.png"})
            writeProgramFile(std::string("res/t/unlock/drawable-hdpi/") + name, wholePng(8, 8));
        set = UnlockPendantSet();
        set.reload();
    }
    void addPictures(int from, int to, bool list1920) {
        for (int i = from; i < to; ++i)
            ASSERT_NE(
                AmazingLayoutAccess().storeWallpaperPicture(i, sys::wideToUtf8(list1920 ? small(i) : big(i)), list1920),
                "");
    }

    // The window with the canvas, the save button and the page, then the main window's reload.
    void openPage(int language = 0, SIZE screen = {1280, 1024}) {
        backend->setFullScreenClientSize(screen);
        useLanguage(language);
        const bool tall = g_currentTheme != nullptr && g_currentTheme->getVersion() == kVersionVexo91;
        canvas = NewLockCanvas(tall);
        CHorizontalLayoutUI* fields = NewPositionFields(frame);
        saveButton = new CButtonUI;
        saveButton->SetName(L"ResMenuSaveBtn");
        saveButton->SetFixedHeight(24);
        saveButton->SetText(L"save");
        auto* left = new CVerticalLayoutUI;
        left->SetFixedWidth(280);
        left->Add(saveButton);
        left->Add(fields);
        left->Add(canvas);
        left->Add(new CControlUI);
        page = new CResEditChangeUnlockPicture(&pm(), canvas, &background, &frame);
        auto* root = new CHorizontalLayoutUI;
        root->SetBkColor(0xFFFFFFFF);
        root->Add(left);
        root->Add(page);
        openWith(root, 1100, 900);
        SetLanguagePaintManager(&pm());
        g_mainWindowHandle = hwnd;
        showLanguage(language);
        backend->pumpUntilIdle();
        // The amazing page hands its pendant set in before the amazing tab shows.
        page->setPendantSet(&set);
        page->refreshPendantList();
        reloadPage();
    }
    // The main window's reload, as after a theme was opened.
    void reloadPage() {
        pm().SendNotify(nullptr, kNotifyReloadDataMsg);
        backend->pumpUntilIdle();
    }

    // What a theme opened anew holds.
    std::pair<std::size_t, std::size_t> storedCounts() {
        std::vector<std::string> list1920;
        std::vector<std::string> list2160;
        if (auto theme = stored())
            theme->amazing()->wallpaperImages(list1920, list2160);
        return {list1920.size(), list2160.size()};
    }
    // The switch as the theme keeps it: written with the theme's settings when it is closed.
    bool switchAfterClosing() {
        delete g_currentTheme;
        g_currentTheme = ThemeResource::open("t", true, "").release();
        return g_currentTheme != nullptr && AmazingLayoutAccess().lockWallpaperEnabled();
    }
    int storedPeriod() {
        auto theme = stored();
        return theme != nullptr ? theme->amazing()->wallpaperChangePeriod() : -2;
    }
    // The counts the page shows; the reopened theme holds their pairs.
    void expectLists(std::size_t n1920, std::size_t n2160) {
        EXPECT_EQ(page->list1920().size(), n1920);
        EXPECT_EQ(page->list2160().size(), n2160);
        EXPECT_EQ(page->grid1920()->pictureCount(), static_cast<int>(n1920));
        EXPECT_EQ(page->grid2160()->pictureCount(), static_cast<int>(n2160));
        const std::size_t pairs = std::min(n1920, n2160);
        EXPECT_EQ(storedCounts(), std::make_pair(pairs, pairs));
    }

    CComboUI* combo() { return dynamic_cast<CComboUI*>(pm().FindControl(L"ResEditUnlockChangeTimedurComboBox")); }
    CCheckBoxUI* switchBox() {
        return dynamic_cast<CCheckBoxUI*>(pm().FindControl(L"ResEditUnlockChangePapersSwitch_Btn"));
    }
    CButtonUI* addButton(ZResPicturePage* grid) {
        for (int i = 0; i < grid->flowView()->cellCount(); ++i)
            if (auto* cell = dynamic_cast<CButtonAddCell*>(grid->flowView()->cellAt(i)))
                return cell->addButton();
        return nullptr;
    }
    // The cell under the pointer, showing its buttons.
    CPictureViewCell* hoverCell(ZResPicturePage* grid, int index) {
        CPictureViewCell* cell = PictureCellAt(grid, index);
        EXPECT_NE(cell, nullptr) << index;
        if (cell != nullptr) {
            const POINT at = centre(cell);
            backend->mouseMove(hwnd, at.x, at.y);
            backend->pumpUntilIdle();
        }
        return cell;
    }
    // A key pressed on the focused combo while the pointer rests over the window.
    void keyOnCombo(WPARAM virtualKey) {
        const POINT over = centre(page);
        backend->mouseMove(hwnd, over.x, over.y);
        combo()->SetFocus();
        key(virtualKey);
        backend->pumpUntilIdle();
    }
    // The text of the last system message box, which the test answers with OK beforehand.
    std::wstring lastSystemBox() {
        return backend->dialogs().empty() ? std::wstring() : backend->dialogs().back().text;
    }

    CDrawPreview* canvas = nullptr;
    CButtonUI* saveButton = nullptr;
    CResEditChangeUnlockPicture* page = nullptr;
    CPositionFrame frame;
    std::wstring background;
};

}  // namespace zth::test
