// The save buttons of picture cells: the designer keeps a copy of a cell's picture under a name
// of their choice.
#pragma once

#include <string>

#include "editkit/pictures/pictureItemInfo.h"
#include "platform/win/dialogs.h"
#include "ui/duiNames.h"

// Asks for the target with the save dialog (which asks before an existing file is replaced) and
// copies the source there: the target is replaced whole or left untouched, and a copy that fails
// warns "kWarn_save_picture_fail". True when a copy was written.
bool SaveFileCopyAs(const std::wstring& source, const zth::win::SaveFileRequest& request);

// A grid entry's picture: the save dialog titled "下载", owned by `owner`, offers the entry's
// resource name without its ending, as a 9-patch picture when the name holds ".9.png".
bool SavePictureCopy(const PictureItemInfo& entry, HWND owner);
