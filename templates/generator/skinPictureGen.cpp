// Writes the skin pictures that are no PNG into the program folder at build time: the spinner of
// the wait window, "skin/ZRThemeDesign/loading.gif", the example phone screens of the contacts
// and messaging pages, JPEG files under "skin/ZRThemeDesign/itempic/", and the picture of the icon style page that
// shows how an icon is made of its layers, "skin/ZRThemeDesign/thirdicon_cn.jpg" and "..._en.jpg", and the
// pendant pages' interpolator GIFs.
// Usage: zth_skin_picture_gen <program folder>.
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <numbers>
#include <string>
#include <vector>

#include "platform/gdiplus/bitmap.h"
#include "platform/gdiplus/brush.h"
#include "platform/gdiplus/font.h"
#include "platform/gdiplus/graphics.h"
#include "platform/gdiplus/imageEncoders.h"
#include "platform/gdiplus/pen.h"
#include "templates/generator/gifWriter.h"
#include "templates/generator/interpolatorGifs.h"
#include "templates/generator/launcherScreens.h"
#include "templates/generator/noticeScreens.h"
#include "templates/generator/samplePictureWriter.h"

namespace {

// The spinner: a ring of dots whose bright dot moves on by one each frame, with a fading tail.
constexpr int kSide = 40;
// Serves both as the number of dots on the ring and as the number of frames main builds, so the
// bright dot makes exactly one turn per loop.
constexpr int kDots = 8;
// The outermost dot pixels lie 14 + 3.6 = 17.6 from the centre, inside the half side of 20; a
// larger radius must keep this sum below 20 or the dots are cut off.
constexpr double kRingRadius = 14.0;
// Neighbouring dot centres are about 10.7 pixels apart, more than two radii (7.2), so no dot
// paints over another and their drawing order does not matter.
constexpr double kDotRadius = 3.6;
// GIF delays count in hundredths of a second: 10 gives 0.1 s a frame and 0.8 s for the eight
// frames of a turn.
constexpr int kFrameDelayHundredths = 10;
// White background, then the dots from faint to bright.
const std::vector<std::uint32_t> kPalette = {0xFFFFFFFF, 0xFFD6E6FF, 0xFF80B8FF, 0xFF007DFF};

// Returns one palette index per pixel, row by row from the top left. Pixels outside the dots keep
// index 0, the white background. The caller passes bright from 0 to kDots - 1.
std::vector<std::uint8_t> spinnerFrame(int bright) {
    std::vector<std::uint8_t> pixels(kSide * kSide, 0);
    for (int dot = 0; dot < kDots; ++dot) {
        // The quarter turn taken off puts dot 0 at the top, at (20, 6). As y grows downwards,
        // higher numbers go clockwise: dot 2 sits on the right at (34, 20).
        const double angle = 2.0 * std::numbers::pi * dot / kDots - std::numbers::pi / 2;
        const double cx = kSide / 2.0 + kRingRadius * std::cos(angle);
        const double cy = kSide / 2.0 + kRingRadius * std::sin(angle);
        // How many steps this dot trails the bright one. Adding kDots keeps the left side of %
        // from going negative: with bright 0 and dot 7 it gives (0 - 7 + 8) % 8 = 1, the dot just
        // passed.
        const int behind = (bright - dot + kDots) % kDots;
        // Indices into kPalette: the bright dot, the one right behind it in the middle tone, and
        // the rest faint. They must stay within the palette's four entries.
        const std::uint8_t colour = behind == 0 ? 3 : behind == 1 ? 2 : 1;
        // Tests every pixel's centre, hence the 0.5, against the dot's circle. A pixel is wholly
        // in or out, since the palette has no tones for smooth edges.
        for (int y = 0; y < kSide; ++y)
            for (int x = 0; x < kSide; ++x)
                if (std::hypot(x + 0.5 - cx, y + 0.5 - cy) <= kDotRadius)
                    pixels[y * kSide + x] = colour;
    }
    return pixels;
}

// The example phone screens: a sketch of the screen with the area of one item marked, and the
// screen's name, the item's name and the language written on it.
constexpr int kScreenWidth = 270;
// The bars drawn at the top (64) and bottom (44) leave 480 - 64 - 44 = 372 pixels, which the
// items' bands share.
constexpr int kScreenHeight = 480;
// Used for the example screens and for the icon layer pictures alike.
constexpr int kJpegQuality = 90;

// One entry yields two files per item, Chinese and English, each showing the same sketch with a
// different band marked.
struct ExampleScreen {
    const char* folder;
    const char* stem;
    const wchar_t* chineseTitle;
    const wchar_t* englishTitle;
    // An item's position sets its number or letter in the file name as well as its band, so
    // inserting one in the middle renames the files of those after it.
    std::vector<std::pair<const wchar_t*, const wchar_t*>> items;
    // How the files are named: the stem, the language and the item's number ("contacts_dial_ch_01.jpg"),
    // or the stem, the item's letter (none for a screen of one item) and the language ("mmsDlgA_ch.jpg").
    bool lettered = false;
};

// The table is built on the first call and shared afterwards. Entries that leave out the last
// value get numbered file names.
const std::vector<ExampleScreen>& exampleScreens() {
    static const std::vector<ExampleScreen> screens = {
        {"contacts", "contacts_dial", L"拨号", L"Dialing", {{L"拨号盘", L"Dial pad"}, {L"通话记录", L"Call log"}, {L"高亮文字", L"Highlighted text"}}},
        {"contacts", "contacts_setting", L"通话设置", L"Call settings",
         {{L"号码标记", L"Number marks"}, {L"快速拨号", L"Speed dial"}, {L"通话按钮", L"In-call buttons"}, {L"SIM卡联系人", L"SIM contacts"}, {L"通话录音", L"Call recorder"}}},
        {"contacts", "contacts_list", L"联系人", L"Contacts",
         {{L"空列表", L"Empty list"}, {L"联系人列表", L"Contact list"}, {L"无联系人提示", L"No contacts hint"}, {L"个人名片", L"Profile card"}}},
        {"contacts", "contacts_add", L"新建联系人", L"New contact", {{L"帐户与图标", L"Account and icons"}, {L"编辑栏", L"Edit fields"}}},
        {"contacts", "contacts_detail", L"联系人详情", L"Contact details", {{L"详情", L"Details"}, {L"二维码", L"QR code"}, {L"提醒与背景", L"Reminder and background"}}},
        {"globalsetting", "globalsetting", L"通讯录全局", L"Contacts, all screens",
         {{L"子标签", L"Sub tabs"}, {L"列表与文字", L"Lists and text"}, {L"标题栏与菜单", L"Action bar and menus"},
          {L"下拉框与提示", L"Spinners and hints"}, {L"对话框", L"Dialogs"}, {L"搜索框", L"Search view"}, {L"开关与进度", L"Switches and progress"}}},
        {"mms", "mmsList", L"信息", L"Messages", {{L"会话列表", L"Conversation list"}}, true},
        {"mms", "mmsSearch", L"搜索信息", L"Search messages",
         {{L"搜索栏", L"Search bar"}, {L"搜索结果", L"Search results"}, {L"无结果", L"No results"}}, true},
        {"mms", "mmsDlg", L"会话", L"Conversation",
         {{L"标题栏与编辑栏", L"Title and compose bars"}, {L"表情与菜单", L"Emoji and menus"}, {L"附件", L"Attachments"},
          {L"其他附件与地图", L"More attachments and map"}, {L"语音", L"Voice"}}, true},
        {"mms", "mmsSmart", L"智能信息", L"Smart messages",
         {{L"服务号", L"Service accounts"}, {L"服务卡片", L"Service cards"}, {L"服务菜单", L"Service menus"}}, true},
        {"mms", "mmsSet", L"信息设置", L"Message settings",
         {{L"设置列表", L"Settings list"}, {L"开关", L"Switches"}, {L"签名", L"Signature"}}, true},
        {"contacts", "ContactsMore", L"更多", L"More",
         {{L"编辑与帐户", L"Editor and accounts"}, {L"拖动与快捷方式", L"Drag and shortcuts"},
          {L"蓝牙与对话框", L"Bluetooth and dialogs"}, {L"列表与分组", L"Lists and sections"}},
         true},
    };
    return screens;
}

// Draws one item's screen in one language and saves it. The item must be a valid index into
// screen.items, which also keeps the division by the number of bands away from zero.
bool writeExampleScreen(const std::string& path, const ExampleScreen& screen, std::size_t item, bool chinese) {
    using namespace zth::gdiplus;
    Bitmap bitmap(kScreenWidth, kScreenHeight);
    Graphics graphics(&bitmap);
    graphics.Clear(Color(0xFFF4F5F7));
    const SolidBrush bar(Color(0xFF2F3440));
    const SolidBrush row(Color(0xFFFFFFFF));
    const SolidBrush faint(Color(0xFFD9DCE1));
    const SolidBrush ink(Color(0xFF1F2329));
    const SolidBrush white(Color(0xFFFFFFFF));
    // The alpha of 0x40, about a quarter, lets the list rows show through the marked band.
    const SolidBrush accent(Color(0x40007DFF));
    const Pen mark(Color(0xFF007DFF), 3.0f);
    graphics.FillRectangle(&bar, 0, 0, kScreenWidth, 64);
    // Seven rows just fit: the last starts at 124 + 6 * 44 = 388 and ends at 426, above the bottom
    // bar at 436.
    for (int line = 0; line < 7; ++line) {
        graphics.FillRectangle(&row, 12, 124 + line * 44, kScreenWidth - 24, 38);
        graphics.FillEllipse(&faint, 20, 130 + line * 44, 26, 26);
        // The text bars repeat the widths 120, 100 and 80, so the rows look like lines of
        // differing length.
        graphics.FillRectangle(&faint, 56, 138 + line * 44, 120 - (line % 3) * 20, 10);
    }
    graphics.FillRectangle(&bar, 0, kScreenHeight - 44, kScreenWidth, 44);
    // The item's area: a band that moves down the screen with the item.
    const int bands = static_cast<int>(screen.items.size());
    // Multiplying before dividing keeps rounding from adding up over the bands. With 5 items, the
    // last starts at 64 + 4 * 372 / 5 = 361 and is 74 high, ending at 435, just above the bottom
    // bar.
    const int top = 64 + static_cast<int>(item) * (kScreenHeight - 64 - 44) / bands;
    const int height = (kScreenHeight - 64 - 44) / bands;
    graphics.FillRectangle(&accent, 4, top + 2, kScreenWidth - 8, height - 4);
    graphics.DrawRectangle(&mark, 4, top + 2, kScreenWidth - 8, height - 4);
    const Font title(L"sans-serif", 15, FontStyleBold, UnitPixel);
    const Font text(L"sans-serif", 13, FontStyleRegular, UnitPixel);
    // The texts come after the band, so that its tint does not cover the item's name when the
    // first band lies there.
    graphics.DrawString(chinese ? screen.chineseTitle : screen.englishTitle, &title, PointF{14, 22}, &white);
    graphics.DrawString(chinese ? screen.items[item].first : screen.items[item].second, &text, PointF{14, 84}, &ink);
    graphics.DrawString(chinese ? L"中文" : L"English", &text, PointF{14, kScreenHeight - 32}, &white);
    // Relies on the second entry of the encoder table being JPEG; reordering that table would
    // change the format written under the .jpg names.
    const ClassId jpeg = kImageEncoders[1].classId;
    return bitmap.Save(path, jpeg, kJpegQuality) == Ok;
}

// Stops at the first picture that cannot be written; those already written stay in place.
bool writeExampleScreens(const std::string& programFolder) {
    for (const ExampleScreen& screen : exampleScreens()) {
        const std::string folder = programFolder + "/skin/ZRThemeDesign/itempic/" + screen.folder + "/";
        // Makes the missing parent folders too, and does nothing when the folder is already there,
        // as for the several screens that share "contacts".
        std::filesystem::create_directories(folder);
        for (std::size_t item = 0; item < screen.items.size(); ++item) {
            for (const bool chinese : {true, false}) {
                std::string path = folder + screen.stem;
                if (screen.lettered) {
                    // A screen of one item gets no letter, as in "mmsList_ch.jpg", while the
                    // second item of "mmsSearch" gives "mmsSearchB_ch.jpg".
                    if (screen.items.size() > 1)
                        path += static_cast<char>('A' + item);
                    path += chinese ? "_ch.jpg" : "_en.jpg";
                } else {
                    char number[24];
                    // Numbers start at 1 and are padded to two digits: item 0 of "contacts_dial"
                    // becomes "contacts_dial_ch_01.jpg".
                    std::snprintf(number, sizeof number, "%02zu", item + 1);
                    path += std::string(chinese ? "_ch_" : "_en_") + number + ".jpg";
                }
                if (!writeExampleScreen(path, screen, item, chinese)) {
                    std::fprintf(stderr, "cannot write %s\n", path.c_str());
                    return false;
                }
            }
        }
    }
    return true;
}

// How an icon of another app is made: its background, the app's picture cut by the mask, and the
// cover over both, one row each, with the finished icon at the bottom.
constexpr int kLayersWidth = 200;
// The finished icon ends at 190 + 44 = 234, which leaves 16 pixels below it, the same as the
// margin on its left.
constexpr int kLayersHeight = 250;

bool writeIconLayers(const std::string& path, bool chinese) {
    using namespace zth::gdiplus;
    Bitmap bitmap(kLayersWidth, kLayersHeight);
    Graphics graphics(&bitmap);
    graphics.Clear(Color(0xFFFFFFFF));
    const SolidBrush ink(Color(0xFF4B4F59));
    const SolidBrush background(Color(0xFF007DFF));
    const SolidBrush mask(Color(0xFFB8BCC4));
    const SolidBrush picture(Color(0xFFFFFFFF));
    const Pen cover(Color(0xFF262A33), 3.0f);
    const Font text(L"sans-serif", 13, FontStyleRegular, UnitPixel);
    // Indexed by row, then by language with Chinese first; the order must match the shapes chosen
    // by row in the loop below.
    const wchar_t* names[3][2] = {{L"底板", L"Background"}, {L"遮罩", L"Mask"}, {L"蒙板", L"Cover"}};
    for (int row = 0; row < 3; ++row) {
        // The rows start at 12, 70 and 128; the last ends at 172, clear of the finished icon at
        // 190.
        const int top = 12 + row * 58;
        if (row == 0)
            graphics.FillRectangle(&background, 16, top, 44, 44);
        else if (row == 1)
            graphics.FillEllipse(&mask, 16, top, 44, 44);
        else
            graphics.DrawRectangle(&cover, 17, top + 1, 42, 42);
        graphics.DrawString(chinese ? names[row][0] : names[row][1], &text, PointF{76, float(top + 14)}, &ink);
    }
    // The finished icon is painted from the bottom layer up, since each shape covers what is under
    // it: background, then picture, then cover.
    const int top = 190;
    graphics.FillRectangle(&background, 16, top, 44, 44);
    // The picture appears as a white circle, as though cut by the round mask. Its inset of 8
    // centres it: (44 - 28) / 2.
    graphics.FillEllipse(&picture, 24, top + 8, 28, 28);
    graphics.DrawRectangle(&cover, 17, top + 1, 42, 42);
    graphics.DrawString(chinese ? L"= 图标" : L"= Icon", &text, PointF{76, float(top + 14)}, &ink);
    const ClassId jpeg = kImageEncoders[1].classId;
    return bitmap.Save(path, jpeg, kJpegQuality) == Ok;
}

// These names end in "cn" and "en", unlike the example screens' "ch" and "en". No folder is made
// here; in main, writeExampleScreens runs earlier and creates the parent folder on its way to
// "itempic".
bool writeIconLayerPictures(const std::string& programFolder) {
    for (const bool chinese : {true, false}) {
        const std::string path = programFolder + "/skin/ZRThemeDesign/thirdicon_" + (chinese ? "cn" : "en") + ".jpg";
        if (!writeIconLayers(path, chinese)) {
            std::fprintf(stderr, "cannot write %s\n", path.c_str());
            return false;
        }
    }
    return true;
}

}  // namespace

