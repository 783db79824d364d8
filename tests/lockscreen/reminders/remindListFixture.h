// The fixture of the reminder lists' tests: the four lists ("UnReadMms", "UnReadPhone",
// "ChargingRemind", "PicSample") one above the other beside a preview canvas and the four fields of
// a position panel, opened as the reminder page opens them (the pendants and their chosen ones
// handed over, the picture mode applied), with the page's answers to the battery grid's clicks and
// replacements; the reminder page itself in its own window (canvas, panel and the amazing page's
// charge tab button beside it) opened as the amazing page opens its tab; the layout read back by a
// theme opened anew, and the designer's pictures.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "editkit/canvas/positionFrame.h"
#include "editkit/pictures/labelButtonUI.h"
#include "editkit/pictures/pictureViewCell.h"
#include "lockscreen/pendants/amazingLayoutAccess.h"
#include "lockscreen/shared/lockElementKinds.h"
#include "lockscreen/reminders/remindInfoList.h"
#include "lockscreen/reminders/remindInfoListItem.h"
#include "lockscreen/reminders/reminderPreviewItems.h"
#include "lockscreen/reminders/resEditChangeUnlockMsg.h"
#include "model/amazing/amazingUnlockNode.h"
#include "platform/duilib/comboUI.h"
#include "platform/duilib/editUI.h"
#include "platform/duilib/labelUI.h"
#include "platform/duilib/optionUI.h"
#include "lockscreen/shared/previewSide.h"
#include "lockscreen/actions/slideStartPageFixture.h"

namespace zth::test {

class RemindListTest : public SlideStartPageTest {
protected:
    enum Row { kMms, kPhone, kCharging, kSample };

    void TearDown() override {
        SlideStartPageTest::TearDown();
        g_reminderPreviewItems.clear();
        g_reminderTabOpening = false;
        g_reminderPictureStyles = {true, true};
        g_remindSampleShown = false;
        g_amazingPreviewDesc = nullptr;
        g_lastExplainedKind = kLockElementNone;
    }

    // The window with the canvas of the version, the panel and the four lists alone; the page's opening
    // steps: the message rows get the pendants the layout shows with them, every list its picture
    // mode (the charging combo set to the battery list's answer, as the page does).
    void openLists(int version, int language = 0, SIZE screen = {1280, 1024}) {
        backend->setFullScreenClientSize(screen);
        useLanguage(language);
        CVerticalLayoutUI* left = canvasColumn(version);
        left->Add(new CControlUI);
        auto* right = new CVerticalLayoutUI;
        const wchar_t* names[] = {L"UnReadMms", L"UnReadPhone", L"ChargingRemind", L"PicSample"};
        for (int i = 0; i < 4; ++i) {
            lists[i] = new CRemindInfoList(&pm(), canvas, names[i], &panel);
            lists[i]->SetFixedHeight(i == kSample ? 230 : 100);
            right->Add(lists[i]);
        }
        right->Add(new CControlUI);
        auto* root = new CHorizontalLayoutUI;
        root->SetBkColor(0xFFFFFFFF);
        root->Add(left);
        root->Add(right);
        openWith(root, 1000, 700);
        SetLanguagePaintManager(&pm());
        g_mainWindowHandle = hwnd;
        g_amazingPreviewDesc = &explanation;
        showLanguage(language);
        recorder.onNotify = [this](TNotifyUI& msg) { answerAsPage(msg); };
        backend->pumpUntilIdle();
        const int options[] = {kVisibilityMessages, kVisibilityCalls};
        for (int i : {kMms, kPhone}) {
            std::vector<int> chosen;
            set.collectByVisibility(options[i], chosen);
            lists[i]->loadPendants(&set.items(), chosen, &set, g_reminderPictureStyles[i]);
        }
        const int mode = lists[kSample]->refreshRow(0);
        for (int i : {kMms, kPhone, kCharging})
            lists[i]->refreshRow(mode);
        if (CRemindInfoListItem* charging = row(kCharging))
            charging->styleCombo->SelectItem(mode);
        backend->pumpUntilIdle();
    }

    // The canvas of the version and the panel's four fields in a column.
    CVerticalLayoutUI* canvasColumn(int version) {
        canvas = NewLockCanvas(version == kVersionVexo91);
        CHorizontalLayoutUI* fields = NewPositionFields(panel);
        auto* left = new CVerticalLayoutUI;
        left->SetFixedWidth(280);
        left->Add(fields);
        left->Add(canvas);
        return left;
    }

