// The pendant picker as the picture grid's frame import sees it: offer picture files, run the
// picker modally, read which were ticked. The lock-screen layer, which owns the picker dialog,
// installs a maker of it at start; tests install their own.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "editkit/pictures/pictureItemInfo.h"
#include "ui/duiNames.h"

class PendantPicker {
public:
    virtual ~PendantPicker() = default;
    // Offers one entry per file name, the names relative to the program folder's "GifToImage".
    virtual void setPictureFiles(const std::vector<std::wstring>& names) = 0;
    // 1 when the designer closed the picker with OK.
    virtual int showModal(HWND owner, const std::wstring& title) = 0;
    // The offered entries, `ticked` set on those chosen.
    virtual std::vector<PictureItemInfo> chosenPictures() = 0;
};

using PendantPickerMaker = std::function<std::unique_ptr<PendantPicker>()>;

// Installs the maker (an empty one removes it).
void SetPendantPickerMaker(PendantPickerMaker maker);
// A new picker; null while no maker is installed.
std::unique_ptr<PendantPicker> MakePendantPicker();
