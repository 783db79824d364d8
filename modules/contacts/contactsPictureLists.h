// The picture lists of the contacts picture selection pages: for every picture, its file name,
// the theme node that holds it and how its hint lines end, in the order of the page's grid.
#pragma once

#include <span>
#include <string>

#include "model/nodes/resNode.h"

// A theme node by its names from the root: two or three of them.
struct ContactsPictureNode {
    const char* module;
    const char* kind;
    // Empty when the node has two names.
    const char* folder;

    NodePath path() const;
};

struct ContactsPictureEntry {
    const char* fileName;
    // The size line's ending; null for pictures of any size.
    const wchar_t* sizeText = nullptr;
    // The format line's ending; null to take it from the name (".9.png" or ".png").
    const wchar_t* formatEnding = nullptr;
    // Not offered for VEXO5.0 themes.
    bool notOnVexo50 = false;
    // The theme holds two files of this name: the cell shows the second, a replace writes both.
    bool twoFiles = false;
};

// The pictures of one node, in grid order.
struct ContactsPictureList {
    ContactsPictureNode node;
    std::span<const ContactsPictureEntry> entries;
};

// The placeholder cells a page shows until its first load: the format line's prefix and ending
// (null: by the name), and the size line (null: the size key's text with the no-size key's text).
struct ContactsPlaceholderStyle {
    const wchar_t* formatPrefix;
    const wchar_t* formatEnding;
    const wchar_t* sizeText;
};

// What the page does on a data reload.
enum class ContactsPictureReload {
    // The labels reset to "png", then the pictures reloaded.
    resetLabelsThenPictures,
    pictures,
    // The labels reset to ".9.png" of any size, then the tooltips refreshed; the screen page loads
    // the pictures.
    resetNinePatchLabelsThenTooltips,
    // Three loads, one per slot, then the tooltips.
    slots,
};

enum class ContactsPicturePageId { addContacts, callSetting, detail, list, dialing, moduleGlobal };

struct ContactsPicturePageSpec {
    const wchar_t* layoutFile;
    // The container that holds the grid.
    const wchar_t* layoutControl;
    // The grid's name, from which its cell buttons are named.
    const wchar_t* cellPrefix;
    // One list; the call-settings page has one per slot.
    std::span<const ContactsPictureList> lists;
    // Null for no placeholders.
    const ContactsPlaceholderStyle* placeholders;
    bool placeholdersShown;
    int cellHeight;
    bool notifyClicks;
    // Without an open theme a load changes nothing.
    bool loadNeedsTheme;
    ContactsPictureReload reload;
};

const ContactsPicturePageSpec& ContactsPicturePageSpecOf(ContactsPicturePageId id);