// Exits with 2 for a wrong number of arguments, 1 when a file cannot be written and 0 when all are
// done.
int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <program folder>\n", argv[0]);
        return 2;
    }
    // Each frame covers the whole canvas, so it holds a complete ring and not just the dots that
    // changed.
    std::vector<GifFrame> frames;
    for (int bright = 0; bright < kDots; ++bright)
        frames.push_back({0, 0, kSide, kSide, kFrameDelayHundredths, spinnerFrame(bright), 1, true});
    const std::string path = std::string(argv[1]) + "/skin/ZRThemeDesign/loading.gif";
    // The stream creates no folders, so "skin/ZRThemeDesign" must exist before this point. Binary
    // mode keeps the GIF's bytes from being altered as line ends on platforms that translate them.
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    const std::string bytes = encodeGif(kSide, kSide, kPalette, frames);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    // Catches a failed open as well, because writing to a stream that did not open leaves it in
    // its failed state.
    if (!out) {
        std::fprintf(stderr, "cannot write %s\n", path.c_str());
        return 1;
    }
    // The chain stops at the first writer that returns false, so later groups of pictures are not
    // attempted after a failure.
    return writeExampleScreens(argv[1]) && writeIconLayerPictures(argv[1]) && writeNoticeScreens(argv[1]) &&
                   WriteLauncherScreens(argv[1]) && writeSimplePagePictures(argv[1]) &&
                   WriteInterpolatorGifs(argv[1])
               ? 0
               : 1;
}
