// The picture lists of the contacts picture selection pages: for every picture, its file name,
// the theme node that holds it and how its hint lines end, in the order of the page's grid.
#pragma once

#include "editkit/modulePage/pictureSelectPage.h"

enum class ContactsPicturePageId { addContacts, callSetting, detail, list, dialing, moduleGlobal };

const PictureSelectPageSheet& ContactsPicturePageSheetOf(ContactsPicturePageId id);
