// The reminder page: its rows, the swipe-up hint on the canvas and the geometry written back.
#include "lockscreen/reminders/resEditChangeUnlockMsg.h"

#include <algorithm>
#include <cstdlib>

#include "editkit/canvas/drawContainer.h"
#include "editkit/canvas/drawItem.h"
#include "editkit/canvas/drawPreview.h"
#include "editkit/canvas/positionFrame.h"
#include "editkit/colours/colorPick.h"
#include "editkit/pictures/pathTexts.h"
#include "editkit/pictures/zResPicturePage.h"
#include "lockscreen/shared/lockElementKinds.h"
#include "lockscreen/shared/timerElementGeometry.h"
#include "lockscreen/pendants/lockPreviewScreen.h"
#include "lockscreen/pendants/amazingLayoutAccess.h"
#include "lockscreen/pendants/unlockPendantSet.h"
#include "lockscreen/pendants/visibilityExpression.h"
#include "lockscreen/reminders/remindInfoList.h"
#include "lockscreen/reminders/remindInfoListItem.h"
#include "lockscreen/reminders/reminderPreviewItems.h"
#include "model/theme/themeResource.h"
#include "platform/duilib/comboUI.h"
#include "platform/duilib/optionUI.h"
#include "platform/duilib/paintManagerUI.h"
#include "platform/duilib/tabLayoutUI.h"
#include "platform/win/screen.h"
#include "ui/colorHelpers.h"
#include "ui/colorPickerState.h"
#include "ui/languageTables.h"
#include "ui/linesAndBoxes.h"
#include "ui/notifyTypes.h"
#include "ui/shellState.h"
#include "ui/uiHelpers.h"

// While set, buildSwipeUpPreview treats the reminder tab as open even if its button is not
// selected yet. It is cleared once the hint is on the canvas.
bool g_reminderTabOpening = false;

namespace {

constexpr int kEnglish = 1;
// The position of this page in the tab control that onReloadData asks.
constexpr int kReminderTab = 2;
// Below a full-screen client width of 1280 the page narrows to 487 at 1024, scaled above it.
constexpr int kWideScreen = 1280;
constexpr int kNarrowScreen = 1024;
constexpr int kNarrowWidth = 487;
constexpr int kExplainMaxWidth = 350;
// Divides a quarter of the page's width to give the colour swatch its left padding.
constexpr double kSwatchPaddingRatio = 2.1176472;
// The swipe-up hint: a box across the screen's middle holding the arrow and the text.
constexpr int kScreenWidth = 1080;
// The hint's box is cut off at this edge.
constexpr int kScreenBottom = 2160;
constexpr int kHintHeight = 60;
// The hint's top edge for a theme that stores no "y".
constexpr int kHintTop = 80;
constexpr int kArrowWidth = 33;
constexpr int kArrowHeight = 37;
constexpr int kTextHeight = 38;
constexpr int kTextFontSize = 10;
// Opaque black, used while the theme has no colour for the hint.
constexpr std::uint32_t kDefaultHintColour = 0xff000000;
constexpr const char* kSmartIcon = "smarticon";

bool english() {
    return GetUiLanguage() == kEnglish;
}

// The flag decides, not the control's own state, and it flips even when the control is absent.
void toggleExplain(CControlUI* explain, bool& shown) {
    shown = !shown;
    if (explain != nullptr)
        explain->SetVisible(shown);
}

}  // namespace

CResEditChangeUnlockMsg::CResEditChangeUnlockMsg(CPaintManagerUI* manager, CDrawPreview* preview, CPositionFrame* panel)
    : ZLayoutPage(manager, L"res_edit_unlock_change_msg_page.xml"), canvas(preview), positionFrame(panel) {}

