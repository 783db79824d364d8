// The theme check of the amazing lock screen: missing pictures, the music control's parts, its
// toggle buttons over the reserved areas, and the video lock screen's clock.
#include <gtest/gtest.h>

#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

#include "model/amazing/amazingUnlockNode.h"
#include "model/amazingFixtures.h"

using zth::test::AmazingTheme;
using zth::test::clockXml;
using zth::test::imageXml;
using zth::test::wallpaperXml;

using Items = std::vector<std::string>;

namespace {

// A music control with the parts whose bit is set, bit n standing for the part of code -24 - n:
// the prev, next, pause and play buttons, the prev button's normal and pressed pictures, the next
// button's, then the pause and play pictures. A button's pictures come only with the button.
std::string musicControlXml(unsigned parts) {
    const auto has = [parts](int bit) { return (parts & (1u << bit)) != 0; };
    const auto stateButton = [&has](const char* name, int button, int normal, int pressed) {
        if (!has(button))
            return std::string();
        std::string xml = std::string("<button name=\"") + name + "\">";
        if (has(normal))
            xml += R"(<NormalState><image src="n.png"/></NormalState>)";
        if (has(pressed))
            xml += R"(<PressedState><image src="p.png"/></PressedState>)";
        return xml + "</button>";
    };
    std::string body = R"(<image src="music_bg.png" visible="system.music_visible eq 1"/>)";
    body += stateButton("music_prev", 0, 4, 5) + stateButton("music_next", 1, 6, 7);
    if (has(2))
        body += R"(<button name="music_pause"/>)";
    if (has(3))
        body += R"(<button name="music_play"/>)";
    if (has(8))
        body += R"(<image src="pause.png" visible="system.music_visible eq 1 and system.music_state eq 1"/>)";
    if (has(9))
        body += R"(<image src="play.png" visible="system.music_visible eq 1 and system.music_state eq 0"/>)";
    return "<MusicControl name=\"music_control\" visibility=\"false\" x=\"0\" y=\"0\">" + body + "</MusicControl>";
}

void writeMusicPictures(const AmazingTheme& theme) {
    for (const char* name : {"music_bg.png", "n.png", "p.png", "pause.png", "play.png"})
        theme.writePicture(name);
}

// The signature and IHDR chunk of a PNG claiming the size, then a little data cut short.
std::string pngClaiming(uint32_t width, uint32_t height) {
    std::string bytes("\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR", 16);
    for (const uint32_t side : {width, height})
        for (const int shift : {24, 16, 8, 0})
            bytes += static_cast<char>((side >> shift) & 0xFF);
    return bytes + std::string(2500, '\x55');
}

Items musicItems(std::initializer_list<int> codes) {
    Items items;
    for (const int code : codes)
        items.push_back("music_control/" + std::to_string(code));
    return items;
}

}  // namespace

TEST(AmazingLayoutCheck, MusicControlIsCompleteOrBare) {
    struct Case {
        unsigned parts;
        Items items;
    };
    const Case cases[] = {
        {0x3FF, {}},
        {0x000, {}},
        {0x3FF & ~0x004u, musicItems({-26})},
        {0x3FF & ~0x008u, musicItems({-27})},
        {0x3FF & ~0x020u, musicItems({-29})},
        {0x3FF & ~0x040u, musicItems({-30})},
        {0x3FF & ~0x100u, musicItems({-32})},
        {0x3FF & ~0x200u, musicItems({-33})},
        {0x3FF & ~0x001u, musicItems({-24, -28, -29})},
        {0x001, musicItems({-25, -26, -27, -28, -29, -30, -31, -32, -33})},
    };
    for (const Case& c : cases) {
        AmazingTheme theme(kVexo80Theme, musicControlXml(c.parts));
        writeMusicPictures(theme);
        EXPECT_EQ(theme.node->validate(""), c.items.empty() ? 0 : -4) << std::hex << c.parts;
        EXPECT_EQ(theme.node->getCheckErrors(), c.items) << std::hex << c.parts;
    }
}