    // The reminder page beside the canvas, opened as the amazing page opens its tab: the page
    // told it is opening, handed the pendant set, then its previews and rows asked for.
    void openPage(int version, int language = 0, SIZE screen = {1280, 1024}) {
        backend->setFullScreenClientSize(screen);
        useLanguage(language);
        CVerticalLayoutUI* left = canvasColumn(version);
        chargeTab = new COptionUI;
        chargeTab->SetName(L"ResEditUnlockChangeChargeBtn");
        chargeTab->SetFixedHeight(24);
        chargeTab->Selected(true);
        left->Add(chargeTab);
        left->Add(new CControlUI);
        msgPage = new CResEditChangeUnlockMsg(&pm(), canvas, &panel);
        auto* root = new CHorizontalLayoutUI;
        root->SetBkColor(0xFFFFFFFF);
        root->Add(left);
        root->Add(msgPage);
        openWith(root, 1000, 820);
        SetLanguagePaintManager(&pm());
        g_mainWindowHandle = hwnd;
        g_amazingPreviewDesc = &explanation;
        showLanguage(language);
        // The theme opened, then the tab.
        pm().SendNotify(nullptr, kNotifyReloadDataMsg);
        backend->pumpUntilIdle();
        g_reminderTabOpening = true;
        msgPage->loadReminders(&set);
        pm().SendNotify(msgPage, kNotifyCreatePendantInPreViewUnlockWallPaper);
        pm().SendNotify(msgPage, kNotifyAddUnlockMsgCtrl);
        backend->pumpUntilIdle();
        lists[kMms] = msgPage->messageRows();
        lists[kPhone] = msgPage->callRows();
        lists[kCharging] = msgPage->chargeRows();
        lists[kSample] = msgPage->pictureRows();
    }

    // The page's part while the lists are opened alone (tests that need a hook between the grid
    // and the page): the charging style shows or hides the battery pictures' row, a battery cell
    // clicked shows its level, a replaced picture is stored and shown on the canvas.
    void answerAsPage(TNotifyUI& msg) {
        if (msg.sType == kNodfiyShowBatteryPic && lists[kSample] != nullptr)
            lists[kSample]->applyPictureMode(static_cast<CComboUI*>(msg.pSender)->GetCurSel());
        if (lists[kSample] == nullptr || row(kSample) == nullptr ||
            msg.wParam != reinterpret_cast<WPARAM>(row(kSample)->batteryPicturePage))
            return;
        if (msg.sType == kNotifyClickPictures) {
            lists[kSample]->onBatteryPictureClicked(msg);
        } else if (msg.sType == kReplacePictureNotify) {
            if (beforeUpload)
                beforeUpload();
            int level = -1;
            const std::wstring stored = lists[kSample]->uploadBatteryPicture(msg, level);
            lists[kSample]->replaceBatteryPicture(stored, level);
        }
    }

    CRemindInfoListItem* row(int list) { return lists[list] != nullptr ? lists[list]->lastRow() : nullptr; }
    CDrawItem* item(const std::string& key) { return canvas->findItem(key); }

    // A charge-level picture of the designer's, w x h pixels, stored at that place.
    void storeCharge(int level, int x, int y, int w, int h) {
        const std::string picture = designerPng("battery" + std::to_string(level) + ".png", w, h);
        ASSERT_EQ(AmazingLayoutAccess().setChargePicture(level, {{"src", picture},
                                                                 {"x", std::to_string(x)},
                                                                 {"y", std::to_string(y)},
                                                                 {"w", std::to_string(w)},
                                                                 {"h", std::to_string(h)}}),
                  0);
    }
    std::string designerPng(const std::string& name, int w, int h) {
        return writeProgramFile("designer/" + name, wholePng(w, h));
    }

    // The designer replaces the battery picture of the level with the file; the boxes it shows.
    std::vector<std::wstring> replaceBattery(int level, const std::string& path, int boxes) {
        CPictureViewCell* cell = PictureCellAt(row(kSample)->batteryPicturePage, level);
        EXPECT_NE(cell, nullptr) << "level " << level;
        if (cell == nullptr)
            return {};
        return boxesOf(
            [&] {
                const POINT over = centre(cell->labelControl());
                backend->mouseMove(hwnd, over.x, over.y);
                backend->pumpUntilIdle();
                backend->answerOpenFile({sys::utf8ToWide(path)});
                click(cell->replaceButton());
            },
            boxes);
    }

    // The element as the layout file holds it, read by a theme opened anew.
    StringMap storedText(const std::string& key) {
        auto theme = stored();
        return theme != nullptr ? theme->amazing()->textElementFor(key) : StringMap();
    }
    StringMap storedCharge(int level) {
        auto theme = stored();
        return theme != nullptr ? theme->amazing()->chargeImageAt(level) : StringMap();
    }

    // Types over the whole text of the row's size edit, key by key, and leaves the edit.
    void typeSize(int list, const std::wstring& text) {
        CEditUI* edit = row(list)->fontSizeEdit;
        click(edit);
        edit->SetSel(0, static_cast<int>(edit->GetText().str().size()));
        if (text.empty())
            backend->key(hwnd, win::VK_BACK);
        else
            type(text);
        backend->pumpUntilIdle();
    }

    CRemindInfoList* lists[4] = {nullptr, nullptr, nullptr, nullptr};
    CResEditChangeUnlockMsg* msgPage = nullptr;
    COptionUI* chargeTab = nullptr;
    CPositionFrame panel;
    CLabelUI explanation;
    // Runs when the page hears of a replaced battery picture, before it stores it.
    std::function<void()> beforeUpload;
};

}  // namespace zth::test
