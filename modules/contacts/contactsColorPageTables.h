// What tells the contacts colour selection pages apart: their layout, their list of element lines,
// how the list is fitted to small screens and which lines follow the theme version.
#pragma once

#include <array>
#include <span>

// The 24 colour selection pages: the five screen pages' items and the module-global page's items.
enum class ContactsColorPageId {
    dialingA, dialingB, dialingC,
    callSettingA, callSettingB, callSettingC, callSettingD, callSettingE,
    listA, listB, listC, listD,
    addContactsA, addContactsB,
    detailA, detailB, detailC,
    moduleGlobalA, moduleGlobalB, moduleGlobalC, moduleGlobalD, moduleGlobalE, moduleGlobalF, moduleGlobalG,
};

// What a version rule does to its lines.
enum class LineChange { keep, show, hide };

// Lines shown or hidden by the open theme's version: rows of the list by child index, or controls
// by name, changed as `byVersion` says for VEXO5.0, VEXO8.0, VEXO9.1 and no theme, in that order.
struct VersionLineRule {
    std::span<const int> rows;
    std::span<const wchar_t* const> names;
    std::array<LineChange, 4> byVersion;
};

struct ContactsColorPageSpec {
    const wchar_t* layoutFile;
    // The list of element lines; its swatches are named after it.
    const wchar_t* listName;
    // Taken from the list's width limit on narrow screens.
    int widthMargin;
    // Padding above the list on screens narrower than 1280.
    bool topPadding;
    // The list at most 520 high on screens of 768 or less.
    bool heightCap;
    // Applied on every data reload; none for most pages.
    const VersionLineRule* versionRule;
};

const ContactsColorPageSpec& ContactsColorPageSpecOf(ContactsColorPageId id);
