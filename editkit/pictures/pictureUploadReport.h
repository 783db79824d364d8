// How a page reports on the picture grid what became of a picture it wrote into the theme.
#pragma once

#include <string>

#include "editkit/pictures/pictureItemInfo.h"

class ZResPicturePage;

// The warning key of a refused upload: "kWarn_upload_lessthenoneM_png_pic" for -20,
// "KWarn_upload_JPGPNG" for -23, "kWarn_upload_systemui_pic" for any other code but 0 (empty).
std::wstring PictureUploadWarningKey(int code);

// 0: the entry shows the new file without its missing-file mark, and the grid is reloaded with
// it. -20, -23 and any other code warn with "kWarn_upload_lessthenoneM_png_pic",
// "KWarn_upload_JPGPNG" and "kWarn_upload_systemui_pic", the entry and the grid unchanged.
void ReportPictureUploadResult(int code, PictureItemInfo& entry, const std::wstring& newPath, ZResPicturePage* grid);

// The entry shows the new file without its missing-file mark, and the grid updates it.
void ShowUploadedPicture(PictureItemInfo& entry, const std::wstring& newPath, ZResPicturePage* grid);