// Looks up the page's controls by name. One that is absent stays null, and most later uses check
// for that; the four containers are the exception, since the lists cannot be placed without them.
void CResEditChangeUnlockMsg::initControls() {
    CPaintManagerUI* manager = paintManager();
    const auto find = [manager](const wchar_t* name) { return manager->FindControl(name); };
    const auto findBox = [manager](const wchar_t* name) {
        // A control of that name that is no container also gives null.
        return dynamic_cast<CContainerUI*>(manager->FindControl(name));
    };
    messageSwitch = find(L"ResEditChangeMmsRemind");
    swipeUpText = find(L"upUnlockTextElement");
    messageExplain = find(L"ResEditChangeMmsRemindExplain");
    callSwitch = find(L"ResEditChangeUnreadPhoneRemind");
    callExplain = find(L"ResEditChangeUnreadPhoneRemindExplain");
    chargeSwitch = find(L"ResEditChangeChargingReminding");
    chargeExplain = find(L"ResEditChangeChargingRemindingExplain");
    const wchar_t* information[] = {
        L"ResEditChangeRemindingInformation_UpUnlock", L"ResEditChangeRemindingInformation_UnreadMms",
        L"ResEditChangeRemindingInformation_UnreadPhone", L"ResEditChangeRemindingInformation_ChargingReminding"};
    for (std::size_t i = 0; i < std::size(information); ++i)
        informationLabels[i] = find(information[i]);
    chargeTabButton = dynamic_cast<COptionUI*>(find(L"ResEditUnlockChangeChargeBtn"));
    upUnlockTitle = find(L"upUnlockTitle");
    upUnlockBox = find(L"ChangeUpUnlockHorizon");
    messageHeader = find(L"UnreadMmsHLayout");
    callHeader = find(L"UnreadPhoneHLayout");
    colourSwatch = find(L"upUnlockColorBtn");
    upUnlockSwitch = find(L"ResEditChangeUpUnlockRemind");
    upUnlockExplain = find(L"ResEditChangeUpUnlockExplain");
    messageContainer = findBox(L"UnreadShortMessage");
    callContainer = findBox(L"MissedCalls");
    chargeContainer = findBox(L"ChargingReminding");
    pictureContainer = findBox(L"PicSample");
    // The lists stay unmade then, which is why the other methods test the list pointers before
    // using them.
    if (messageContainer == nullptr || callContainer == nullptr || chargeContainer == nullptr ||
        pictureContainer == nullptr)
        return;
    // Needs the explanation labels and the swatch found above.
    fitToScreenWidth();
    createReminderList(messageList, L"UnReadMms", messageContainer);
    createReminderList(callList, L"UnReadPhone", callContainer);
    createReminderList(chargeList, L"ChargingRemind", chargeContainer);
    createPictureRow(pictureContainer);
}

// Leaves the page alone from a width of 1280 on. At 1152 the scale is 1.125: the page gets at most
// 547, each quarter column 136 and the swatch a left padding of 64.
void CResEditChangeUnlockMsg::fitToScreenWidth() {
    const int screenWidth = zth::win::GetSystemMetrics(zth::win::SM_CXFULLSCREEN);
    if (screenWidth >= kWideScreen)
        return;
    CPaintManagerUI* manager = paintManager();
    for (CControlUI* explain : {upUnlockExplain, messageExplain, callExplain, chargeExplain})
        if (explain != nullptr)
            explain->SetMaxWidth(kExplainMaxWidth);
    // Widths below 1024 are not scaled down further, so the page stays at 487 there.
    const double scale = screenWidth > kNarrowScreen ? screenWidth / static_cast<double>(kNarrowScreen) : 1.0;
    const int width = static_cast<int>(kNarrowWidth * scale);
    for (const wchar_t* name : {L"ChangeUpUnlockHorizon", L"UnreadShortMessage", L"MissedCalls", L"ChargingReminding",
                                L"PicSample", L"ChangeUpUnlockHorizonTitle", L"ChangeUpUnlockHorizonElement"})
        if (CControlUI* control = manager->FindControl(name))
            control->SetMaxWidth(width);
    // Four controls share the row, so each takes a quarter, worked out from the width before
    // rounding.
    const int quarter = static_cast<int>(kNarrowWidth * scale / 4.0);
    for (const wchar_t* name :
         {L"upUnlockText", L"upUnlockColorText", L"upUnlockTextElement", L"upUnlockColorBtnLayout"})
        if (CControlUI* control = manager->FindControl(name))
            control->SetFixedWidth(quarter);
    if (colourSwatch != nullptr)
        colourSwatch->SetPadding(RECT{static_cast<int>(quarter / kSwatchPaddingRatio), 0, 0, 0});
}

