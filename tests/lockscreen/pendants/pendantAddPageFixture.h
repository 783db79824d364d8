// The fixture of the pendant add page's tests: the page as the lock-screen module page hosts it
// (tab 4, opened by its add button), on a theme whose amazing layout the test writes; the
// designer's clicks on kind cells, the name typed, a picture file and a source pendant chosen.
#pragma once

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "editkit/canvas/drawPendant.h"
#include "editkit/canvas/drawPreview.h"
#include "editkit/pictures/pictureViewCell.h"
#include "lockscreen/pendants/pendantAddCells.h"
#include "lockscreen/pendants/pendantRecord.h"
#include "lockscreen/pendants/resEditChangeUnlockPendantAdd.h"
#include "lockscreen/pendants/resPendantDlg.h"
#include "lockscreen/pendants/unlockPendantSet.h"
#include "model/amazingFixtures.h"
#include "platform/win/window.h"
#include "support/buildFolders.h"
#include "support/pictureCells.h"
#include "support/pictureFixtures.h"
#include "support/pictureHeaderBytes.h"
#include "lockscreen/host/unlockHostFixture.h"

namespace zth::test {

class PendantAddPageTest : public UnlockHostTest {
protected:
    static constexpr int kStatic = 0;
    static constexpr int kZoom = 1;
    static constexpr int kMove = 2;
    static constexpr int kFade = 3;
    static constexpr int kRotate = 4;
    static constexpr int kFrame = 5;

    void SetUp() override {
        UnlockHostTest::SetUp();
        // The program's default picture, which the page shows until a picture is chosen.
        std::filesystem::copy_file(std::filesystem::path(ProgramFolder()) / "default.png",
                                   std::filesystem::path(programFolder()) / "default.png");
    }

    // The theme with a layout of these elements (every "src" a small picture), then the module
    // page on a screen of that width, with the add page opened by its button.
    void openAddPage(const std::string& body, int version = kVersionVexo80, int language = 0, int screenWidth = 1280) {
        ASSERT_NE(openLayout(version, body), nullptr);
        for (const char* name : {"s.png", "t.png", "f.png", "f1.png", "f2.png"})
            writeProgramFile(std::string("res/t/unlock/drawable-hdpi/") + name, wholePng(8, 8));
        backend->setFullScreenClientSize(SIZE{screenWidth, 800});
        openHost(-1, language, 1240, 760);
        host->pendantSet()->reload();
        clickAddButton();
        page = host->pendantAddPage();
        ASSERT_NE(page, nullptr);
    }

    // The add button of the amazing page's wallpaper tab, as the designer reaches it.
    void clickAddButton() {
        clickNamed(L"ResEditUnlockChangeBtn");
        clickNamed(L"ResEditUnlockChangePendantPic_AddBTN");
    }

    // A release of the left button over the kind cell, as the designer's click ends.
    void clickKind(int kind) {
        CPendantAddPreview* cell = page->kindCell(kind);
        ASSERT_NE(cell, nullptr) << kind;
        click(cell);
        backend->pumpUntilIdle();
    }

    std::vector<KindCellState> states() const {
        std::vector<KindCellState> all;
        for (int kind = 0; kind < 6; ++kind)
            all.push_back(page->kindState(kind));
        return all;
    }
    std::vector<bool> enabled() const {
        std::vector<bool> all;
        for (int kind = 0; kind < 6; ++kind)
            all.push_back(page->kindCell(kind) != nullptr && page->kindCell(kind)->IsEnabled());
        return all;
    }
    // The kinds of the chosen preview pendants, in order, and the name.
    std::vector<int> chosenKinds(std::wstring* name = nullptr) const {
        std::vector<CDrawPendant*> pendants;
        const std::wstring chosen = page->getChosenPendant(pendants);
        if (name != nullptr)
            *name = chosen;
        std::vector<int> kinds;
        for (CDrawPendant* pendant : pendants)
            kinds.push_back(PendantPageCode(pendant->getAnimationType()));
        return kinds;
    }
    // The picture of the layout's pendant of that name, as the pendant set reads it.
    std::wstring sourcePicture(const std::wstring& name) const {
        for (const PendantRecord& item : host->pendantSet()->items())
            if (item.name == name)
                return item.picturePath;
        ADD_FAILURE() << "no pendant " << sys::wideToUtf8(name);
        return {};
    }
    std::wstring nameShown() { return named(L"ResEditUnlockChangePendantAddItemNameLab")->GetText().GetData(); }

