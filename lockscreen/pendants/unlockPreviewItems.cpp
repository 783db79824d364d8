// The preview items of the lock-screen previews, one element kind at a time: the always-visible
// pendants, the date and clock, the swipe-up and charging texts, the music buttons.
#include <string>
#include <vector>

#include "editkit/pictures/pathTexts.h"
#include "lockscreen/pendants/amazingLayoutAccess.h"
#include "lockscreen/pendants/lockPreviewItem.h"
#include "lockscreen/pendants/pendantRecord.h"
#include "lockscreen/pendants/unlockPendantSet.h"
#include "model/amazing/amazingUnlockNode.h"
#include "model/theme/themeResource.h"
#include "ui/languageTables.h"

namespace {

// Builds the items that the lock-screen previews show, one kind per call, and appends them to the
// caller's list without clearing it. The pendants come from the set's own reader; the date and
// clock, the swipe-up and charging texts and the music buttons are put together here from fixed
// keys and sample texts, with their places read through AmazingLayoutAccess. The sample texts are
// English when the UI language is English and Chinese otherwise.
constexpr int kPendantLayer = 1;
constexpr int kEnglish = 1;

bool isEnglish() { return GetUiLanguage() == kEnglish; }

// Sets key and text only; place, size and picture keep the defaults of LockPreviewItem until a
// caller fills them.
LockPreviewItem previewItem(const char* key, const wchar_t* english, const wchar_t* chinese) {
    LockPreviewItem item;
    item.key = key;
    item.text = isEnglish() ? english : chinese;
    return item;
}

// A text element placed as the layout places the text of its key.
LockPreviewItem textItem(const AmazingLayoutAccess& access, const char* key, const wchar_t* english,
                         const wchar_t* chinese) {
    LockPreviewItem item = previewItem(key, english, chinese);
    ReadTextPendantLayout(access, key, item.x, item.y, item.width, item.height,
                          item.textSize, item.textAlign, item.textColor);
    return item;
}

void BuildDateTimePreviewItems(std::vector<LockPreviewItem>& out) {
    const AmazingLayoutAccess access;
    out.push_back(textItem(access, "system.date", L"Mon, Oct 16", L"10月16日 星期一"));
    out.push_back(textItem(access, "system.time.ampm", L"AM", L"上午"));
    // The clock pieces' keys: "Houre_0", then one more "0" for each further piece.
    std::string key = "Houre_0";
    // The order of the bits decides the keys: the first hour digit gets "Houre_0", the second
    // "Houre_00", and the colon, coming last, "Houre_00000". Moving a bit would give its picture
    // another key.
    for (const std::uint32_t bit : {kClockHour1, kClockHour2, kClockMinute1, kClockMinute2, kClockColon}) {
        LockPreviewItem item;
        item.key = key;
        access.getClockImageFiles(bit, item.x, item.y, item.width, item.height,
                                  item.picturePath);
        out.push_back(std::move(item));
        key += '0';
    }
}

// Appends three items in a fixed order: the hint, its arrow and the charging text. The first two
// are laid out here, while the charging text takes its place from the layout.
void BuildSwipeUpPreviewItems(std::vector<LockPreviewItem>& out) {
    // The hint's text width, and the width of text and arrow together, in each language.
    const int textWidth = isEnglish() ? 328 : 155;
    const int spanWidth = isEnglish() ? 430 : 225;
    constexpr int kScreenWidth = 1080;
    constexpr int kHintHeight = 60;
    constexpr int kArrowWidth = 33;
    constexpr int kArrowHeight = 37;

    const AmazingLayoutAccess access;
    LockPreviewItem hint = previewItem("smarticon", L"Swipe up to unlock", L"上滑解锁");
    LockPreviewItem arrow;
    // The arrow has no key, and its text is the same in both languages.
    arrow.text = L"上滑解锁";
    // Without a theme the hint has no place on the screen: both stay zero-sized.
    if (g_currentTheme != nullptr) {
        // Of what this call fills in, only y and the text colour last; x, width and height are
        // replaced just below.
        access.getSmartIconColor(hint.x, hint.y, hint.width, hint.height,
                                 hint.textColor);
        // Centres the text on the screen width: (1080 - 328) / 2 = 376 in English, (1080 - 155) /
        // 2 = 462 in Chinese.
        hint.x = (kScreenWidth - textWidth) / 2;
        hint.width = textWidth;
        hint.height = kHintHeight;
        arrow.picturePath = GetProgramFolderPath() + L"skin/ZRThemeDesign/png/upUnlock.png";
        // Integer division drops the half: in English (430 - 328 - 33) / 2 = 34, so x is 410; in
        // Chinese (225 - 155 - 33) / 2 = 18, so x is 480.
        arrow.x = (spanWidth - textWidth - kArrowWidth) / 2 + hint.x;
        // (60 - 37) / 2 = 11 pixels below the top of the hint.
        arrow.y = (kHintHeight - kArrowHeight) / 2 + hint.y;
        arrow.width = kArrowWidth;
        arrow.height = kArrowHeight;
    }
    out.push_back(std::move(hint));
    out.push_back(std::move(arrow));
    out.push_back(textItem(access, "system.charge.text", L"Charging20%", L"正在充电20%"));
}

// Appends five items: previous, play and next, then the buttons that open and close the player.
void BuildMusicPreviewItems(std::vector<LockPreviewItem>& out) {
    const AmazingLayoutAccess access;
    struct MusicPicture {
        const char* key;
        const wchar_t* english;
        const wchar_t* chinese;
        int picture;
    };
    constexpr MusicPicture kPictures[] = {{"music_prev", L"Previous", L"上一首", 0},
                                          {"music_play", L"Play", L"播放", 2},
                                          {"music_next", L"Next", L"下一首", 4}};
    // The picture number goes to the layout unchanged and selects both the picture and the place,
    // so key and number must stay paired.
    for (const MusicPicture& music : kPictures) {
        LockPreviewItem item = previewItem(music.key, music.english, music.chinese);
        access.getMusicButtonImage(music.picture, item.x, item.y, item.width, item.height,
                                   item.picturePath);
        out.push_back(std::move(item));
    }
    for (const bool show : {true, false}) {
        LockPreviewItem item = show ? previewItem("button_music_show", L"Open Player", L"开启播放器")
                                    : previewItem("button_music_hide", L"Close Player", L"关闭播放器");
        access.getMusicButtons(show, item.x, item.y, item.width, item.height,
                               item.picturePath);
        out.push_back(std::move(item));
    }
}

}  // namespace

// Does not empty `out`, so calls for several kinds add up in one list. A kind outside the four
// constants, such as 3, falls to the default and adds nothing.
void UnlockPendantSet::BuildPreviewItems(std::vector<LockPreviewItem>& out, int kind) {
    switch (kind) {
        case kPreviewPendants: {
            std::vector<PendantRecord> pendants;
            // Read into a local list, so _items gains no records, though the reader's collecting
            // step still sets marks on the ones it has.
            readPendants(pendants, false, kPendantLayer);
            for (const PendantRecord& pendant : pendants)
                out.push_back(PreviewItemOfPendant(pendant));
            break;
        }
        case kPreviewDateTime:
            BuildDateTimePreviewItems(out);
            break;
        case kPreviewSwipeUp:
            BuildSwipeUpPreviewItems(out);
            break;
        case kPreviewMusic:
            BuildMusicPreviewItems(out);
            break;
        default:
            break;
    }
}