TEST(AmazingLayoutCheck, ToggleButtonsOverEveryReservedArea) {
    struct Case {
        uint32_t mask;
        const char* button;
        const char* geometry;
        Items items;
    };
    const Case cases[] = {
        {kVexo80Theme, "button_music_show", R"(x="400" y="1000" w="100" h="100")", {"music_control/-36"}},
        {kVexo80Theme, "button_music_hide", R"(x="400" y="1000" w="100" h="100")", {"music_control/-37"}},
        {kVexo80Theme, "button_music_show", R"(x="400" y="system.screen_height-920" w="100" h="100")",
         {"music_control/-36"}},
        {kVexo80Theme, "button_music_show", R"(x="300" y="1000" w="120" h="100")", {}},
        {kVexo80Theme, "button_music_show", R"(x="400" y="1000" w="100")", {}},
        {kVexo80Theme, "button_music_show", R"(x="46" y="1720" w="100" h="100")", {}},
        {kVexo91Theme, "button_music_show", R"(x="400" y="1300" w="100" h="100")", {}},
        {kVexo91Theme, "button_music_show", R"(x="400" y="1500" w="100" h="300")", {"music_control/-36"}},
        {kVexo91Theme, "button_music_hide", R"(x="400" y="1500" w="100" h="300")", {"music_control/-37"}},
    };
    for (const Case& c : cases) {
        AmazingTheme theme(c.mask, musicControlXml(0x3FF) + "<button name=\"" + c.button + "\" " + c.geometry + "/>");
        writeMusicPictures(theme);
        EXPECT_EQ(theme.node->validate(""), c.items.empty() ? 0 : -4) << c.button << ' ' << c.geometry;
        EXPECT_EQ(theme.node->getCheckErrors(), c.items) << c.button << ' ' << c.geometry;
    }
    // Without a music control its toggle buttons are not looked at.
    AmazingTheme bare(kVexo80Theme, R"(<button name="button_music_show" x="400" y="1000" w="100" h="100"/>)");
    EXPECT_EQ(bare.node->validate(""), 0);
}

TEST(AmazingLayoutCheck, MissingPicturesAreListedAfterTheMusicItems) {
    AmazingTheme theme(kVexo80Theme, musicControlXml(0x001) + wallpaperXml() + imageXml("star.png") + clockXml());
    for (int digit = 0; digit < 10; ++digit) {
        theme.writePicture("number_" + std::to_string(digit) + ".png");
        if (digit != 3)
            theme.writePicture("bg_" + std::to_string(digit) + ".jpg");
        theme.writePicture("2160_bg_" + std::to_string(digit) + ".jpg");
    }
    theme.writePicture("music_bg.png");
    EXPECT_EQ(theme.node->validate(""), -2);
    const Items items = theme.node->getCheckErrors();
    ASSERT_EQ(items.size(), 12u);
    EXPECT_EQ(items.front(), "music_control/-25");
    EXPECT_EQ(Items(items.begin() + 9, items.end()),
              (Items{"drawable-hdpi/bg_3.jpg/-2", "drawable-hdpi/star.png/-2", "drawable-hdpi/colon.png/-2"}));

    theme.node->setLockWallpaperEnabled(false);
    theme.writePicture("star.png");
    theme.writePicture("colon.png");
    EXPECT_EQ(theme.node->validate(""), -4);
    EXPECT_EQ(theme.node->getCheckErrors().size(), 9u);
}

TEST(AmazingLayoutCheck, OtherStylesAreNotChecked) {
    AmazingTheme theme(kVexo80Theme, imageXml("star.png"));
    EXPECT_EQ(theme.node->validate(""), -2);
    theme.root->findChild("unlock")->setValueRaw("slide");
    EXPECT_EQ(theme.node->validate(""), 0);
    EXPECT_EQ(theme.node->getCheckErrors(), (Items{"drawable-hdpi/star.png/-2"}));
}

TEST(AmazingLayoutCheck, VideoStyleListsItsOwnMissingPicturesOnly) {
    struct Case {
        const char* what;
        std::string layout;
        bool digitsPresent;
        int32_t result;
        Items items;
    };
    const Case cases[] = {
        {"complete clock", clockXml(), true, 0, {}},
        {"a digit picture missing", clockXml(), false, -2, {"drawable-hdpi/number_7.png/-2"}},
        {"no minute-units digit", imageXml(zth::test::digitSrc("hour1")) + imageXml("colon.png"), true, -2,
         {"clock/-2"}},
        {"no colon", imageXml(zth::test::digitSrc("min2")), true, -2, {"clock/-2"}},
    };
    for (const Case& c : cases) {
        AmazingTheme theme(kVexo80Theme, imageXml("star.png") + c.layout);
        for (int digit = 0; digit < 10; ++digit) {
            if (c.digitsPresent || digit != 7)
                theme.writePicture("number_" + std::to_string(digit) + ".png");
        }
        theme.writePicture("colon.png");
        // The amazing check leaves an item that the video check must not report again.
        ASSERT_EQ(theme.node->validate(""), -2) << c.what;
        theme.root->findChild("unlock")->setValueRaw("video");
        EXPECT_EQ(theme.node->validate(""), c.result) << c.what;
        EXPECT_EQ(theme.node->getCheckErrors(), c.items) << c.what;
    }
}