    // The card's buttons show under the pointer; the button is then clicked.
    void clickCardButton(const wchar_t* name) {
        backend->mouseMove(hwnd, centre(page->card()).x, centre(page->card()).y);
        backend->pumpUntilIdle();
        clickNamed(name);
    }

    // The name typed over the label's text; the texts of the boxes it brings, each closed with OK.
    std::vector<std::wstring> typeName(const std::wstring& text, int boxes = 0) {
        clickNamed(L"ResEditUnlockChangePendantAddItemNameBtn");
        CControlUI* edit = named(L"ResEditUnlockChangePendantAddItemNameEdt");
        EXPECT_TRUE(edit->IsVisible());
        return boxesOf(
            [&] {
                key(win::VK_END);
                for (std::size_t i = edit->GetText().str().size(); i > 0; --i)
                    key(win::VK_BACK);
                type(text);
                // The designer clicks elsewhere: the edit loses the focus.
                click(named(L"ResEditUnlockChangePendantAddTitle"));
            },
            boxes);
    }

    // The file chosen through the card's picture button; the texts of the boxes it brings.
    std::vector<std::wstring> choosePicture(const std::string& path, int boxes = 0) {
        backend->answerOpenFile({sys::utf8ToWide(path)});
        return boxesOf([&] { clickCardButton(L"ResEditUnlockChangePendantAddItemPicBtn"); }, boxes);
    }

    // The pendant of the name picked in the picker that the card's pendant button opens.
    void chooseSource(const std::wstring& name) {
        backend->expectModal([&](HWND window) {
            auto* dialog = dynamic_cast<CResPendantDlg*>(
                reinterpret_cast<CWindowWnd*>(win::GetWindowLongPtrW(window, win::GWLP_USERDATA)));
            ASSERT_NE(dialog, nullptr);
            const std::vector<PictureItemInfo> offered = dialog->chosenPictures();
            const auto found = std::find_if(offered.begin(), offered.end(), [&](const PictureItemInfo& item) {
                return item.displayName == name;
            });
            ASSERT_NE(found, offered.end()) << "not offered";
            auto* root = static_cast<CContainerUI*>(dialog->paintManager().GetRoot());
            auto* grid = static_cast<ZResPicturePage*>(static_cast<CContainerUI*>(root->GetItemAt(1))->GetItemAt(0));
            pressIn(*dialog, PictureCellAt(grid, found->index)->labelControl());
            pressIn(*dialog, dialog->paintManager().FindControl(L"ResPendantDlgOKBtn"));
        });
        clickCardButton(L"ResEditUnlockChangePendantAddItemPendBtn");
        EXPECT_EQ(backend->pendingModalActions(), 0u) << "no picker opened";
        backend->clearModalActions();
    }
    void pressIn(CResPendantDlg& dialog, const CControlUI* control) {
        ASSERT_NE(control, nullptr);
        backend->click(dialog.GetHWND(), centre(control).x, centre(control).y);
        backend->pumpUntilIdle();
    }

    // Ticks of the canvases' playback, each one 20 ms and the paint it asks for.
    void tick(int ticks) {
        for (int i = 0; i < ticks; ++i) {
            backend->advanceClock(20);
            backend->pumpUntilIdle();
        }
    }

    CResEditChangeUnlockPendantAdd* page = nullptr;
};

}  // namespace zth::test
