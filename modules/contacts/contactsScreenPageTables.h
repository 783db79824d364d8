// What tells the contacts screen pages apart: their layout, their item and selection tabs, their
// preview items with the selection page each one shows, the selection buttons, the item captions
// that get a tooltip, the items that follow the theme version, and the example pictures.
#pragma once

#include <span>

#include "editkit/tooltipHelpers.h"
#include "model/utils/stringMap.h"
#include "ui/duiNames.h"

// The five screen pages and the module-global page, in the module page's tab order.
enum class ContactsScreenPageId { dialing, callSetting, list, addContacts, detail, moduleGlobal };

// A selection page made for the selection tab, with the owner paint manager.
using SelectionPageMaker = CControlUI* (*)(CPaintManagerUI* manager);
// Hands a picture map to the page's picture selection page (made by the maker of tab 1).
using PictureMapLoader = void (*)(CControlUI* picturePage, const StringMap& pictures);

struct ContactsSelectButton {
    const wchar_t* name;
    int selectionIndex;
};

// In what order a reload runs the page's steps.
enum class ContactsReloadOrder { versionTooltipsSelect, selectTooltips, tooltipsSelect };

struct ContactsScreenPageSpec {
    const wchar_t* layoutFile;
    const wchar_t* itemTab;
    const wchar_t* selectionTab;
    const wchar_t* previewPicture;
    // Item X is this prefix followed by the letter.
    const wchar_t* itemPrefix;
    // The selection-tab index that each item shows, A first.
    std::span<const int> itemSelection;
    // The item captions that get their own text as tooltip.
    std::span<const wchar_t* const> itemLabels;
    // The selection pages in selection-tab order; tab 1 is item A's picture page.
    std::span<const SelectionPageMaker> selectionPages;
    // The first one is item A's colour button.
    std::span<const ContactsSelectButton> selectButtons;
    // Hidden while a VEXO5.0 theme is open, shown otherwise (no rule when empty).
    std::span<const wchar_t* const> hiddenOnVexo50;
    ContactsReloadOrder reloadOrder;
    // Null for the pages whose pictures come in another way.
    PictureMapLoader loadPictures;
    // Folder under "skin/ZRThemeDesign/itempic/" and file stem of the example pictures.
    const wchar_t* pictureFolder;
    const wchar_t* pictureStem;
};

const ContactsScreenPageSpec& ContactsScreenPageSpecOf(ContactsScreenPageId id);

// The example picture of a page's item (0 = A; the preview picture carries item A's number), for
// the Chinese or the English UI, relative to the program folder.
std::wstring ContactsExamplePicture(const ContactsScreenPageSpec& spec, int item, bool chinese);
// The example pictures of the six pages' items and of the five screen pages' preview pictures,
// as the module page applies them.
PreviewPictureMap ContactsScreenPreviewPictures();
