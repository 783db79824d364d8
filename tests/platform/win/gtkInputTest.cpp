// Turning GDK input into the layer's terms: key codes, double clicks and wheel notches.
#include "platform/win/gtkInput.h"

#include <gtest/gtest.h>

#include <optional>
#include <utility>
#include <vector>

namespace zth::win::test {
namespace {

// The virtual key names the key, not the character, so a character typed with Shift gives the same
// code as the one without: both ";" and ":" give 0xBA. Keyvals without a key of their own give 0.
TEST(GtkInput, KeysOfAUsOrChineseKeyboardGiveTheirWindowsVirtualKeys) {
    struct Case {
        const char* keyClass;
        unsigned keyval;
        WPARAM expected;
    };
    // 38 is the X key code of "A", 94 that of the extra "<>" key of 102-key keyboards.
    const Case cases[] = {
        {"letter", GDK_KEY_a, 'A'},
        {"letter with Shift", GDK_KEY_Z, 'Z'},
        {"digit", GDK_KEY_0, '0'},
        {"digit", GDK_KEY_9, '9'},
        {"digit with Shift", GDK_KEY_exclam, '1'},
        {"digit with Shift", GDK_KEY_parenright, '0'},
        {"punctuation", GDK_KEY_semicolon, 0xBA},
        {"punctuation with Shift", GDK_KEY_colon, 0xBA},
        {"punctuation", GDK_KEY_equal, 0xBB},
        {"punctuation with Shift", GDK_KEY_plus, 0xBB},
        {"punctuation", GDK_KEY_comma, 0xBC},
        {"punctuation with Shift", GDK_KEY_less, 0xBC},
        {"punctuation", GDK_KEY_minus, 0xBD},
        {"punctuation with Shift", GDK_KEY_underscore, 0xBD},
        {"punctuation", GDK_KEY_period, 0xBE},
        {"punctuation with Shift", GDK_KEY_greater, 0xBE},
        {"punctuation", GDK_KEY_slash, 0xBF},
        {"punctuation with Shift", GDK_KEY_question, 0xBF},
        {"punctuation", GDK_KEY_grave, 0xC0},
        {"punctuation with Shift", GDK_KEY_asciitilde, 0xC0},
        {"punctuation", GDK_KEY_bracketleft, 0xDB},
        {"punctuation with Shift", GDK_KEY_braceleft, 0xDB},
        {"punctuation", GDK_KEY_backslash, 0xDC},
        {"punctuation with Shift", GDK_KEY_bar, 0xDC},
        {"punctuation", GDK_KEY_bracketright, 0xDD},
        {"punctuation with Shift", GDK_KEY_braceright, 0xDD},
        {"punctuation", GDK_KEY_apostrophe, 0xDE},
        {"punctuation with Shift", GDK_KEY_quotedbl, 0xDE},
        {"editing", GDK_KEY_BackSpace, 0x08},
        {"editing", GDK_KEY_Tab, 0x09},
        {"editing with Shift", GDK_KEY_ISO_Left_Tab, 0x09},
        {"editing", GDK_KEY_Return, 0x0D},
        {"editing", GDK_KEY_space, 0x20},
        {"editing", GDK_KEY_Escape, 0x1B},
        {"editing", GDK_KEY_Insert, 0x2D},
        {"editing", GDK_KEY_Delete, 0x2E},
        {"navigation", GDK_KEY_Page_Up, 0x21},
        {"navigation", GDK_KEY_Page_Down, 0x22},
        {"navigation", GDK_KEY_End, 0x23},
        {"navigation", GDK_KEY_Home, 0x24},
        {"navigation", GDK_KEY_Left, 0x25},
        {"navigation", GDK_KEY_Up, 0x26},
        {"navigation", GDK_KEY_Right, 0x27},
        {"navigation", GDK_KEY_Down, 0x28},
        {"modifier", GDK_KEY_Shift_R, 0x10},
        {"modifier", GDK_KEY_Control_L, 0x11},
        {"modifier", GDK_KEY_Alt_L, 0x12},
        {"modifier", GDK_KEY_Super_L, 0x5B},
        {"modifier", GDK_KEY_Super_R, 0x5C},
        {"context menu", GDK_KEY_Menu, 0x5D},
        {"lock", GDK_KEY_Caps_Lock, 0x14},
        {"lock", GDK_KEY_Num_Lock, 0x90},
        {"lock", GDK_KEY_Scroll_Lock, 0x91},
        {"system", GDK_KEY_Print, 0x2C},
        {"system", GDK_KEY_Pause, 0x13},
        {"function", GDK_KEY_F1, 0x70},
        {"function", GDK_KEY_F12, 0x7B},
        {"function", GDK_KEY_F13, 0x7C},
        {"function", GDK_KEY_F24, 0x87},
        {"keypad digit", GDK_KEY_KP_0, 0x60},
        {"keypad digit", GDK_KEY_KP_9, 0x69},
        {"keypad operator", GDK_KEY_KP_Multiply, 0x6A},
        {"keypad operator", GDK_KEY_KP_Add, 0x6B},
        {"keypad operator", GDK_KEY_KP_Subtract, 0x6D},
        {"keypad operator", GDK_KEY_KP_Decimal, 0x6E},
        {"keypad operator", GDK_KEY_KP_Divide, 0x6F},
        {"keypad without Num Lock", GDK_KEY_KP_Enter, 0x0D},
        {"keypad without Num Lock", GDK_KEY_KP_Insert, 0x2D},
        {"keypad without Num Lock", GDK_KEY_KP_Delete, 0x2E},
        {"keypad without Num Lock", GDK_KEY_KP_Home, 0x24},
        {"keypad without Num Lock", GDK_KEY_KP_Left, 0x25},
        {"keypad without Num Lock", GDK_KEY_KP_Page_Down, 0x22},
        {"keypad without Num Lock", GDK_KEY_KP_Begin, 0x0C},
        {"no key of its own", GDK_KEY_eacute, 0},
        {"no key of its own", GDK_KEY_Multi_key, 0},
        {"no key of its own", GDK_KEY_F25, 0},
    };
    // The key code of "A" is passed for all of these, so the result must come from the keyval
    // alone. Only the extra key's place, checked below, overrides that.
    for (const Case& c : cases)
        EXPECT_EQ(VirtualKeyFromKeyval(c.keyval, 38), c.expected) << c.keyClass << ": " << gdk_keyval_name(c.keyval);
    // The extra key gives "<" and ">" like the comma key with Shift; its place tells them apart.
    EXPECT_EQ(VirtualKeyFromKeyval(GDK_KEY_less, 94), 0xE2u);
    // With key code 38 the same keyval gave 0xBE, the period key.
    EXPECT_EQ(VirtualKeyFromKeyval(GDK_KEY_greater, 94), 0xE2u);
}

// Backspace, Return, Tab and Escape each bring a control character.
TEST(GtkInput, OnlyEditingKeysBringACharacterOfTheirOwn) {
    EXPECT_EQ(ControlCharacterOf(VK_BACK), L'\b');
    EXPECT_EQ(ControlCharacterOf(VK_RETURN), L'\r');
    EXPECT_EQ(ControlCharacterOf(VK_TAB), L'\t');
    EXPECT_EQ(ControlCharacterOf(VK_ESCAPE), L'\x1B');
    // Zero means no character from here. Space and letters are among these keys although they type
    // text, so a caller must get their characters another way.
    for (WPARAM key : {VK_DELETE, VK_LEFT, VK_SPACE, WPARAM{'A'}, VK_SHIFT})
        EXPECT_EQ(ControlCharacterOf(key), 0) << key;
}

TEST(GtkInput, ASecondPressSoonAndCloseIsADoubleClickAndTheThirdStartsAgain) {
    // The time is a 32-bit count of milliseconds that may wrap.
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
    // One detector takes all the presses in order, so each expectation depends on the presses
    // before it. 1000 to 1400 is just within 400 ms, while 1500 to 1901 is 401 and too late. 15 to
    // 21 is 6 pixels and too far. From 0xFFFFFFF0 to 0x10 is 32 ms in unsigned arithmetic.
    DoubleClickDetector detector;
    int i = 0;
    for (const Press& p : presses)
        EXPECT_EQ(detector.press(p.button, p.time, p.point, 400, 5), p.expected) << "press " << i++;
}

// The desktop's move by the caption begins only past the drag threshold with the button held; a
// move begun on the press itself took the pointer from the program, and a double click on the
// caption with it.
TEST(GtkInput, ACaptionMoveBeginsPastTheDragThresholdWithTheButtonHeldFromThePress) {
    // A motion that begins the move is expected to give the point of the press, not the pointer's
    // present place.
    struct Motion {
        const char* what;
        POINT point;
        bool held;
        std::optional<POINT> begins;
    };
    // Still waiting afterwards means the press is remembered and a later motion may yet begin the
    // move.
    struct Case {
        const char* name;
        std::vector<Motion> motions;
        bool waitingAfter;
    };
    // Threshold 8 pixels, the press at (100, 50).
    const Case cases[] = {
        {"at the threshold on both axes",
         {{"right", {108, 50}, true, {}}, {"down", {100, 58}, true, {}}, {"left and up", {92, 42}, true, {}}},
         true},
        {"one past it to the right", {{"right", {109, 50}, true, POINT{100, 50}}}, false},
        {"one past it upwards", {{"up", {100, 41}, true, POINT{100, 50}}}, false},
        {"past it after small steps",
         {{"small", {104, 52}, true, {}}, {"past", {104, 59}, true, POINT{100, 50}}, {"on", {130, 70}, true, {}}},
         false},
        {"released before", {{"released", {101, 50}, false, {}}, {"past it", {140, 50}, true, {}}}, false},
        {"released far away", {{"released", {140, 50}, false, {}}}, false},
    };
    // Each axis is measured on its own and must exceed the threshold: (108, 50) is 8 away and
    // waits, (109, 50) is 9 away and begins. A motion without the button drops the press, so
    // moving on to (140, 50) with the button held begins nothing.
    for (const Case& c : cases) {
        CaptionMoveStart start;
        EXPECT_FALSE(start.waiting());
        // A press starts the wait; from here a move past the threshold, a release or forget() ends
        // it.
        start.press({100, 50});
        EXPECT_TRUE(start.waiting()) << c.name;
        for (const Motion& m : c.motions) {
            // The move is reported once. In the case with small steps, (104, 59) is 9 pixels down
            // and gives (100, 50), and the motion on to (130, 70) then gives nothing.
            const std::optional<POINT> begins = start.moved(m.point, m.held, 8);
            EXPECT_EQ(begins.has_value(), m.begins.has_value()) << c.name << ": " << m.what;
            // Both must hold a value before they are compared, because the check above lets the
            // test go on after a mismatch.
            if (begins && m.begins)
                EXPECT_TRUE(begins->x == m.begins->x && begins->y == m.begins->y) << c.name << ": " << m.what;
        }
        EXPECT_EQ(start.waiting(), c.waitingAfter) << c.name;
    }
    // A press forgotten (the window went, or the drag ended) begins nothing.
    CaptionMoveStart forgotten;
    forgotten.press({0, 0});
    forgotten.forget();
    // The distance of 50 with the button held would begin a move if the press were still
    // remembered.
    EXPECT_FALSE(forgotten.moved({50, 50}, true, 8).has_value());
}

// The wheel notches of scroll events. The horizontal wheel and a touchpad's sideways swipe used
// to bring nothing, and the smooth deltas of a touchpad nothing either.
TEST(GtkInput, ScrollEventsGiveWheelNotchesOnTheirAxisSmoothOnesOnceAWholeNotch) {
    // Each expected notch is a pair of the signed delta and whether it is sideways. Up and right
    // are positive, down and left negative, while GDK's smooth deltas grow downwards and to the
    // right.
    struct Step {
        const char* what;
        GdkScrollDirection direction;
        double deltaX;
        double deltaY;
        std::vector<std::pair<int, bool>> notches;
    };
    // The smooth steps build on one another, so their order matters. Down 0.4 and 0.7 make 1.1:
    // one notch, with 0.1 left. The swipe of 2.2 gives two and leaves 0.2; then -1.1 makes -0.9,
    // not yet a notch, and -1 more makes -1.9, which gives one to the left.
    const Step steps[] = {
        {"up", GDK_SCROLL_UP, 0, 0, {{WHEEL_DELTA, false}}},
        {"down", GDK_SCROLL_DOWN, 0, 0, {{-WHEEL_DELTA, false}}},
        {"left", GDK_SCROLL_LEFT, 0, 0, {{-WHEEL_DELTA, true}}},
        {"right", GDK_SCROLL_RIGHT, 0, 0, {{WHEEL_DELTA, true}}},
        {"less than a notch down", GDK_SCROLL_SMOOTH, 0, 0.4, {}},
        {"more down, past a notch", GDK_SCROLL_SMOOTH, 0, 0.7, {{-WHEEL_DELTA, false}}},
        {"a swipe to the right of two notches", GDK_SCROLL_SMOOTH, 2.2, 0, {{WHEEL_DELTA, true}, {WHEEL_DELTA, true}}},
        {"back to the left, the rest first", GDK_SCROLL_SMOOTH, -1.1, 0, {}},
        {"on to the left", GDK_SCROLL_SMOOTH, -1, 0, {{-WHEEL_DELTA, true}}},
        {"up by what was left down and a notch", GDK_SCROLL_SMOOTH, 0, -1.2, {{WHEEL_DELTA, false}}},
        {"a stop without a delta", GDK_SCROLL_SMOOTH, 0, 0, {}},
    };
    // One object takes all the steps, since it carries the rest of each axis from event to event.
    // The sideways steps leave the vertical 0.1 alone, so the later -1.2 makes -1.1 and gives one
    // notch up.
    WheelNotches wheel;
    for (const Step& step : steps) {
        std::vector<std::pair<int, bool>> got;
        // A single event may give several notches or none, so the whole list is compared, order
        // included.
        for (const WheelNotch& notch : wheel.scroll(step.direction, step.deltaX, step.deltaY))
            got.emplace_back(notch.delta, notch.sideways);
        EXPECT_EQ(got, step.notches) << step.what;
    }
}

}  // namespace
}  // namespace zth::win::test
