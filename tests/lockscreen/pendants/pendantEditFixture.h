// The fixture of the pendant edit page tests: the lock-screen module page on a theme whose amazing
// layout the test writes, with the edit page shown as the host shows it; pendants opened as the
// add page hands them over (preview pendants the test makes) or as the pendant list opens a
// stored one; coloured pictures in the designer's folder and in the theme's picture folder.
#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "editkit/canvas/drawPendant.h"
#include "editkit/canvas/drawPreview.h"
#include "lockscreen/pendants/pendantEffectPage.h"
#include "lockscreen/pendants/resEditChangeUnlockPendantEdit.h"
#include "lockscreen/pendants/unlockPendantSet.h"
#include "platform/duilib/tabLayoutUI.h"
#include "support/buildFolders.h"
#include "support/pictureFixtures.h"
#include "lockscreen/host/unlockHostFixture.h"

namespace zth::test {

constexpr DWORD kRed = 0xFFFF0000;
constexpr DWORD kGreen = 0xFF00FF00;
constexpr DWORD kBlue = 0xFF0000FF;

class PendantEditTest : public UnlockHostTest {
protected:
    void SetUp() override {
        UnlockHostTest::SetUp();
        // The program's default picture, which an effect page shows while the pendant has none.
        std::filesystem::copy_file(std::filesystem::path(ProgramFolder()) / "default.png",
                                   std::filesystem::path(programFolder()) / "default.png");
    }

    void TearDown() override {
        if (edit != nullptr && edit->canvas() != nullptr)
            edit->canvas()->stopPlayback();
        UnlockHostTest::TearDown();
    }

    // The theme of the version with a layout of these elements, the host around it and the edit
    // page shown.
    void openEdit(int version, const std::string& body, int language = 0, int width = 1100, int height = 700) {
        ASSERT_NE(openLayout(version, body), nullptr);
        openHost(-1, language, width, height);
        host->tabs()->SelectItem(UnlockPageTabs::kPendantEditTab);
        edit = host->pendantEditPage();
        ASSERT_NE(edit, nullptr);
        backend->pumpUntilIdle();
    }

    // A 100 x 100 PNG: one colour, or with a second colour the left half the first and the right
    // half the second. Under `relative` in the program folder; its full path.
    std::string picture(const std::string& relative, DWORD left, DWORD right = 0) {
        if (right == 0)
            right = left;
        auto bitmap = makeBitmap(100, 100, [=](int x, int) { return x < 50 ? left : right; });
        return writeProgramFile(relative, encodedBytes(*bitmap, L"image/png"));
    }
    std::string designerPng(const std::string& name, DWORD left, DWORD right = 0) {
        return picture("designer/" + name, left, right);
    }
    std::string themePng(const std::string& name, DWORD left, DWORD right = 0) {
        return picture("res/t/unlock/drawable-hdpi/" + name, left, right);
    }

    // A preview pendant of the page code as the add page hands one over: the picture at its size,
    // the timing (duration, repeat interval, delay) and, for frames, the frame pictures.
    CDrawPendant* effect(int code, const std::string& path, const std::vector<std::string>& frames = {}) {
        auto* item = new CDrawPendant(static_cast<PendantEffect>(code), 0, 0, 100, 100);
        item->setGeometry(0, 0, 100, 100);
        item->setImagePath(sys::utf8ToWide(path));
        item->setAllTiming(1000, -1, 0, 0);
        for (const std::string& frame : frames) {
            PictureItemInfo picture;
            picture.filePath = sys::utf8ToWide(frame);
            picture.value = 100;
            item->addFramePicture(picture);
        }
        effects.emplace_back(item);
        return item;
    }

    // Opens a new pendant with the effects, as the host does after the add page's "next": the add
    // page's name label shows the name the save gives the pendant.
    void openNew(const std::vector<CDrawPendant*>& chosen, const std::wstring& name = L"fresh") {
        if (CControlUI* label = pm().FindControl(L"ResEditUnlockChangePendantAddItemNameLab"))
            label->SetText(name.c_str());
        edit->openNewPendant(name, chosen);
        pm().SendNotify(edit, L"Add_ResEditChangeUnlockPendant_Edit", reinterpret_cast<WPARAM>(host), 0, true);
        backend->pumpUntilIdle();
    }

    // Opens the stored pendant of the display index from the host's set, and lets its effects load.
    void openStored(int d) {
        UnlockPendantSet* set = host->pendantSet();
        set->reload();
        ASSERT_LT(d, static_cast<int>(set->items().size()));
        edit->openPendant(set->items()[static_cast<std::size_t>(d)], false);
        backend->pumpUntilIdle();
    }

    // Presses save and answers every box it shows; their texts.
    std::vector<std::wstring> saveWith(int boxes) {
        return boxesOf([this] { clickNamed(L"ResEditUnlockChangePendantEditOKBtn"); }, boxes);
    }

    void ticks(int count) {
        for (int i = 0; i < count; ++i)
            backend->advanceClock(20);
    }

    // The window point of a point of the design screen on the canvas.
    POINT canvasPoint(int x, int y) {
        CDrawPreview* canvas = edit->canvas();
        const RECT pos = canvas->GetPos();
        const RECT design = canvas->designRect();
        const double sx = double(pos.right - pos.left) / (design.right - design.left);
        const double sy = double(pos.bottom - pos.top) / (design.bottom - design.top);
        return POINT{pos.left + int(x * sx), pos.top + int(y * sy)};
    }
    // The colour the canvas shows there.
    DWORD canvasPixel(int x, int y) {
        const POINT at = canvasPoint(x, y);
        return pixel(at.x, at.y);
    }

    // The input of that name on the effect page of the tab, renamed with the page's number or not.
    CControlUI* effectInput(int tab, const std::wstring& name) {
        auto* page = dynamic_cast<CPendantEffectPage*>(edit->effectTabs()->GetItemAt(tab));
        if (page == nullptr)
            return nullptr;
        if (CControlUI* found = page->findControl(name))
            return found;
        return page->findControl(name + L"_" + std::to_wstring(page->pageIndex()));
    }

    std::wstring playText() { return named(L"ResEditUnlockChangePendantEditPreviewBtn")->GetText().str(); }

    CResEditChangeUnlockPendantEdit* edit = nullptr;
    std::vector<std::unique_ptr<CDrawPendant>> effects;
};

}  // namespace zth::test
