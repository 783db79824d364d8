// What tells the contacts screen pages apart: their layout, their item and selection tabs, their
// preview items with the selection page each one shows, the selection buttons, the item captions
// that get a tooltip, the items that follow the theme version, and the example pictures.
#pragma once

#include <string>

#include "editkit/moduleScreenPage.h"
#include "editkit/tooltipHelpers.h"

// The five screen pages and the module-global page, in the module page's tab order.
enum class ContactsScreenPageId { dialing, callSetting, list, addContacts, detail, moduleGlobal };

const ScreenPageSheet& ContactsScreenPageSpecOf(ContactsScreenPageId id);

// The example picture of a page's item (0 = A; the preview picture carries item A's number), for
// the Chinese or the English UI, relative to the program folder.
std::wstring ContactsExamplePicture(const ScreenPageSheet& spec, int item, bool chinese);
// The example pictures of the six pages' items and of the five screen pages' preview pictures,
// as the module page applies them.
PreviewPictureMap ContactsScreenPreviewPictures();
