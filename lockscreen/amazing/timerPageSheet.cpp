// The tables of the amazing and the video lock screens' text and clock pages.
#include "lockscreen/amazing/timerPageSheet.h"

#include <array>

#include "lockscreen/amazing/timerPreviewItems.h"
#include "ui/notifyTypes.h"

// Two read-only tables, one per lock-screen style, from which a shared page takes its layout,
// control names, text rows, item register, clock metrics and notifications. Each table is built on
// the first call of its function and handed out by reference, so repeated calls give the same
// object. The tables copy nothing: their spans and pointers lead to the arrays below and to these
// six integers, which live for the whole process. The integers stay writable through a table, so a
// size stored by one user is seen by the next.
int g_clockDigitWidth = 100;
int g_clockDigitHeight = 200;
int g_clockColonWidth = 100;
int g_videoClockDigitWidth = 100;
int g_videoClockDigitHeight = 200;
int g_videoClockColonWidth = 100;

namespace {

constexpr std::array<const wchar_t*, 7> kLabelKeys{
    L"kTransformation_lock_timer_date", L"kTransformation_lock_timer_morning_afternoon",
    L"kTransformation_lock_timer_sign", L"kIcon_thirdIcon_fomat",
    L"kTransformation_lock_timer_am",   L"kTransformation_lock_timer_pm",
    L"kTransformation_lock_picture_time_cut_support_batch_upload",
};

constexpr std::array<TimerTextRow, 3> kRows{{
    {"system.date", L"kTransformation_lock_timer_date"},
    {"system.time.ampm", L"kTransformation_lock_timer_morning_afternoon"},
    {"system.ownerinfo.text", L"kTransformation_lock_timer_sign"},
}};

// Differs from the amazing list in its last key alone. The sign key stays although the video rows
// have no owner text: labels and rows are separate lists.
constexpr std::array<const wchar_t*, 7> kVideoLabelKeys{
    L"kTransformation_lock_timer_date", L"kTransformation_lock_timer_morning_afternoon",
    L"kTransformation_lock_timer_sign", L"kIcon_thirdIcon_fomat",
    L"kTransformation_lock_timer_am",   L"kTransformation_lock_timer_pm",
    L"kResEditUnlockVideoTimeCutPicTitle",
};

constexpr std::array<TimerTextRow, 2> kVideoRows{{
    {"system.date", L"kTransformation_lock_timer_date"},
    {"system.time.ampm", L"kTransformation_lock_timer_morning_afternoon"},
}};

}  // namespace

const TimerPageSheet& AmazingTimerSheet() {
    // The initializers must keep the order in which the struct declares its fields. A pointer left
    // out would be null without an error.
    static const TimerPageSheet sheet{
        .layoutFile = L"res_edit_unlock_change_timer_page.xml",
        .pictureListName = L"ResEditUnlockTimerPicList",
        .upListName = L"ResEditUnlockChangeUpList",
        .downListName = L"ResEditUnlockChangeDownList",
        .batchUploadName = L"ResEditUnlockChangeTimeCutSupportBatchUpload",
        .gridName = L"ZResEditUnlockTimerPicListName",
        .labelKeys = kLabelKeys,
        .clockGroupName = "ItemTimeShow",
        .rows = kRows,
        .rowName = L"ResEditChangeUnlockText_Item",
        .registry = &g_timerPreviewItems,
        .metrics = {&g_clockDigitWidth, &g_clockDigitHeight, &g_clockColonWidth},
        .selectNotify = kNodfiySendMsgSelectItem,
        .refreshNotify = kNotifyMainRefreshChangeunlock,
        .video = false,
    };
    return sheet;
}

const TimerPageSheet& VideoTimerSheet() {
    // The register and the metrics must be the video's own: both styles use names such as
    // "system.date", so a shared register would let one page replace the other's items.
    static const TimerPageSheet sheet{
        .layoutFile = L"res_edit_unlock_video_timer_page.xml",
        .pictureListName = L"ResEditVideoUnlockTimerPicList",
        .upListName = L"ResEditUnlockVideoUpList",
        .downListName = L"ResEditUnlockVideoDownList",
        .batchUploadName = L"ResEditUnlockVedioTimeCutSupportBatchUpload",
        .gridName = L"ZResEditVideoUnlockTimerPicListName",
        .labelKeys = kVideoLabelKeys,
        .clockGroupName = "ItemVideoTimeShow",
        .rows = kVideoRows,
        .rowName = L"ResEditVideoUnlockText_Item",
        .registry = &g_videoPreviewItems,
        .metrics = {&g_videoClockDigitWidth, &g_videoClockDigitHeight, &g_videoClockColonWidth},
        .selectNotify = kNodfiySendMsgVideoSelectItem,
        .refreshNotify = kNotifyMainRefreshVideounlock,
        .video = true,
    };
    return sheet;
}
