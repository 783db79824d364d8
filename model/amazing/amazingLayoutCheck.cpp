// The theme check of the amazing lock screen: pictures of the layout present in the picture
// folder, the music control complete, its toggle buttons clear of the phone's reserved areas,
// every value one the phone can use.
#include <algorithm>
#include <cctype>
#include <string>
#include <vector>

#include "model/amazing/amazingUnlockNode.h"
#include "model/amazing/layoutValueRules.h"
#include "model/amazing/screenHeightForm.h"
#include "model/amazing/timeAboutImage.h"
#include "model/utils/resultCodes.h"

namespace {

constexpr const char* kMusicItemPrefix = "music_control/";

struct Area {
    int64_t x;
    int64_t y;
    int64_t w;
    int64_t h;
};

// Decimal text as the phone reads it: leading blanks, an optional sign, the leading digits; 0
// when there are none. Values beyond 32 bits are of no use on a screen and are clamped.
int64_t leadingInteger(const std::string& text) {
    size_t i = 0;
    while (i < text.size() && std::isspace(static_cast<unsigned char>(text[i])) != 0)
        ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-'))
        negative = text[i++] == '-';
    int64_t value = 0;
    for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i)
        value = std::min<int64_t>(value * 10 + (text[i] - '0'), INT32_MAX);
    return negative ? -value : value;
}

// Both sizes together exceed the span from the leftmost to the rightmost edge, on both axes.
bool overlaps(const Area& a, const Area& b) {
    const int64_t spanX = std::max(a.x + a.w, b.x + b.w) - std::min(a.x, b.x);
    const int64_t spanY = std::max(a.y + a.h, b.y + b.h) - std::min(a.y, b.y);
    return a.w + b.w - spanX >= 1 && a.h + b.h - spanY >= 1;
}

// True when every picture the element names lies in the folder; otherwise its missing pictures
// are added to `missing`. `looked` holds the pictures the check looked up so far.
bool picturesPresent(AmazingChild& element, const std::string& folder, AmazingChild::ReadablePictures& looked,
                     std::vector<std::string>& missing) {
    if (element.validate(folder, looked))
        return true;
    const std::vector<std::string> names = element.missingImages();
    missing.insert(missing.end(), names.begin(), names.end());
    return false;
}

}  // namespace

int32_t AmazingUnlockNode::validate(const std::string&) {
    const std::string style = _parent != nullptr ? _parent->value() : std::string();
    // A layout file that was refused cannot be saved, so the theme cannot be packed: the check
    // names the file and why it was refused.
    if (_layoutReadResult != 0 && (style == _name || style == "video")) {
        missingItems.assign(1, _layoutFile + "/" + std::to_string(_layoutReadResult));
        return _layoutReadResult;
    }
    if (style == _name)
        return validateAmazing();
    if (style == "video")
        return validateVideo();
    return 0;
}

int32_t AmazingUnlockNode::validateAmazing() {
    missingItems.clear();
    const std::string folder = imageFolderOf(_path);
    int32_t result = musicControlComplete() ? 0 : kResultCheckFailed;
    std::vector<const AmazingChild*> stored;
    AmazingChild::ReadablePictures looked;
    for (const ElementPtr& element : elementsToStore()) {
        stored.push_back(element.get());
        if (!picturesPresent(*element, folder, looked, missingItems))
            result = kResultFileMissing;
    }
    return valuesUsable(stored) || result != 0 ? result : kResultCheckFailed;
}

bool AmazingUnlockNode::valuesUsable(std::vector<const AmazingChild*> list) {
    std::erase(list, nullptr);
    const size_t before = missingItems.size();
    appendValueRefusals(list, screenHeight, missingItems);
    return missingItems.size() == before;
}

// The video layout keeps the clock, whose minute-units digit names the ten digit pictures and
// whose colon names its own; both are copied with the video layout.
int32_t AmazingUnlockNode::validateVideo() {
    missingItems.clear();
    if (clockMinute2 == nullptr || clockColon == nullptr) {
        missingItems.emplace_back(kMissingClockItem);
        return kResultFileMissing;
    }
    const std::string folder = imageFolderOf(_path);
    int32_t result = 0;
    AmazingChild::ReadablePictures looked;
    for (AmazingChild* element : {static_cast<AmazingChild*>(clockMinute2), clockColon}) {
        if (!picturesPresent(*element, folder, looked, missingItems))
            result = kResultFileMissing;
    }
    return valuesUsable(videoLayoutList()) || result != 0 ? result : kResultCheckFailed;
}

bool AmazingUnlockNode::musicControlComplete() {
    if (musicControl == nullptr)
        return true;
    struct Part {
        const AmazingChild* element;
        int32_t code;
    };
    const Part parts[] = {
        {musicPrevButton, kResultMusicPrevButtonMissing},
        {musicNextButton, kResultMusicNextButtonMissing},
        {musicPauseButton, kResultMusicPauseButtonMissing},
        {musicPlayButton, kResultMusicPlayButtonMissing},
        {musicPrevPicture, kResultMusicPrevPictureMissing},
        {musicPrevPressedPicture, kResultMusicPrevPressedPictureMissing},
        {musicNextPicture, kResultMusicNextPictureMissing},
        {musicNextPressedPicture, kResultMusicNextPressedPictureMissing},
        {musicPausePicture, kResultMusicPausePictureMissing},
        {musicPlayPicture, kResultMusicPlayPictureMissing},
    };
    const auto missingCount = std::count_if(std::begin(parts), std::end(parts),
                                            [](const Part& part) { return part.element == nullptr; });
    bool complete = true;
    // A control with none of its parts is a bare background picture, which the phone accepts.
    if (missingCount != 0 && missingCount != static_cast<long>(std::size(parts))) {
        complete = false;
        for (const Part& part : parts) {
            if (part.element == nullptr)
                missingItems.push_back(kMusicItemPrefix + std::to_string(part.code));
        }
    }
    const bool vexo91 = maskHasBits(root()->flags(), kFlagVexo91);
    const std::pair<const AmazingChild*, int32_t> toggles[] = {
        {musicShowButton, kResultShowButtonOverReservedAreas},
        {musicHideButton, kResultHideButtonOverReservedAreas},
    };
    for (const auto& [button, code] : toggles) {
        if (button != nullptr && toggleButtonOverReservedAreas(*button, vexo91)) {
            complete = false;
            missingItems.push_back(kMusicItemPrefix + std::to_string(code));
        }
    }
    return complete;
}

bool AmazingUnlockNode::toggleButtonOverReservedAreas(const AmazingChild& button, bool vexo91) const {
    int64_t values[4] = {};
    const char* const names[] = {"x", "y", "w", "h"};
    for (size_t i = 0; i < std::size(names); ++i) {
        const std::string value = button.getAttr(names[i]);
        if (value.empty())
            return false;
        values[i] = leadingInteger(toPixels(value, screenHeight));
    }
    const Area area{values[0], values[1], values[2], values[3]};
    const int64_t height = screenHeight;
    const Area everyVersion{420, height - 942, 240, 360};
    const Area vexo91Only{420, height - 444, 240, 420};
    return overlaps(area, everyVersion) && (!vexo91 || overlaps(area, vexo91Only));
}