// The list is handed to the box and the box to the container; the page keeps a plain pointer for
// later calls.
void CResEditChangeUnlockMsg::createReminderList(CRemindInfoList*& list, const wchar_t* rowName,
                                                 CContainerUI* container) {
    list = new CRemindInfoList(paintManager(), canvas, rowName, positionFrame);
    // The list and the page's place for it take the list's whole height, its row not cut.
    list->SetFixedHeight(list->oneRowHeight());
    container->SetFixedHeight(list->oneRowHeight());
    auto* box = new ZHorizontalBox;
    box->Add(list);
    container->Add(box);
}

// Unlike the other rows, this one stands in a vertical box with a height of its own, and its list
// carries the page as its tag.
void CResEditChangeUnlockMsg::createPictureRow(CContainerUI* container) {
    auto* box = new ZVerticalBox;
    pictureList = new CRemindInfoList(paintManager(), canvas, L"PicSample", positionFrame);
    const int height = pictureList->oneRowHeight();
    box->SetFixedHeight(height);
    pictureList->SetFixedHeight(height);
    pictureList->SetTag(reinterpret_cast<UINT_PTR>(this));
    box->Add(pictureList);
    container->SetFixedHeight(height);
    container->Add(box);
}

// On a tall lock screen the swipe-up hint's controls take the place of the message and call rows,
// so just one of the two groups is visible. The charging and battery rows are not touched.
void CResEditChangeUnlockMsg::applyVersionLayout() {
    const bool swipeUp = LockScreenIsTall();
    for (CControlUI* control : {upUnlockTitle, upUnlockBox})
        if (control != nullptr)
            control->SetVisible(swipeUp);
    // The casts give the list one element type; without them the mix of control and container
    // pointers does not compile.
    for (CControlUI* control : {messageHeader, static_cast<CControlUI*>(messageContainer), callHeader,
                                static_cast<CControlUI*>(callContainer)})
        if (control != nullptr)
            control->SetVisible(!swipeUp);
}

// The first branch that fits takes the notification, so the order counts: a click ends in onClick
// even if it comes from the picture list. Some notifications are heeded only with the page itself
// as sender, others only without a sender.
void CResEditChangeUnlockMsg::onNotify(TNotifyUI& msg) {
    if (msg.sType == DUI_MSGTYPE_CLICK && msg.pSender != nullptr) {
        onClick(msg);
    } else if (msg.sType == kNodfiySendMsgMouseMoveItem || msg.sType == kNodfiySendMsgMouseSizeItem) {
        // From the canvas after a drag, or from the amazing page after a place typed into its
        // panel; only the page's own items are written.
        if (canvas != nullptr)
            onPreviewItemChanged(reinterpret_cast<CDrawItem*>(msg.wParam));
    } else if (msg.sType == kNotifyDelUnlockMsgCtrl) {
        // After the register is cleared, onPreviewItemChanged finds no item of this page, and
        // writes nothing, until previews are entered again.
        removeTextPreviews();
        g_reminderPreviewItems.clear();
    } else if (msg.sType == kNotifyAddUnlockMsgCtrl) {
        onAddControls();
    } else if (pictureList != nullptr && msg.pSender != nullptr && msg.pSender->GetName() == L"PicSample") {
        onPictureEvent(msg);
    } else if (msg.sType == kNotifyCreatePendantInPreViewUnlockWallPaper && msg.pSender == this) {
        // Uses the pendant set kept from the last load. A row in the other style gets its data but
        // no pendants on the canvas.
        loadReminders(pendantSet);
        for (CRemindInfoList* list : {messageList, callList})
            if (list != nullptr && list->isPictureStyle())
                list->showPendantItems();
    } else if (msg.sType == kNotifyDelPendantPreView && msg.pSender == this) {
        // Done for both lists whatever their style, so no pendants are left over from an earlier
        // choice.
        for (CRemindInfoList* list : {messageList, callList})
            if (list != nullptr)
                list->removePendantItems();
        if (canvas != nullptr)
            canvas->removeItem(kSmartIcon);
        if (chargeList != nullptr)
            chargeList->removeSampleItem();
    } else if (msg.sType == kNodfiyShowBatteryPic && msg.pSender != nullptr) {
        onShowBatteryPicture(msg.pSender);
    } else if ((msg.sType == kNotifyReloadDataMsg || msg.sType == kNotifyLockLayoutReread) && msg.pSender == nullptr) {
        onReloadData();
    } else if (msg.sType == kNotifyDragFile && msg.pSender == nullptr) {
        onDropFiles(msg);
    }
}

