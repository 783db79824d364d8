// The fixture of the click-to-application pages' tests: the page (plain or free) as tab 1 of the
// action tabs beside a preview canvas and the four fields of a position panel, with the amazing
// page's action tab button and the chooser's check boxes, on the action layout of
// actionPageFixture.h; the designer's clicks on the page's rows and in the pendant picker.
#pragma once

#include <string>

#include "actionPageFixture.h"
#include "editkit/canvas/drawItem.h"
#include "editkit/canvas/positionFrame.h"
#include "editkit/pictures/labelButtonUI.h"
#include "editkit/pictures/zResPicturePage.h"
#include "lockscreen/actions/resEditChangeUnlockFreeOfClickToApplication.h"
#include "lockscreen/shared/lockElementKinds.h"
#include "lockscreen/actions/resEditChangeUnlockToApplication.h"
#include "lockscreen/actions/unlockToApplicationListItem.h"
#include "lockscreen/pendants/resPendantDlg.h"
#include "platform/duilib/editUI.h"
#include "platform/duilib/labelUI.h"
#include "platform/duilib/optionUI.h"
#include "platform/duilib/tabLayoutUI.h"
#include "platform/win/window.h"
#include "lockscreen/shared/previewSide.h"
#include "support/pictureCells.h"
#include "ui/notifyTypes.h"

namespace zth::test {

class ClickPageTest : public ActionPageTest {
protected:
    void TearDown() override {
        ActionPageTest::TearDown();
        g_amazingPreviewDesc = nullptr;
        g_lastExplainedKind = kLockElementNone;
    }

    // The window with the page of the sheet on the open theme (none when there is none), the
    // language shown, and the main window's reload.
    void openPage(bool free, int language = 0) {
        isFree = free;
        useLanguage(language);
        canvas = NewLockCanvas(false);
        CHorizontalLayoutUI* fields = NewPositionFields(panel);
        actionTab = fixed(new COptionUI, L"ResEditUnlockChangeActionBtn", 0, 24);
        actionTab->Selected(true);
        clickChoice = fixed(new CCheckBoxUI, L"UserItSelfUnlockDeblock_Click_Check", 0, 24);
        freeChoice = fixed(new CCheckBoxUI, L"UserItSelfUnlockDeblock_FreeDom_Check", 0, 24);
        auto* left = new CVerticalLayoutUI;
        left->SetFixedWidth(280);
        for (CControlUI* control : std::initializer_list<CControlUI*>{fields, canvas, actionTab, clickChoice, freeChoice})
            left->Add(control);
        left->Add(new CControlUI);
        if (free)
            page = new CResEditChangeUnlockFreeOfClickToApplication(&pm(), canvas, &panel);
        else
            page = new CResEditChangeUnlockToApplication(&pm(), canvas, &panel);
        page->setPendantSet(&set);
        tabs = new CTabLayoutUI;
        tabs->SetName(L"ResEditUnlockActionModule");
        tabs->Add(new CControlUI);
        tabs->Add(page);
        tabs->SelectItem(1);
        auto* root = new CHorizontalLayoutUI;
        root->SetBkColor(0xFFFFFFFF);
        root->Add(left);
        root->Add(tabs);
        openWith(root, 820, 620);
        SetLanguagePaintManager(&pm());
        g_mainWindowHandle = hwnd;
        g_amazingPreviewDesc = &explanation;
        showLanguage(language);
        backend->pumpUntilIdle();
        broadcast(kNotifyReloadDataMsg);
    }

    void broadcast(const wchar_t* type) {
        pm().SendNotify(nullptr, type);
        backend->pumpUntilIdle();
    }

    std::wstring listName() const { return isFree ? L"UnlockFreeOfClickToApp" : L"UnlockToApp"; }
    CCheckBoxUI* checkBox(int row) {
        auto* box = dynamic_cast<CCheckBoxUI*>(
            pm().FindControl((L"listcheck_" + listName() + L"_" + std::to_wstring(row)).c_str()));
        EXPECT_NE(box, nullptr) << row;
        return box;
    }
    CLabelButtonUI* pictureButton(int row) {
        const std::wstring prefix = isFree ? L"FreeOfPicSampleLeft" : L"PicSampleLeft";
        auto* button = dynamic_cast<CLabelButtonUI*>(
            pm().FindControl((prefix + listName() + L"_" + std::to_wstring(row)).c_str()));
        EXPECT_NE(button, nullptr) << row;
        return button;
    }
    void clickRowBox(int row) {
        click(checkBox(row));
        backend->pumpUntilIdle();
    }

    // Clicks the row's picture button; the picker that opens gets the pendant of the name
    // pressed (none for an empty name) and is closed with OK. False when no picker opened.
    bool pick(int row, const std::wstring& name) {
        bool opened = false;
        backend->expectModal([&](HWND window) {
            opened = true;
            auto* dialog = dynamic_cast<CResPendantDlg*>(
                reinterpret_cast<CWindowWnd*>(win::GetWindowLongPtrW(window, win::GWLP_USERDATA)));
            ASSERT_NE(dialog, nullptr);
            if (!name.empty()) {
                const std::vector<PictureItemInfo> offered = dialog->chosenPictures();
                const auto found = std::find_if(offered.begin(), offered.end(), [&](const PictureItemInfo& item) {
                    return item.displayName == name;
                });
                ASSERT_NE(found, offered.end()) << "not offered";
                pressIn(*dialog, PictureCellAt(gridOf(*dialog), found->index)->labelControl());
            }
            pressIn(*dialog, dialog->paintManager().FindControl(L"ResPendantDlgOKBtn"));
        });
        click(pictureButton(row));
        backend->pumpUntilIdle();
        backend->clearModalActions();
        return opened;
    }

    void pressIn(CResPendantDlg& dialog, const CControlUI* control) {
        ASSERT_NE(control, nullptr);
        backend->click(dialog.GetHWND(), centre(control).x, centre(control).y);
        backend->pumpUntilIdle();
    }
    static ZResPicturePage* gridOf(CResPendantDlg& dialog) {
        auto* root = static_cast<CContainerUI*>(dialog.paintManager().GetRoot());
        return static_cast<ZResPicturePage*>(static_cast<CContainerUI*>(root->GetItemAt(1))->GetItemAt(0));
    }

    // The canvas item of the pendant's end pendant for the target; null for none.
    CDrawItem* endItem(int displayIndex, const std::string& target) {
        return canvas->findItem(EndPendantItems::itemName(pendant(displayIndex), target));
    }

    bool isFree = false;
    CPositionFrame panel;
    CDrawPreview* canvas = nullptr;
    CResEditChangeUnlockToApplication* page = nullptr;
    CTabLayoutUI* tabs = nullptr;
    COptionUI* actionTab = nullptr;
    CCheckBoxUI* clickChoice = nullptr;
    CCheckBoxUI* freeChoice = nullptr;
    CLabelUI explanation;
};

}  // namespace zth::test
