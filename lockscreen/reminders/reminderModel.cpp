// Reading and writing the reminders' elements of the open theme.
#include "lockscreen/reminders/reminderModel.h"

#include <algorithm>
#include <cstdlib>

#include "editkit/canvas/chargePictureAccess.h"
#include "lockscreen/pendants/amazingLayoutAccess.h"
#include "model/theme/themeResource.h"
#include "ui/messageBoxByKeys.h"

namespace {

StringMap chargeImage(int level) {
    return AmazingLayoutAccess().chargePicture(level);
}

// Lets the canvas reach the layout's charge pictures through its own interface. It holds no state,
// so one shared object is enough.
class LayoutChargePictureAccess : public ChargePictureAccess {
public:
    StringMap chargePicture(int n) const override { return chargeImage(n); }
    void setChargePicture(int n, const StringMap& attrs) override { AmazingLayoutAccess().setChargePicture(n, attrs); }
};

// A missing "src" and an empty one give the same answer, and callers treat both as no picture.
std::string sourceOf(const StringMap& attributes) {
    const auto src = attributes.find("src");
    return src != attributes.end() ? src->second : std::string();
}

}  // namespace

bool readTextAttributes(const std::string& elementKey, StringMap& attributes) {
    if (g_currentTheme == nullptr)
        return false;
    AmazingLayoutAccess().getTextElementAttributes(elementKey, attributes);
    return !attributes.empty();
}

int writeTextAttribute(const std::string& elementKey, const std::string& attribute, const std::string& value) {
    AmazingLayoutAccess access;
    // The change is set and committed through the same access object; a refused change returns
    // before the commit.
    const int code = access.setTextAttribute(elementKey, attribute, value);
    if (code != 0)
        return code;
    return access.commit() ? 0 : -1;
}

int attributeInt(const std::string& attribute, const StringMap& attributes) {
    // Reading stops at the first character that is not a digit: "12px" gives 12.
    const auto found = attributes.find(attribute);
    return found != attributes.end() ? std::atoi(found->second.c_str()) : 0;
}

// Width and height are maximised separately: pictures of 100 by 40 and 60 by 90 give 100 by 90, a
// size neither of them has.
RECT maxChargeImageSize() {
    RECT size{0, 0, 0, 0};
    if (g_currentTheme == nullptr)
        return size;
    for (int level = 0; level < kChargeLevels; ++level) {
        const StringMap image = chargeImage(level);
        size.right = std::max(size.right, static_cast<LONG>(attributeInt("w", image)));
        size.bottom = std::max(size.bottom, static_cast<LONG>(attributeInt("h", image)));
    }
    return size;
}

// The level is reset at once, but the map changes only on success. Level 0 can also be a find, so
// callers must go by the returned string.
std::string firstChargeImageSource(StringMap& attributes, int& level) {
    level = 0;
    if (g_currentTheme == nullptr)
        return {};
    for (int n = 0; n < kChargeLevels; ++n) {
        StringMap image = chargeImage(n);
        const std::string src = sourceOf(image);
        if (!src.empty()) {
            attributes = std::move(image);
            level = n;
            return src;
        }
    }
    return {};
}

bool findChargeImageGeometry(StringMap& attributes) {
    if (g_currentTheme == nullptr)
        return false;
    for (int n = 0; n < kChargeLevels; ++n) {
        StringMap image = chargeImage(n);
        // An absent size reads as 0, so a level without a picture is passed over.
        if (attributeInt("w", image) != 0 && attributeInt("h", image) != 0) {
            attributes = std::move(image);
            return true;
        }
    }
    return false;
}

ChargePictureAccess& LayoutChargePictures() {
    // Built on the first call and kept until the program ends; callers do not own it.
    static LayoutChargePictureAccess pictures;
    return pictures;
}

void showChargePictureUploadError(int code) {
    WarnByKey(code == -5    ? L"kTransformation_customlock_upload_failed_reason"
              : code == -23 ? L"KWarn_upload_JPGPNG"
                            : L"kTransformation_customlock_upload_failed");
}