void CResEditChangeUnlockMsg::onClick(TNotifyUI& msg) {
    // Ties a switch to its explanation and to the page's flag for it. A new explanation needs an
    // entry here and a place in the lists of fitToScreenWidth and refreshExplainLabels.
    const struct {
        CControlUI* toggle;
        CControlUI* explain;
        bool* shown;
    } switches[] = {{upUnlockSwitch, upUnlockExplain, &upUnlockExplainShown},
                    {messageSwitch, messageExplain, &messageExplainShown},
                    {callSwitch, callExplain, &callExplainShown},
                    {chargeSwitch, chargeExplain, &chargeExplainShown}};
    for (const auto& entry : switches)
        if (entry.toggle != nullptr && msg.pSender == entry.toggle) {
            toggleExplain(entry.explain, *entry.shown);
            return;
        }
    if (colourSwatch != nullptr && msg.pSender == colourSwatch)
        pickSwipeUpColour();
    else if (swipeUpText != nullptr && msg.pSender == swipeUpText)
        ShowLockExplainKey(false, L"kTransformation_lock_uslide");
}

// The stored colour is loaded for the picker first; the pick is then written and committed, and
// shown on the swatch and the hint.
void CResEditChangeUnlockMsg::pickSwipeUpColour() {
    // Six digits for this pick: the swipe-up colour has no alpha.
    g_colorPickerArgbMode = false;
    if (g_currentTheme != nullptr) {
        std::string stored = AmazingLayoutAccess().smartIconAttribute("color");
        std::string text = stored;
        // Without a stored colour the picker starts from the default one.
        LoadColorValueForPicker(stored.empty() ? kDefaultHintColour : TextToColor(text), stored);
    }
    const ColorStore store = CommittedColorStore([](const std::string& text) {
        AmazingLayoutAccess access;
        const int set = access.setSmartIconAttribute("color", text);
        // The layout is committed whatever the set answered.
        const bool committed = access.commit();
        // The set's refusal goes before the commit's: a refused set gives its own code, a good set
        // with a failed commit gives -1, and 0 means that both succeeded.
        return set != 0 ? set : committed ? 0 : -1;
    });
    PickAndStoreColor(g_mainWindowHandle, store, [this](std::uint32_t colour) {
        ShowColorOnControl(colourSwatch, colour);
        // The swatch takes the colour even when the hint is not on the canvas.
        if (CDrawItem* text = swipeTextOnCanvas()) {
            text->setTextColor(colour);
            canvas->Invalidate();
        }
    });
}

// Hides and shows again the labels that are visible, so their visibility really changes; hidden
// ones stay hidden.
void CResEditChangeUnlockMsg::refreshExplainLabels() {
    for (CControlUI* explain : {upUnlockExplain, messageExplain, callExplain, chargeExplain})
        if (explain != nullptr && explain->IsVisible()) {
            explain->SetVisible(false);
            explain->SetVisible(true);
        }
}

// The text belongs to the hint's group, so its pointer is good only while the canvas still holds
// that same group under its key. The group is compared, not used, which makes a group that is gone
// or replaced give null.
CDrawItem* CResEditChangeUnlockMsg::swipeTextOnCanvas() const {
    if (canvas == nullptr || smartIconRecord.item == nullptr || canvas->findItem(kSmartIcon) != smartIconRecord.item)
        return nullptr;
    return swipeTextRecord.item;
}

