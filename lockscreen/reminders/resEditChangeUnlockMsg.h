// The reminder page of the amazing lock-screen page (its tab 2): the swipe-up hint on VEXO9.1
// themes, the unread-message and missed-call rows on the others, the charging text and its battery
// pictures, each with a question mark that opens its explanation. It keeps the swipe-up hint on the
// amazing page's preview canvas while the tab is shown and writes what the designer moves there
// into the theme, each write committed. The canvas and the position panel are the amazing page's.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "editkit/canvas/lockElementRecord.h"
#include "lockscreen/pendants/pendantRecord.h"
#include "ui/zLayoutPage.h"
#include "lockscreen/pendants/amazingLayoutAccess.h"

class CDrawItem;
class CDrawPreview;
class COptionUI;
class CPositionFrame;
class CRemindInfoList;
class UnlockPendantSet;

// Set by the amazing page right before it switches to the reminder tab, so that the swipe-up hint
// goes onto the canvas; cleared when the hint is built.
extern bool g_reminderTabOpening;

class CResEditChangeUnlockMsg : public ZLayoutPage {
public:
    // Builds "res_edit_unlock_change_msg_page.xml" into the page; the canvas and the panel may
    // be null (then nothing is previewed or shown).
    CResEditChangeUnlockMsg(CPaintManagerUI* manager, CDrawPreview* canvas, CPositionFrame* panel);

    // The pendants shown with the unread messages and the missed calls, from the set.
    void loadReminders(UnlockPendantSet* set);

    // Null before "windowinit" or when the layout lacks their containers.
    CRemindInfoList* messageRows() const { return messageList; }
    CRemindInfoList* callRows() const { return callList; }
    CRemindInfoList* chargeRows() const { return chargeList; }
    CRemindInfoList* pictureRows() const { return pictureList; }

protected:
    void initControls() override;
    void onNotify(TNotifyUI& msg) override;

private:
    void fitToScreenWidth();
    void createReminderList(CRemindInfoList*& list, const wchar_t* rowName, CContainerUI* container);
    void createPictureRow(CContainerUI* container);
    void applyVersionLayout();
    void onClick(TNotifyUI& msg);
    void pickSwipeUpColour();
    void refreshExplainLabels();
    void buildSwipeUpPreview();
    void onPreviewItemChanged(CDrawItem* item);
    void removeTextPreviews();
    void onAddControls();
    void reloadRows();
    void onReloadData();
    void onShowBatteryPicture(CControlUI* combo);
    // The picture row's place on the page shown while the charging style shows pictures.
    void showPictureRow();
    void onPictureEvent(TNotifyUI& msg);
    void onDropFiles(TNotifyUI& msg);
    // The swipe-up hint's text item while its group is on the canvas, else null.
    CDrawItem* swipeTextOnCanvas() const;

    CDrawPreview* canvas;
    CRemindInfoList* messageList = nullptr;
    CRemindInfoList* callList = nullptr;
    CRemindInfoList* chargeList = nullptr;
    CRemindInfoList* pictureList = nullptr;
    CPositionFrame* positionFrame;
    std::vector<PendantRecord>* messagePendantItems = nullptr;
    std::vector<PendantRecord>* callPendantItems = nullptr;
    std::vector<int> messagePendantIds;
    std::vector<int> callPendantIds;
    UnlockPendantSet* pendantSet = nullptr;

    CControlUI* upUnlockSwitch = nullptr;
    CControlUI* messageSwitch = nullptr;
    CControlUI* callSwitch = nullptr;
    CControlUI* chargeSwitch = nullptr;
    CControlUI* upUnlockExplain = nullptr;
    CControlUI* messageExplain = nullptr;
    CControlUI* callExplain = nullptr;
    CControlUI* chargeExplain = nullptr;
    CControlUI* informationLabels[4] = {nullptr, nullptr, nullptr, nullptr};
    CControlUI* swipeUpText = nullptr;
    COptionUI* chargeTabButton = nullptr;
    CControlUI* upUnlockTitle = nullptr;
    CControlUI* upUnlockBox = nullptr;
    CControlUI* messageHeader = nullptr;
    CControlUI* callHeader = nullptr;
    CControlUI* colourSwatch = nullptr;
    CContainerUI* messageContainer = nullptr;
    CContainerUI* callContainer = nullptr;
    CContainerUI* chargeContainer = nullptr;
    CContainerUI* pictureContainer = nullptr;

    std::map<std::string, std::wstring> labelTexts;
    LockElementRecord smartIconRecord;
    LockElementRecord swipeTextRecord;
    bool upUnlockExplainShown = false;
    bool messageExplainShown = false;
    bool callExplainShown = false;
    bool chargeExplainShown = false;
    // Shows the layout again once a refused write has read it back from its file.
    LayoutRereadWatch _rereadWatch{paintManager()};
};
