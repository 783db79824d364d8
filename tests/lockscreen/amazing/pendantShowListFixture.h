// The fixture of the pendant list panel's tests: five generated pendants (Star, Star 1, Star 2,
// Moon with a scale and a rotation, Sun with three frames), the shared pendant set read from
// them, and a test window standing in for the amazing picture page: the wallpaper preview canvas
// above the panel, which shows the set's records and keeps the page's canvas entries.
#pragma once

#include <string>
#include <vector>

#include "lockscreen/actions/actionPageFixture.h"
#include "editkit/canvas/drawPendant.h"
#include "lockscreen/amazing/resEditPendantShowItem.h"
#include "lockscreen/amazing/resEditPendantShowList.h"
#include "lockscreen/pendants/pendantKey.h"
#include "lockscreen/pendants/previewEntries.h"
#include "model/amazing/amazingUnlockNode.h"
#include "platform/duilib/editUI.h"
#include "platform/duilib/optionUI.h"
#include "platform/gdiplus/brush.h"
#include "platform/gdiplus/graphics.h"
#include "support/pictureFixtures.h"
#include "ui/zListView.h"

namespace zth::test {

inline std::string pendantXml(const std::string& name, int x, const std::string& inner = "") {
    const std::string head = "<image name=\"" + name + "\" src=\"" + name + ".png\" x=\"" + std::to_string(x) +
                             "\" y=\"200\" w=\"160\" h=\"160\" visible=\"false\"";
    return (inner.empty() ? head + "/>" : head + ">" + inner + "</image>") + "\n";
}

inline const std::string kMoonAnimations =
    R"(<animationset interval="-1" delay="0"><animation type="scale" fromX="1" toX="2" fromY="1" toY="2" )"
    R"(pivotX="80" pivotY="80" duration="1000"/><animation type="rotate" fromDegrees="0" toDegrees="90" )"
    R"(duration="1000"/></animationset>)";
inline const std::string kSunFrames = R"(<frameAnimation oneShot="true" delay="0"><frame src="A.png" duration="100"/>)"
                                      R"(<frame src="B.png" duration="100"/><frame src="C.png" duration="100"/>)"
                                      R"(</frameAnimation>)";

class PendantShowListTest : public ActionPageTest {
protected:
    void TearDown() override {
        if (canvas != nullptr)
            canvas->stopPlayback();
        ActionPageTest::TearDown();
    }

    // The layout of the pendants (the five by default), pictures in the theme, the set read.
    void openPendants(const std::string& body = "") {
        const std::string pendants = body.empty() ? pendantXml("Star", 40) + pendantXml("Star 1", 240) +
                                                        pendantXml("Star 2", 440) + pendantXml("Moon", 640, kMoonAnimations) +
                                                        pendantXml("Sun", 840, kSunFrames)
                                                  : body;
        ASSERT_NE(openLayout(kVersionVexo80, pendants), nullptr);
        for (const char* name : {"Star", "Star 1", "Star 2", "Moon", "Sun", "A", "B", "C", "X", "Y"})
            writeProgramFile(std::string("res/t/unlock/drawable-hdpi/") + name + ".png", wholePng(8, 8));
        set = UnlockPendantSet();
        set.reload();
    }

    // The window: the preview canvas above the panel, whose records and entries are set and
    // whose rows are built, as the picture page does. The screen is 1280 wide unless said.
    void openPanel(int language = 0, int screenWidth = 1280) {
        useLanguage(language);
        backend->setFullScreenClientSize({screenWidth, 1000});
        canvas = new CDrawPreview(1080, 1920, false);
        canvas->SetFixedWidth(180);
        canvas->SetFixedHeight(320);
        panel = new CResEditPendantShowList(&pm(), canvas);
        panel->setNamePrefix(L"WallPaperPendants");
        panel->SetFixedWidth(500);
        auto* preview = new CHorizontalLayoutUI;
        preview->SetFixedHeight(320);
        preview->Add(canvas);
        auto* root = new CVerticalLayoutUI;
        root->SetBkColor(0xFFFFFFFF);
        root->Add(preview);
        root->Add(panel);
        openWith(root, 720, 760);
        SetLanguagePaintManager(&pm());
        g_mainWindowHandle = hwnd;
        showLanguage(language);
        backend->pumpUntilIdle();
        panel->setData(&set.items(), &entries);
        panel->reload();
        backend->pumpUntilIdle();
    }

    // A phone-size wallpaper of bands of colour behind the preview's pendants.
    void showWallpaper() {
        gdiplus::Bitmap wallpaper(1080, 1920);
        gdiplus::Graphics graphics(&wallpaper);
        for (int band = 0; band < 8; ++band) {
            gdiplus::SolidBrush brush(gdiplus::Color(0xFF203858u + 0x00101000u * static_cast<unsigned>(band)));
            graphics.FillRectangle(&brush, 0, band * 240, 1080, 240);
        }
        canvas->setBackgroundPicture(
            sys::utf8ToWide(writeProgramFile("res/t/wallpaper.jpg", encodedBytes(wallpaper, L"image/jpeg"))));
        backend->pumpUntilIdle();
    }

    CResEditPendantShowItem* row(int n) {
        CResEditPendantShowItem* cell = panel->cellOfRow(n);
        EXPECT_NE(cell, nullptr) << "row " << n;
        return cell;
    }
    // Clicks a control of the row, as the user does.
    void clickIn(int n, CControlUI* (*control)(CResEditPendantShowItem&)) {
        CResEditPendantShowItem* cell = row(n);
        ASSERT_NE(cell, nullptr);
        click(control(*cell));
        backend->pumpUntilIdle();
    }
    static CControlUI* showBox(CResEditPendantShowItem& cell) { return cell.showBox(); }
    static CControlUI* applyBox(CResEditPendantShowItem& cell) { return cell.applyBox(); }
    static CControlUI* deleteButton(CResEditPendantShowItem& cell) { return cell.deleteButton(); }
    static CControlUI* modifyButton(CResEditPendantShowItem& cell) { return cell.modifyButton(); }
    CControlUI* playButton() { return pm().FindControl(L"ResEditUnlockChangePendantBtnShow"); }

    // The pendant items on the canvas, in drawing order, by their picture's file title.
    std::vector<CDrawPendant*> pendantItems() {
        std::vector<CDrawPendant*> found;
        for (const auto& [key, entry] : entries)
            if (auto* pendant = dynamic_cast<CDrawPendant*>(canvas->findItem(entry.name)))
                found.push_back(pendant);
        return found;
    }
    CDrawPendant* itemOf(const std::string& name, int displayIndex) {
        return dynamic_cast<CDrawPendant*>(canvas->findItem(PendantKey(displayIndex, name)));
    }

    // The pendant names of the layout as stored, in display order.
    std::vector<std::string> storedNames() {
        std::vector<std::string> names;
        if (auto theme = stored())
            for (int d = 0; d < theme->amazing()->pendantCount(); ++d)
                names.push_back(theme->amazing()->pendantSummary(d)["name"]);
        return names;
    }

    CDrawPreview* canvas = nullptr;
    CResEditPendantShowList* panel = nullptr;
    PreviewEntryMap entries;
};

}  // namespace zth::test
