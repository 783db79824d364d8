// The upload result on the grid: the new picture, or the warning of its code.
#include "editkit/pictures/pictureUploadReport.h"

#include "editkit/pictures/zResPicturePage.h"
#include "ui/messageBoxByKeys.h"

namespace {

constexpr int kUploadAccepted = 0;
constexpr int kUploadTooLarge = -20;
constexpr int kUploadWrongType = -23;

}  // namespace

std::wstring PictureUploadWarningKey(int code) {
    switch (code) {
    case kUploadAccepted:
        return {};
    case kUploadTooLarge:
        return L"kWarn_upload_lessthenoneM_png_pic";
    case kUploadWrongType:
        return L"KWarn_upload_JPGPNG";
    default:
        return L"kWarn_upload_systemui_pic";
    }
}

void ReportPictureUploadResult(int code, PictureItemInfo& entry, const std::wstring& newPath, ZResPicturePage* grid) {
    // A refused upload returns before the entry is touched, so the old path and any missing-file
    // mark stay as they were.
    if (code != kUploadAccepted) {
        WarnByKey(PictureUploadWarningKey(code));
        return;
    }
    ShowUploadedPicture(entry, newPath, grid);
}

// The entry belongs to the caller and is changed even without a grid. Both fields are set before
// the grid is given the entry, so that it gets the new state.
void ShowUploadedPicture(PictureItemInfo& entry, const std::wstring& newPath, ZResPicturePage* grid) {
    entry.filePath = newPath;
    // A cell takes its red border from this flag without looking for the file, so a new path alone
    // would leave the mark standing.
    entry.fileMissing = false;
    if (grid != nullptr)
        grid->updateItem(entry);
}
