// How the module pages make and refresh their picture grids.
#pragma once

#include <string>
#include <vector>

#include "editkit/pictures/pictureItemInfo.h"
#include "ui/duiNames.h"

class ZResPicturePage;

// A grid for the animation editors: cells of the given size with framed pictures, buttons named
// from the prefix, the vertical scroll bar by the flag (never a horizontal one), open-dialog
// filter kind 2, and the save and replace buttons unless hidden. The caller owns it until it is
// added to a container.
ZResPicturePage* CreatePicturePage(CControlUI* owner, const std::wstring& namePrefix, int cellWidth, int cellHeight,
                                   bool hideFileButtons, bool dropReorder, bool verticalScroll);

// The list becomes a copy of the grid's first list; when that holds entries, each picture's
// tooltip becomes the language text of its resource name + "_context", and the grid takes the
// list back and reloads. Nothing without a grid.
void CollectPictureItems(std::vector<PictureItemInfo>& list, ZResPicturePage* grid);
