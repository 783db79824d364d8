// The icon name tables of the system icons previews.
#include "modules/global_icons/iconNameTables.h"

#include <algorithm>
#include <cstring>

#include "model/theme/themeResource.h"

namespace {

// Holds fixed lists of icon file names for the preview screens and picks one by preview kind,
// theme version and UI language. The order in a list is the order of placement: in the
// first-screen lists the last four names are meant for the dock row, and those names also stand in
// the dock list that IsDockIcon searches. A change to a dock row therefore touches two places. The
// functions hand out views of static arrays, so nothing is copied or freed and callers may keep
// the result.
constexpr const char* kBrowser = "com.android.browser.png";
constexpr const char* kChrome = "com.android.chrome.png";
constexpr const char* kContacts = "com.android.contacts.png";
// Dialer and contacts share one package, so the dialer's file name carries its activity as well.
// The two are separate icons and must not be merged.
constexpr const char* kDialer = "com.android.contacts.activities.DialtactsActivity.png";
constexpr const char* kGallery = "com.android.gallery3d.png";
constexpr const char* kMediaCenter = "com.android.mediacenter.png";
constexpr const char* kMessaging = "com.google.android.apps.messaging.png";
constexpr const char* kMms = "com.android.mms.png";
constexpr const char* kSettings = "com.android.settings.png";

// The maker's apps are chosen among the icons the theme model gives every version and edition
// the table is drawn for.
constexpr const char* kTableA[] = {"com.quelta.music.png",
                                   "com.quelta.themestore.png",
                                   kGallery,
                                   kMakerCameraIcon,
                                   kDialer,
                                   kContacts,
                                   kMms,
                                   kBrowser};
// Six names fill two rows of the three-column grid, which has no dock to split off.
constexpr const char* kTableB[] = {kSettings, kMakerCameraIcon, kBrowser, kDialer, kContacts, kMms};
// Sixteen names make three rows of four and a dock of the last four. The two gallery names are
// different files, so neither is a duplicate.
constexpr const char* kTableC[] = {"com.quelta.themestore.png",
                                   kMediaCenter,
                                   "com.quelta.music.png",
                                   "com.quelta.videoplayer.png",
                                   "com.quelta.gallery.png",
                                   "com.quelta.filemanager.png",
                                   "com.quelta.notes.png",
                                   "com.quelta.cloud.png",
                                   "com.quelta.wallet.png",
                                   "com.quelta.health.png",
                                   kSettings,
                                   kGallery,
                                   kDialer,
                                   kMms,
                                   kMakerBrowserIcon,
                                   kMakerCameraIcon};
// Matches table B except in the third place, where the theme store replaces the browser.
constexpr const char* kTableD[] = {kSettings, kMakerCameraIcon, "com.quelta.themestore.png", kDialer, kContacts, kMms};
// Twelve names make two rows of four and the dock, one row fewer than the Chinese table of the
// same version.
constexpr const char* kTableE[] = {"com.quelta.themestore.png",
                                   "com.quelta.music.png",
                                   kMediaCenter,
                                   "com.quelta.filemanager.png",
                                   "com.google.android.apps.maps.png",
                                   "com.android.vending.png",
                                   kSettings,
                                   kGallery,
                                   kDialer,
                                   kMessaging,
                                   kChrome,
                                   kMakerCameraIcon};
// Four names fill the two-column grid as two rows of two.
constexpr const char* kTableF[] = {kMakerCameraIcon, "com.quelta.themestore.png", kDialer, kContacts};

// Twelve names go above and four into the dock. The camera comes first, outside the dock row, so
// on the older versions it needs a label although it is in the dock list; the grid layout makes
// that exception.
constexpr const char* kStaticOldChinese[] = {kMakerCameraIcon,
                                             kMediaCenter,
                                             "com.quelta.themestore.png",
                                             "com.android.calculator2.png",
                                             "com.android.calendar.png",
                                             "com.android.deskclock.png",
                                             kSettings,
                                             "com.quelta.music.png",
                                             "com.quelta.videoplayer.png",
                                             "com.example.android.notepad.png",
                                             "com.android.email.png",
                                             "com.quelta.filemanager.png",
                                             kDialer,
                                             kContacts,
                                             kMms,
                                             kBrowser};
// Keeps the places of the Chinese list and differs in two of them: tips stands third instead of
// the theme store, and the other messaging app stands fifteenth.
constexpr const char* kStaticOldEnglish[] = {kMakerCameraIcon,
                                             kMediaCenter,
                                             "com.quelta.tips.png",
                                             "com.android.calculator2.png",
                                             "com.android.calendar.png",
                                             "com.android.deskclock.png",
                                             kSettings,
                                             "com.quelta.music.png",
                                             "com.quelta.videoplayer.png",
                                             "com.example.android.notepad.png",
                                             "com.android.email.png",
                                             "com.quelta.filemanager.png",
                                             kDialer,
                                             kContacts,
                                             kMessaging,
                                             kBrowser};
// With twelve names the dock starts at index 8, the dialer. Here the camera is last and so falls
// into the dock row, where it goes without a label.
constexpr const char* kStaticNineEnglish[] = {"com.quelta.themestore.png",
                                              "com.quelta.music.png",
                                              "com.android.deskclock.png",
                                              "com.android.calendar.png",
                                              "com.android.email.png",
                                              "com.example.android.notepad.png",
                                              "com.quelta.filemanager.png",
                                              "portal_ring_inner_holo.png",
                                              kDialer,
                                              kMessaging,
                                              kChrome,
                                              kMakerCameraIcon};
// The eight upper icons are those of the English list in another order. In the dock, the MMS app
// and the maker's browser replace the other messaging app and Chrome.
constexpr const char* kStaticNineChinese[] = {"com.example.android.notepad.png",
                                              "com.android.deskclock.png",
                                              "com.android.calendar.png",
                                              "com.android.email.png",
                                              "com.quelta.themestore.png",
                                              "com.quelta.music.png",
                                              "com.quelta.filemanager.png",
                                              "portal_ring_inner_holo.png",
                                              kDialer,
                                              kMms,
                                              kMakerBrowserIcon,
                                              kMakerCameraIcon};

// The union of the dock rows of the first-screen lists above, across versions and languages. A
// name put into a dock row has to be added here too, or the preview would draw a label under it.
constexpr const char* kDockIcons[] = {kDialer,  kMms,       kChrome,           kContacts,
                                      kBrowser, kMessaging, kMakerBrowserIcon, kMakerCameraIcon};

// All VEXO9.1 icons of the theme model's later groups.
constexpr const char* kStaticSecondSection[] = {"com.quelta.focusmode.png",     "com.quelta.shortcuts.png",
                                                "com.quelta.wellbeing.png",     "com.quelta.gamespace.png",
                                                kStaticChineseFirstIcon,        "com.quelta.sos.png",
                                                "com.quelta.usermanual.png"};

// The lookups test for this value alone, so another language number gets the Chinese lists.
constexpr int kEnglish = 1;

}  // namespace