// Makes the hint anew each time: it works out place and colour, takes the old group off the
// canvas, and builds the arrow and text again if the hint is to be shown. The records are filled
// only as far as that succeeds.
void CResEditChangeUnlockMsg::buildSwipeUpPreview() {
    if (canvas == nullptr)
        return;
    labelTexts.clear();
    labelTexts[kSmartIcon] = GetLanguageText(L"kTransformation_lock_text_upUnlock");
    // The English text needs more room. Its box runs from x 360 to 720; in other languages the box
    // starts at 427 and ends at 652.
    const int width = english() ? 360 : 225;
    const int textWidth = english() ? 305 : 155;
    RECT box{(kScreenWidth - width) / 2, kHintTop, 0, 0};
    std::uint32_t colour = kDefaultHintColour;
    if (g_currentTheme != nullptr) {
        std::string stored = AmazingLayoutAccess().smartIconAttribute("color");
        if (!stored.empty())
            colour = TextToColor(stored);
        const std::string top = AmazingLayoutAccess().smartIconAttribute("y");
        // A negative value is raised to 0, so the hint does not start above the screen.
        if (!top.empty())
            box.top = std::max(0, std::atoi(top.c_str()));
    }
    box.right = box.left + width;
    // With a top of 2120 the box ends at 2160, not 2180. Arrow and text are still placed by the
    // full height.
    box.bottom = std::min(box.top + kHintHeight, kScreenBottom);

    // The old group goes before its record is overwritten, and also when no new one follows, so
    // none stays behind on another tab or theme.
    canvas->removeItem(kSmartIcon);
    smartIconRecord = LockElementRecord{box, kSmartIcon, nullptr};
    swipeTextRecord = {};
    // The group exists only while the canvas shows it: on other themes or tabs nothing is made.
    const bool shown =
        LockScreenIsTall() && ((chargeTabButton != nullptr && chargeTabButton->IsSelected()) || g_reminderTabOpening);
    // Comes before the return, as the swatch shows the theme's colour whether or not the hint is
    // built.
    ShowColorOnControl(colourSwatch, colour);
    if (!shown)
        return;
    // Arrow and text are centred in the box as one block. In English (360 - 305 - 33) / 2 gives
    // 11, so the arrow starts at x 371 and the text at 404; both stand 11 below the box's top.
    const RECT icon{(width - textWidth - kArrowWidth) / 2 + box.left, (kHintHeight - kArrowHeight) / 2 + box.top, 0, 0};
    auto* arrow = new CDrawItem(icon.left, icon.top, icon.left + kArrowWidth, icon.top + kArrowHeight);
    arrow->setImagePath(GetProgramFolderPath() + L"skin/ZRThemeDesign/png/upUnlock.png");
    const int textTop = (kHintHeight - kTextHeight) / 2 + box.top;
    auto* text =
        new CDrawItem(icon.left + kArrowWidth, textTop, icon.left + kArrowWidth + textWidth, textTop + kTextHeight);
    text->setTextColorSilently(colour);
    text->setFontSize(kTextFontSize);
    text->setText(labelTexts[kSmartIcon].c_str());
    text->setAlign("left");
    auto* group = new CDrawContainer(box.left, box.top, box.right, box.bottom);
    group->addChild(arrow);
    group->addChild(text);
    // Matches onPreviewItemChanged, which stores just the top edge of the hint.
    group->setVerticalOnly(true);
    group->setZoneChecked(true);
    // The name is registered before the item is added, so a failed add has to take it back.
    canvas->registerItemName(kSmartIcon);
    smartIconRecord.item = group;
    if (!canvas->addItem(smartIconRecord)) {
        canvas->unregisterName(kSmartIcon);
        // The canvas has not taken the group, so it is deleted here. Clearing the record's item
        // makes swipeTextOnCanvas answer null.
        delete group;
        smartIconRecord.item = nullptr;
        return;
    }
    // The canvas was given the group, not the text inside it, so the text gets its owner
    // separately.
    text->setOwner(canvas);
    swipeTextRecord = LockElementRecord{text->getBounds(), "upunlocktext", text};
    // Used up only now: a build that shows nothing or fails leaves the flag set for the next one.
    g_reminderTabOpening = false;
    group->setZOrder(CDrawItem::kTopZOrder);
    group->pageValue = kLockElementSwipeUp;
    // From here on, moves of the hint reach the theme, since onPreviewItemChanged goes by this
    // register.
    setReminderPreviewItem(kSmartIcon, group);
}

