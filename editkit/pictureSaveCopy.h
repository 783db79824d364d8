// The save button of a grid cell: the designer keeps a copy of the entry's picture under a name
// of their choice.
#pragma once

#include "editkit/pictureItemInfo.h"
#include "ui/duiNames.h"

// Asks for the target with the save dialog (title "下载", owned by `owner`), offering the entry's
// resource name without its ending, as a 9-patch picture when the name holds ".9.png". The copy
// replaces the target whole or leaves it untouched; a copy that fails warns
// "kWarn_save_picture_fail". True when a copy was written.
bool SavePictureCopy(const PictureItemInfo& entry, HWND owner);
