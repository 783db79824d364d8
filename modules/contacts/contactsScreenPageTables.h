// What tells the contacts screen pages apart: their layout, their item and selection tabs, their
// preview items with the selection page each one shows, the selection buttons, the item captions
// that get a tooltip and the items that follow the theme version.
#pragma once

#include <string>

#include "editkit/modulePage/moduleScreenPage.h"

// The five screen pages and the module-global page, in the module page's tab order.
enum class ContactsScreenPageId { dialing, callSetting, list, addContacts, detail, moduleGlobal };

const ScreenPageSheet& ContactsScreenPageSheetOf(ContactsScreenPageId id);
