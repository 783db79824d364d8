// The launcher icons of the phone's known apps that a theme may replace, in list order, each with
// the group that decides for which versions and editions the icon exists.
#pragma once

#include <cstdint>

struct StaticIcon {
    const char* name;
    // 1 to 8, an index into kStaticIconGroupMasks; the list holds the groups in ascending order.
    uint8_t group;
};

// Flag masks of the groups: the default mask with the bits of the versions and editions that
// lack the group's apps taken away.
inline constexpr uint32_t kStaticIconGroupMasks[] = {
    0,           // no group 0
    0xF0000007,  // 1: every version and edition
    0xF0000003,  // 2: VEXO5.0 and VEXO8.0
    0xE0000007,  // 3: not in the Chinese edition
    0xF0000001,  // 4: VEXO5.0 only
    0xF0000005,  // 5: VEXO5.0 and VEXO9.1
    0xF0000006,  // 6: VEXO8.0 and VEXO9.1
    0xF0000007,  // 7: every version and edition
    0xF0000004,  // 8: VEXO9.1 only
};

// The icons of the maker's own apps are the "com.quelta." names.
inline constexpr StaticIcon kStaticIcons[] = {
    {"com.android.browser.png", 1},
    {"com.quelta.account.png", 1},
    {"com.quelta.appstore.png", 1},
    {"com.android.calculator2.png", 1},
    {"com.android.calendar.png", 1},
    {"com.quelta.backup.png", 1},
    {"com.quelta.camera.png", 1},
    {"com.quelta.cloud.png", 1},
    {"com.android.contacts.activities.DialtactsActivity.png", 1},
    {"com.android.contacts.png", 1},
    {"com.quelta.community.png", 1},
    {"com.quelta.compass.png", 1},
    {"com.android.deskclock.png", 1},
    {"com.quelta.customerservice.png", 1},
    {"com.android.documentsui.png", 1},
    {"com.android.email.png", 1},
    {"com.quelta.feedback.png", 1},
    {"com.quelta.filemanager.png", 1},
    {"com.quelta.findphone.png", 1},
    {"com.quelta.fmradio.png", 1},
    {"com.android.gallery3d.png", 1},
    {"com.quelta.gamecenter.png", 1},
    {"com.quelta.health.png", 1},
    {"com.quelta.kidsmode.png", 1},
    {"com.android.settings.png", 1},
    {"com.quelta.magnifier.png", 1},
    {"com.quelta.mirror.png", 1},
    {"com.quelta.music.png", 1},
    {"com.android.soundrecorder.png", 1},
    {"com.quelta.notes.png", 1},
    {"com.quelta.phoneclone.png", 1},
    {"com.quelta.phonemanager.png", 1},
    {"com.android.stk.png", 1},
    {"com.android.stk.StkLauncherActivity.png", 1},
    {"com.android.stk.StkLauncherActivity2.png", 1},
    {"com.android.systemui.flashlight.FlashlightActivity.png", 1},
    {"com.quelta.remotecontrol.png", 1},
    {"com.quelta.scanner.png", 1},
    {"com.quelta.screenrecorder.png", 1},
    {"com.example.android.notepad.png", 1},
    {"com.quelta.securitycenter.png", 1},
    {"com.quelta.smarthome.png", 1},
    {"icon_shortcut.png", 1},
    {"icon_shortcut_arrow.png", 1},
    {"icon_shortcut_mask.png", 1},
    {"com.quelta.themestore.png", 1},
    {"com.quelta.tips.png", 1},
    {"com.quelta.translate.png", 1},
    {"portal_ring_inner_holo.png", 1},
    {"com.android.mms.png", 1},
    {"com.quelta.videoplayer.png", 1},
    {"com.quelta.voiceassistant.png", 1},
    {"com.quelta.wallet.png", 1},
    {"com.quelta.android.nimbocast.png", 1},

    {"com.quelta.flashlight.png", 2},
    {"com.quelta.hotapps.png", 2},
    {"com.quelta.memo.png", 2},
    {"com.quelta.powersaver.png", 2},

    {"com.google.android.apps.messaging.png", 3},
    {"com.android.chrome.png", 3},
    {"com.facebook.katana.png", 3},
    {"com.google.android.gm.png", 3},
    {"com.google.android.apps.maps.png", 3},
    {"com.google.android.apps.docs.png", 3},
    {"com.google.android.music.png", 3},
    {"com.google.android.youtube.png", 3},
    {"com.google.android.googlequicksearchbox.png", 3},
    {"com.google.android.videos.png", 3},
    {"com.quelta.globalstore.png", 3},
    {"com.google.android.apps.docs.editors.slides.png", 3},
    {"com.google.android.apps.tachyon.png", 3},
    {"com.google.android.apps.photos.png", 3},
    {"com.google.android.apps.docs.editors.docs.png", 3},
    {"com.google.android.apps.docs.editors.sheets.png", 3},
    {"com.android.vending.png", 3},
    {"com.amazon.aa.png", 3},
    {"com.booking.png", 3},
    {"com.microsoft.translator.png", 3},
    {"com.stupeflix.replay.png", 3},
    {"com.instagram.android.png", 3},

    {"com.quelta.dataswitch.png", 4},
    {"com.quelta.launchertheme.png", 4},
    {"com.quelta.quicksearch.png", 4},
    {"com.quelta.simmanager.png", 4},
    {"com.quelta.yellowpage.png", 4},

    {"com.quelta.gallery.png", 5},

    {"com.quelta.gamespace.png", 6},
    {"com.quelta.smartassistant.png", 6},

    {"com.quelta.sos.png", 7},
    {"com.quelta.usermanual.png", 7},

    {"com.quelta.focusmode.png", 8},
    {"com.quelta.shortcuts.png", 8},
    {"com.quelta.smartlens.png", 8},
    {"com.quelta.wellbeing.png", 8},
};

// The two maker icons (one of group 1, the one of group 3) whose masks the theme manager sets
// again from the theme's version and edition.
inline constexpr const char* kEditionIconNames[] = {"com.quelta.findphone.png", "com.quelta.globalstore.png"};