// Finds the item in the register, shows its place in the position frame and stores it under its
// key. An item that is not registered changes nothing.
void CResEditChangeUnlockMsg::onPreviewItemChanged(CDrawItem* item) {
    if (item == nullptr)
        return;
    bool moved = false;
    for (const auto& [key, entry] : g_reminderPreviewItems) {
        // The pointer is only compared until it matches, so an item of another page is not read.
        if (entry != item)
            continue;
        ShowLockElementExplain(item, false);
        const RECT bounds = item->getBounds();
        StringMap values = RectAttributes(bounds);
        if (positionFrame != nullptr)
            positionFrame->setValues(values);
        // Without a theme the position frame is still brought up to date, but nothing is stored.
        if (g_currentTheme == nullptr)
            continue;
        // The canvas has moved the ten charge pictures in the theme itself; the commit keeps them.
        if (key == kSmartIcon)
            AmazingLayoutAccess().setSmartIconAttribute("y", std::to_string(bounds.top));
        else if (key != "battery")
            AmazingLayoutAccess().setTextAttributes(key, values);
        moved = true;
    }
    // One commit after the loop covers whatever was set in it.
    if (moved)
        AmazingLayoutAccess().commit();
}

void CResEditChangeUnlockMsg::removeTextPreviews() {
    for (CRemindInfoList* list : {messageList, callList, chargeList, pictureList})
        if (list != nullptr)
            list->removeTextItems();
}

// The battery row is refreshed before the charging row, because its answer decides which style the
// charging row shows.
void CResEditChangeUnlockMsg::reloadRows() {
    buildSwipeUpPreview();
    for (CRemindInfoList* list : {messageList, callList})
        if (list != nullptr)
            list->refreshRow(0);
    CRemindInfoListItem* charging = chargeList != nullptr ? chargeList->lastRow() : nullptr;
    CComboUI* combo = charging != nullptr ? charging->styleCombo : nullptr;
    // Without a combo or a selection the style is entry 0, the battery pictures.
    int inForce = combo != nullptr ? std::max(0, combo->GetCurSel()) : 0;
    if (pictureList != nullptr) {
        // The picture list gets the wanted style and answers with the one to use from here on.
        inForce = pictureList->refreshRow(inForce);
        showPictureRow();
    }
    // The charging row is made again, also later when its list is first laid out: it shows the
    // style in force.
    if (chargeList != nullptr) {
        // Must precede the refresh, which makes the row from this style.
        chargeList->setChargingStyle(inForce == 0);
        chargeList->refreshRow(0);
    }
}

// The rows are made first, then shown or hidden for the lock screen's height and given their
// pendants; the explanation labels come last, when the layout has settled.
void CResEditChangeUnlockMsg::onAddControls() {
    reloadRows();
    applyVersionLayout();
    loadReminders(pendantSet);
    refreshExplainLabels();
}

void CResEditChangeUnlockMsg::onReloadData() {
    // If the tab control is not found, the page counts as shown.
    auto* tabs = dynamic_cast<CTabLayoutUI*>(paintManager()->FindControl(L"ResEditUnlockChangeModule"));
    // The previews live only while this tab is shown: the rows are built, their previews not.
    const bool shown = tabs == nullptr || tabs->GetCurSel() == kReminderTab;
    for (CRemindInfoList* list : {messageList, callList, chargeList, pictureList})
        if (list != nullptr)
            list->setPreviewShown(shown);
    onAddControls();
    // Switched on again right after the build, so that later refreshes may make previews.
    for (CRemindInfoList* list : {messageList, callList, chargeList, pictureList})
        if (list != nullptr)
            list->setPreviewShown(true);
    if (!shown)
        removeTextPreviews();
    for (CControlUI* label : informationLabels)
        if (label != nullptr)
            label->SetMinWidth(english() ? 140 : 80);
}

