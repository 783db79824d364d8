// The lock-screen video page's sheet.
#include "lockscreen/host/resEditVideoUnlockPicture.h"

#include <algorithm>

#include "ui/notifyTypes.h"

namespace {

// Describes the lock-screen video's sheet to the shared upload page and lays out its two parts by
// the room given. The constructor hands the sheet to CVideoUploadPage, then picks the requirements
// and the picture out of the built layout by position. SetPos arranges those two before the base
// class lays the page out. A layout without two parts leaves the picture null, and SetPos then
// only passes the call on.
const VideoUploadSheet kVideoUnlockPictureSheet{
    .layoutFile = L"res_edit_unlock_video_picture_page.xml",
    .videoPath = {"unlock", "video", "image_set"},
    .videoName = "unlock.mp4",
    .sideFile = "unlock.jpg",
    .uploadButton = L"Unlock_upon_video_file",
    .gridContainer = L"ResEditUnlockVideoOnlyWall1920Pic",
    .gridName = L"ResEditUnlockVideoWallPic",
    .cellWidth = 200,
    .uploadKey = L"kUnlock_upon_video_file",
    .uploadKeyStored = L"kUnlock_upon_video_file_had",
    .labelKeys = {L"kResEditUnlockVideoWallTitleLabelFirst", L"kVideoUnlock_video_file_Format_ahead",
                  L"kVideoUnlock_video_file_Format", L"kVideoUnlock_video_file_Size_ahead",
                  L"kVideoUnlock_video_file_Size", L"kVideoUnlock_video_file_Long_ahead",
                  L"kVideoUnlock_video_file_Long", L"kVideoUnlock_video_file_Frames_ahead",
                  L"kVideoUnlock_video_file_Frames", L"kVideoUnlock_video_file_nameing_ahead",
                  L"kVideoUnlock_video_file_nameing", L"kResEditUnlockVideoWallTitleLabel"},
    .pictureSizeKey = L"kWarn_upload_correct_unlock_pic",
    // The main window then lets the video style be chosen.
    .videoStoredNotify = kNotifyVideoToMainframeMsg,
    // The video style page renews its example overlay for the new picture.
    .pictureNotify = kNotifyDeepTintVideoMsg,
    .relabelAfterAttempt = true,
    .reloadNotify = nullptr,
    .previewContainer = nullptr,
    .previewName = nullptr,
    .previewLabel = nullptr,
    .offersHomeWallpaper = false,
};

}  // namespace

const VideoUploadSheet& VideoUnlockPictureSheet() {
    return kVideoUnlockPictureSheet;
}

CResEditVideoUnlockPicture::CResEditVideoUnlockPicture(CPaintManagerUI* manager, CDrawPreview* preview,
                                                       CPositionFrame*)
    : CVideoUploadPage(manager, VideoUnlockPictureSheet(), preview) {
    _layout = dynamic_cast<CContainerUI*>(GetItemAt(0));
    _row = _layout != nullptr ? dynamic_cast<CContainerUI*>(_layout->GetItemAt(0)) : nullptr;
    // The three other pointers are set whenever _picture is, so SetPos needs to test only that
    // one.
    if (_row == nullptr || _row->GetCount() < 2)
        return;
    _requirements = _row->GetItemAt(0);
    _picture = _row->GetItemAt(1);
    const RECT inset = _layout->GetInset();
    // Only the requirements count here, since the picture can go under them: insets of 10 and a
    // requirements width of 300 give 320.
    SetMinWidth(inset.left + _requirements->GetFixedWidth() + inset.right);
}

void CResEditVideoUnlockPicture::SetPos(RECT rc, bool bNeedInvalidate) {
    if (_picture != nullptr) {
        const bool under = rc.right - rc.left < _layout->GetMinWidth();
        const int requirements = _requirements->GetFixedHeight();
        const int below = requirements + _row->GetChildPadding();
        _picture->SetFloat(under);
        _picture->SetFixedXY(SIZE{0, under ? below : 0});
        // A floating picture no longer takes part in the row's own placing, so the row's height is
        // set here. With requirements 200 high, a child padding of 10 and a picture 150 high, the
        // picture goes to y 210 and the row is 360 high; side by side it is 200.
        _row->SetFixedHeight(under ? below + _picture->GetFixedHeight()
                                   : std::max(requirements, _picture->GetFixedHeight()));
    }
    CVideoUploadPage::SetPos(rc, bNeedInvalidate);
}
