// What the reminder lists read from and write into the open theme: the text reminders'
// attributes (each write committed at once) and the ten charge-level battery pictures, which the
// preview canvas also moves with the battery item.
#pragma once

#include <string>

#include "model/utils/stringMap.h"
#include "ui/duiNames.h"

class ChargePictureAccess;

// The attributes of the text element of the key (the known reminder keys get their default
// element); false when the map is empty or no theme is open.
bool readTextAttributes(const std::string& elementKey, StringMap& attributes);
// Writes one attribute and commits the layout: 0 when both succeeded; the model's code when it
// refused; -1 without a theme or when the layout could not be written (the commit warned).
int writeTextAttribute(const std::string& elementKey, const std::string& attribute, const std::string& value);
// The attribute's decimal value; 0 when it is absent or not a number.
int attributeInt(const std::string& attribute, const StringMap& attributes);

constexpr int kChargeLevels = 10;
// 0, 0, the largest "w" and the largest "h" of the charge-level pictures; all zero without a theme.
RECT maxChargeImageSize();
// The "src" of the first charge level with a picture, its attributes and level; "" and level 0
// when none has one or no theme is open.
std::string firstChargeImageSource(StringMap& attributes, int& level);
// The first charge level whose "w" and "h" are both non-zero, its attributes in the map.
bool findChargeImageGeometry(StringMap& attributes);
// The charge pictures of the open theme's layout, uncommitted, for the canvas that shows the
// battery item.
ChargePictureAccess& LayoutChargePictures();
// Warns that the model refused a battery picture: -5 a file name that is not printable ASCII,
// -23 a format that is neither JPG nor PNG, any other code the general failure.
void showChargePictureUploadError(int code);
