// The upload result on the grid: the new picture, or the warning of its code.
#include "editkit/pictureUploadReport.h"

#include "editkit/zResPicturePage.h"
#include "ui/messageBoxByKeys.h"

namespace {

// Turns an upload's result code into its effect on the page: code 0 puts the new path into the
// entry and passes it to the grid, while any other code leaves the entry unchanged and shows one
// warning.
constexpr int kUploadAccepted = 0;
constexpr int kUploadTooLarge = -20;
constexpr int kUploadWrongType = -23;

}  // namespace

void ReportPictureUploadResult(int code, PictureItemInfo& entry, const std::wstring& newPath, ZResPicturePage* grid) {
    switch (code) {
    case kUploadAccepted:
        // The entry is changed before the grid gets it, so updateItem sees the new path; without a
        // grid the entry is updated all the same.
        entry.filePath = newPath;
        entry.fileMissing = false;
        if (grid != nullptr)
            grid->updateItem(entry);
        return;
    case kUploadTooLarge:
        WarnByKey(L"kWarn_upload_lessthenoneM_png_pic");
        return;
    case kUploadWrongType:
        WarnByKey(L"KWarn_upload_JPGPNG");
        return;
    default:
        WarnByKey(L"kWarn_upload_systemui_pic");
        return;
    }
}