std::span<const char* const> SystemIconTableA() {
    return kTableA;
}
std::span<const char* const> SystemIconTableB() {
    return kTableB;
}
std::span<const char* const> SystemIconTableC() {
    return kTableC;
}
std::span<const char* const> SystemIconTableD() {
    return kTableD;
}
std::span<const char* const> SystemIconTableE() {
    return kTableE;
}
std::span<const char* const> SystemIconTableF() {
    return kTableF;
}

// The language matters for kind 0 on VEXO9.1 alone; the other tables serve both languages. For
// example, kind 1 on VEXO9.1 gives table D whether the UI is Chinese or English.
std::span<const char* const> SystemIconTable(int kind, int version, int language) {
    const bool nine = version == kVersionVexo91;
    switch (kind) {
        case 0:
            return !nine ? SystemIconTableA() : language == kEnglish ? SystemIconTableE() : SystemIconTableC();
        case 1:
            return nine ? SystemIconTableD() : SystemIconTableB();
        // Kind 2 arrives here, and so does a number outside 0 to 2, so a wrong kind gives four
        // icons and not an empty span.
        default:
            return SystemIconTableF();
    }
}

std::span<const char* const> StaticPreviewIcons(int version, int language) {
    const bool english = language == kEnglish;
    // Naming the span type on one branch makes the other array convert to it, so the two lists may
    // differ in length.
    if (version == kVersionVexo91)
        return english ? std::span<const char* const>(kStaticNineEnglish) : kStaticNineChinese;
    return english ? std::span<const char* const>(kStaticOldEnglish) : kStaticOldChinese;
}

std::span<const char* const> DockIconNames() {
    return kDockIcons;
}

// Compares the text and not the pointers, since a caller's string is usually not the table's own
// literal. The match is exact, including case and the .png ending, and name must not be null
// because strcmp reads it.
bool IsDockIcon(const char* name) {
    return std::any_of(std::begin(kDockIcons), std::end(kDockIcons),
                       [name](const char* dock) { return std::strcmp(dock, name) == 0; });
}

// The list is the same for both languages, so the caller has to make the exception for
// kStaticChineseFirstIcon itself.
std::span<const char* const> StaticSecondSectionIcons() {
    return kStaticSecondSection;
}
