// The fixture of the unlock action tests: a layout with the click unlocker of "camera" lying
// exactly on pendant P, pendant Q elsewhere, pendant H in the hot zone and a click unlocker whose
// Intent type is a package name, optionally a slide unlocker beside them; the shared pendant set
// read from it, a preview canvas, and the layout read back by a theme opened anew.
#pragma once

#include <string>
#include <vector>

#include "editkit/canvas/drawItem.h"
#include "editkit/canvas/drawPreview.h"
#include "lockscreen/shared/lockScreenFixture.h"
#include "lockscreen/pendants/pendantRecord.h"
#include "lockscreen/pendants/unlockPendantSet.h"
#include "model/amazing/amazingUnlockNode.h"
#include "support/messageBoxScript.h"
#include "support/pictureHeaderBytes.h"
#include "ui/languageTables.h"
#include "ui/shellState.h"

namespace zth::test {

inline std::string areaXml(const char* tag, int x, int y, int w, int h, const std::string& children = "") {
    const std::string attrs = std::string("<") + tag + " x=\"" + std::to_string(x) + "\" y=\"" + std::to_string(y) +
                              "\" w=\"" + std::to_string(w) + "\" h=\"" + std::to_string(h) + "\"";
    return children.empty() ? attrs + "/>" : attrs + ">" + children + "</" + tag + ">";
}

inline std::string endPointXml(int x, int y, int w, int h, const std::string& target) {
    return areaXml("EndPoint", x, y, w, h, R"(<Path x="0" y="0"/><Intent type=")" + target + "\"/>");
}

inline std::string clickUnlockerXml(const std::string& name, const std::string& target, int x, int y, int w, int h) {
    return "<unlocker name=\"" + name + "\" visible=\"true\">" + areaXml("StartPoint", x, y, w, h) +
           endPointXml(x, y, w, h, target) + "</unlocker>\n";
}

// Display indexes 0, 1, 2: P on the camera's area, Q hidden elsewhere, H in the hot zone.
inline const std::string kActionPendants =
    R"(<image name="P" src="p.png" x="800" y="800" w="80" h="80" visible="system.ownerinfo.show or !system.ownerinfo.show"/>)"
    R"(<image name="Q" src="q.png" x="100" y="300" w="120" h="90" visible="false"/>)"
    R"(<image name="H" src="h.png" x="500" y="1100" w="80" h="80" visible="false"/>)"
    "\n";
inline const std::string kCameraUnlocker = clickUnlockerXml("unlocker1", "camera", 800, 800, 80, 80);
inline const std::string kPackageUnlocker = clickUnlockerXml("unlocker3", "com.example.notes", 100, 1500, 90, 90);
// The slide unlocker "unlocker2" with its knob K (display index 3) and the end area of "default".
inline const std::string kSlideKnob =
    R"(<image name="K" src="k.png" x="300+system.unlocker2_moveX" y="600+system.unlocker2_moveY" w="100" h="100"/>)"
    "\n";
inline const std::string kSlideUnlocker = R"(<unlocker name="unlocker2" visible="true">)" +
                                          areaXml("StartPoint", 300, 600, 100, 100) +
                                          endPointXml(300, 200, 100, 100, "default") + "</unlocker>\n";

class ActionPageTest : public LockScreenTest {
protected:
    void TearDown() override {
        backend->clearModalActions();
        LockScreenTest::TearDown();
    }

    // The pendants and the unlockers (with the slide unlocker when asked), pictures in the theme,
    // the pendant set read.
    void openActionLayout(bool withSlide = false) {
        const std::string body = kActionPendants + (withSlide ? kSlideKnob : std::string()) + kCameraUnlocker +
                                 kPackageUnlocker + (withSlide ? kSlideUnlocker : std::string());
        ASSERT_NE(openLayout(kVersionVexo80, body), nullptr);
        for (const char* name : {"p.png", "q.png", "h.png", "k.png"})
            writeProgramFile(std::string("res/t/unlock/drawable-hdpi/") + name, wholePng(8, 8));
        set = UnlockPendantSet();
        set.reload();
    }

    // The theme read anew from its files.
    std::unique_ptr<ThemeResource> stored() {
        auto reopened = ThemeResource::open("t", true, "");
        EXPECT_NE(reopened, nullptr);
        return reopened;
    }
    StringMap storedClickArea(const std::string& target) {
        StringMap area;
        if (auto theme = stored())
            theme->amazing()->listClickUnlockers(target, area);
        return area;
    }
    PendantRecord& pendant(int displayIndex) {
        for (PendantRecord& item : set.items())
            if (item.displayIndex == displayIndex)
                return item;
        ADD_FAILURE() << "no pendant " << displayIndex;
        return set.items().front();
    }

    // The texts of the message boxes that open while `action` runs, each closed with OK; the first
    // is saved as the picture of the name when one is given.
    template <class Action>
    std::vector<std::wstring> boxesOf(Action action, int boxes, const std::string& pictureName = {}) {
        std::vector<std::wstring> shown;
        for (int i = 0; i < boxes; ++i)
            backend->expectModal([this, &shown, i, pictureName](HWND box) {
                ShownMessageBox read;
                EXPECT_TRUE(readMessageBox(box, read));
                shown.push_back(read.text);
                if (i == 0 && !pictureName.empty())
                    savePicture(box, pictureName);
                pressMessageBoxOk(*backend, box);
            });
        action();
        backend->pumpUntilIdle();
        EXPECT_EQ(backend->pendingModalActions(), 0u);
        backend->clearModalActions();
        return shown;
    }

    // Drags the canvas item by 100 design pixels right and down, the canvas showing a quarter of
    // the design size (25 window pixels); its bounds after the drag.
    RECT dragCanvasItem(CDrawPreview& canvas, CDrawItem* item) {
        dragCanvasItemAway(canvas, item);
        return item->getBounds();
    }

    // The same drag, after which the page may have drawn its items anew (the item gone).
    void dragCanvasItemAway(CDrawPreview& canvas, CDrawItem* item) {
        const RECT bounds = item->getBounds();
        const RECT view = canvas.GetPos();
        const POINT from{view.left + (bounds.left + bounds.right) / 8, view.top + (bounds.top + bounds.bottom) / 8};
        backend->mouseMove(hwnd, from.x, from.y);
        backend->mouseDown(hwnd, from.x, from.y);
        backend->mouseMove(hwnd, from.x + 25, from.y + 25);
        backend->mouseUp(hwnd, from.x + 25, from.y + 25);
        backend->pumpUntilIdle();
    }

    UnlockPendantSet set;
};

// The pendant's "visible" in a layout text.
inline std::string visibleOf(const std::string& layout, const std::string& name) {
    const size_t at = layout.find("name=\"" + name + "\"");
    const size_t start = at == std::string::npos ? at : layout.rfind('<', at);
    const std::string element =
        start == std::string::npos ? std::string() : layout.substr(start, layout.find('>', at) - start);
    const size_t visible = element.find("visible=\"");
    return visible == std::string::npos ? std::string()
                                        : element.substr(visible + 9, element.find('"', visible + 9) - visible - 9);
}

}  // namespace zth::test