// A picture path that leads out of the picture folder was reported as a missing file; it names
// its own cause, and the file it points at is never looked at.
TEST(AmazingLayoutCheck, PicturePathsOutsideThePictureFolderAreNamedSo) {
    AmazingTheme theme(kVexo80Theme, imageXml("../secret.png") + imageXml("/etc/hostname") + imageXml("sub/dir.png") +
                                         imageXml("absent.png") + imageXml("'..'+'/x.png'") +
                                         imageXml(std::string(300, 'n') + ".png"));
    theme.dir.write("unlock/secret.png", "picture");
    EXPECT_EQ(theme.node->validate(""), -2);
    EXPECT_EQ(theme.node->getCheckErrors(), (Items{"drawable-hdpi/../secret.png/-49",
                                                   "drawable-hdpi//etc/hostname/-49",
                                                   "drawable-hdpi/sub/dir.png/-49",
                                                   "drawable-hdpi/absent.png/-2",
                                                   "drawable-hdpi/../x.png/-49",
                                                   "drawable-hdpi/" + std::string(40, 'n') + "\xE2\x80\xA6/-55"}));
}

// Values the phone cannot use were passed by the check (a divide-by-zero "x" was even folded to
// "0" on reading); each is named with its element, attribute, value and rule.
TEST(AmazingLayoutCheck, ValuesThePhoneCannotUseAreNamed) {
    const std::string hostile =
        R"(<image src="star.png" x="1/0" y="NaN" w="-500" h="0">)"
        R"(<animationset delay="-5" interval="1e308"><animation type="alpha" duration="NaN"/></animationset>)"
        R"(<frameAnimation><frame src="star.png" duration="-1"/></frameAnimation></image>)"
        R"(<image src="star.png" x="99999" y="-99999" w="1080" h="100000"/>)"
        R"(<text src="system.date" x="10" y="10" w="0" h="80"/>)";
    for (const char* style : {"amazing", "video"}) {
        AmazingTheme theme(kVexo80Theme, clockXml() + hostile, style);
        theme.writePicture("star.png");
        theme.writePicture("colon.png");
        for (int digit = 0; digit < 10; ++digit)
            theme.writePicture("number_" + std::to_string(digit) + ".png");
        EXPECT_EQ(theme.node->validate(""), -4) << style;
        if (std::string(style) == "video") {
            // The video layout keeps the clock and the date: only the date's value is its own.
            EXPECT_EQ(theme.node->getCheckErrors(), (Items{"text[1]/w=\"0\"/-52"}));
            continue;
        }
        EXPECT_EQ(theme.node->getCheckErrors(), (Items{
                                                    "image[6]/h=\"0\"/-52",
                                                    "image[6]/w=\"-500\"/-52",
                                                    "image[6]/x=\"1/0\"/-50",
                                                    "image[6]/y=\"NaN\"/-51",
                                                    "image[6]/animationset[1]/delay=\"-5\"/-54",
                                                    "image[6]/animationset[1]/interval=\"1e308\"/-54",
                                                    "image[6]/animationset[1]/animation[1]/duration=\"NaN\"/-54",
                                                    "image[6]/frameAnimation[1]/frame[1]/duration=\"-1\"/-54",
                                                    "image[7]/h=\"100000\"/-53",
                                                    "image[7]/x=\"99999\"/-53",
                                                    "image[7]/y=\"-99999\"/-53",
                                                    "text[1]/w=\"0\"/-52",
                                                }));
    }
}

// A picture whose header claims more than any screen shows is named by its file and the size it
// claims, whatever data follows; one at the bound, and a file that is no picture, are not.
TEST(AmazingLayoutCheck, PicturesClaimingASizeBeyondAnyScreenAreNamedWithTheirSize) {
    AmazingTheme theme(kVexo91Theme, imageXml("huge.png") + imageXml("tall.png") + imageXml("edge.png") +
                                         imageXml("plain.png"));
    theme.writePicture("huge.png", pngClaiming(100000, 100000));
    theme.writePicture("tall.png", pngClaiming(1080, 4321));
    theme.writePicture("edge.png", pngClaiming(4320, 4320));
    theme.writePicture("plain.png");
    EXPECT_NE(theme.node->validate(""), 0);
    EXPECT_EQ(theme.node->getCheckErrors(),
              (Items{"drawable-hdpi/huge.png/100000 x 100000/-53", "drawable-hdpi/tall.png/1080 x 4321/-53"}));
}