// The set is kept even when it is null; the lists then keep the pendants they have. The page calls
// this again with the kept set, so the set must live until another one is given.
void CResEditChangeUnlockMsg::loadReminders(UnlockPendantSet* set) {
    pendantSet = set;
    if (set == nullptr)
        return;
    // Emptied first, so that ids of an earlier set do not stay among the new ones.
    messagePendantIds.clear();
    callPendantIds.clear();
    // Both lists point to the set's own items, not to copies, and differ only in their chosen ids.
    messagePendantItems = &set->items();
    callPendantItems = &set->items();
    set->collectByVisibility(kVisibilityMessages, messagePendantIds);
    set->collectByVisibility(kVisibilityCalls, callPendantIds);
    if (messageList != nullptr)
        messageList->loadPendants(messagePendantItems, messagePendantIds, set, g_reminderPictureStyles[0]);
    if (callList != nullptr)
        callList->loadPendants(callPendantItems, callPendantIds, set, g_reminderPictureStyles[1]);
}

// Answers the notification a list sends after a change of its charging style. The sender must be
// the combo itself, as its selection is the style to show; the charging list has already reloaded
// its own row.
void CResEditChangeUnlockMsg::onShowBatteryPicture(CControlUI* sender) {
    auto* combo = dynamic_cast<CComboUI*>(sender);
    if (combo == nullptr || pictureList == nullptr)
        return;
    pictureList->refreshRow(combo->GetCurSel());
    showPictureRow();
}

// Needs the picture list, which both callers check. The container needs no check, since the list
// is made only when the container was found.
void CResEditChangeUnlockMsg::showPictureRow() {
    // The list shows or hides itself by the style; the page's place for it follows, so that a
    // hidden row leaves no empty room that would make the page scroll.
    pictureContainer->SetVisible(pictureList->isPictureStyle());
}

// The caller has checked the picture list. An event is taken up only if it names the grid of the
// list's current cell.
void CResEditChangeUnlockMsg::onPictureEvent(TNotifyUI& msg) {
    CRemindInfoListItem* cell = pictureList->lastRow();
    if (cell == nullptr || msg.wParam != reinterpret_cast<WPARAM>(cell->batteryPicturePage))
        return;
    if (msg.sType == kReplacePictureNotify) {
        // Stays -1 when the upload ends before a level is picked.
        int level = -1;
        const std::wstring stored = pictureList->uploadBatteryPicture(msg, level);
        // The charging list hears of the outcome either way; an empty path means that nothing was
        // stored.
        if (chargeList != nullptr)
            chargeList->replaceBatteryPicture(stored, level);
        if (canvas != nullptr)
            canvas->Invalidate();
    } else if (msg.sType == kNotifyClickPictures) {
        pictureList->onBatteryPictureClicked(msg);
    } else if (msg.sType == kReplaceFinishBatchPictureNotify) {
        // The counts belong to the sender and are copied. A shorter list leaves the remaining
        // counts at 0, and a longer one is cut to fit.
        const auto* summary = reinterpret_cast<const std::vector<int>*>(msg.lParam);
        BatchUploadCounts counts{};
        if (summary != nullptr)
            std::copy_n(summary->begin(), std::min(summary->size(), counts.size()), counts.begin());
        ShowBatchUploadResult(counts, false);
    }
}

// Takes files dropped on the battery pictures' container and passes them to the grid; a drop
// elsewhere is ignored here.
void CResEditChangeUnlockMsg::onDropFiles(TNotifyUI& msg) {
    const auto drop = reinterpret_cast<zth::win::HDROP>(msg.wParam);
    if (pictureList == nullptr || !IsDropPointInControl(drop, pictureContainer))
        return;
    if (CRemindInfoListItem* cell = pictureList->lastRow(); cell != nullptr && cell->batteryPicturePage != nullptr)
        cell->batteryPicturePage->importDroppedFiles(GetDroppedFiles(drop));
}
