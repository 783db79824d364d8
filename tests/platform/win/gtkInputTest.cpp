// Turning GDK input into the layer's terms: key codes, double clicks and dropped URI lists.
#include "platform/win/gtkInput.h"

#include <gtest/gtest.h>

namespace zth::win::test {
namespace {

TEST(GtkInput, KeyValuesGiveTheVirtualKeysThatControlsReadOrNone) {
    struct Case {
        unsigned keyval;
        WPARAM expected;
    };
    const Case cases[] = {
        {GDK_KEY_a, 'A'},
        {GDK_KEY_Z, 'Z'},
        {GDK_KEY_0, '0'},
        {GDK_KEY_9, '9'},
        {GDK_KEY_KP_3, 0x63},
        {GDK_KEY_F1, 0x70},
        {GDK_KEY_F12, 0x7B},
        {GDK_KEY_BackSpace, VK_BACK},
        {GDK_KEY_Return, VK_RETURN},
        {GDK_KEY_KP_Enter, VK_RETURN},
        {GDK_KEY_ISO_Left_Tab, VK_TAB},
        {GDK_KEY_Delete, VK_DELETE},
        {GDK_KEY_KP_Left, VK_LEFT},
        {GDK_KEY_Home, VK_HOME},
        {GDK_KEY_Escape, VK_ESCAPE},
        {GDK_KEY_space, VK_SPACE},
        {GDK_KEY_Control_R, VK_CONTROL},
        {GDK_KEY_Alt_L, VK_MENU},
        {GDK_KEY_Page_Down, VK_NEXT},
        {GDK_KEY_F13, 0},
        {GDK_KEY_eacute, 0},
        {GDK_KEY_Multi_key, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(VirtualKeyFromKeyval(c.keyval), c.expected) << gdk_keyval_name(c.keyval);
}

TEST(GtkInput, OnlyEditingKeysBringACharacterOfTheirOwn) {
    EXPECT_EQ(ControlCharacterOf(VK_BACK), L'\b');
    EXPECT_EQ(ControlCharacterOf(VK_RETURN), L'\r');
    EXPECT_EQ(ControlCharacterOf(VK_TAB), L'\t');
    EXPECT_EQ(ControlCharacterOf(VK_ESCAPE), L'\x1B');
    for (WPARAM key : {VK_DELETE, VK_LEFT, VK_SPACE, WPARAM{'A'}, VK_SHIFT})
        EXPECT_EQ(ControlCharacterOf(key), 0) << key;
}

TEST(GtkInput, ASecondPressSoonAndCloseIsADoubleClickAndTheThirdStartsAgain) {
    struct Press {
        int button;
        std::uint32_t time;
        POINT point;
        bool expected;
    };
    // Double-click time 400 ms, distance 5 pixels.
    const Press presses[] = {
        {1, 1000, {10, 10}, false},      {1, 1400, {15, 5}, true},        // at both limits
        {1, 1500, {15, 5}, false},                                        // after a double click: a first press
        {1, 1901, {15, 5}, false},                                        // too late
        {1, 2000, {21, 5}, false},                                        // too far
        {3, 2100, {21, 5}, false},                                        // another button
        {1, 2200, {21, 5}, false},                                        // the right button came between
        {1, 0xFFFFFFF0u, {0, 0}, false}, {1, 0x00000010u, {0, 0}, true},  // the clock wrapped
    };
    DoubleClickDetector detector;
    int i = 0;
    for (const Press& p : presses)
        EXPECT_EQ(detector.press(p.button, p.time, p.point, 400, 5), p.expected) << "press " << i++;
}

TEST(GtkInput, AUriListGivesTheLocalPathsInOrder) {
    const std::string list =
        "# dropped from a file manager\r\n"
        "file:///home/designer/%E4%B8%BB%E9%A2%98/icon%201.png\r\n"
        "file://localhost/tmp/a.zth\r\n"
        "file://otherhost/tmp/remote.png\r\n"
        "http://example.invalid/b.png\r\n"
        "not a uri\r\n"
        "\r\n"
        "file:///tmp/last.jpg";
    const std::vector<std::wstring> expected = {L"/home/designer/主题/icon 1.png", L"/tmp/a.zth", L"/tmp/last.jpg"};
    EXPECT_EQ(PathsFromUriList(list), expected);
    EXPECT_TRUE(PathsFromUriList("").empty());
    EXPECT_TRUE(PathsFromUriList("file:relative/path\n").empty());
}

}  // namespace
}  // namespace zth::win::test
