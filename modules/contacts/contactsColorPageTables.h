// What tells the contacts colour selection pages apart: their layout, their list of element lines,
// how the list is fitted to small screens and which lines follow the theme version.
#pragma once

#include "editkit/modulePage/colorSelectPage.h"

// The 24 colour selection pages: the five screen pages' items and the module-global page's items.
enum class ContactsColorPageId {
    dialingA, dialingB, dialingC,
    callSettingA, callSettingB, callSettingC, callSettingD, callSettingE,
    listA, listB, listC, listD,
    addContactsA, addContactsB,
    detailA, detailB, detailC,
    moduleGlobalA, moduleGlobalB, moduleGlobalC, moduleGlobalD, moduleGlobalE, moduleGlobalF, moduleGlobalG,
};

const ColorSelectPageSheet& ContactsColorPageSheetOf(ContactsColorPageId id);
