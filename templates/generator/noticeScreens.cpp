// Drawing of the notification-panel example screens.
#include "templates/generator/noticeScreens.h"

#include <cstdio>
#include <filesystem>

#include "platform/gdiplus/bitmap.h"
#include "platform/gdiplus/brush.h"
#include "platform/gdiplus/font.h"
#include "platform/gdiplus/graphics.h"
#include "platform/gdiplus/imageEncoders.h"
#include "platform/gdiplus/pen.h"

namespace {

using namespace zth::gdiplus;

// The size of every example screen of the editing pages.
constexpr int kWidth = 270;
constexpr int kHeight = 480;
constexpr int kJpegQuality = 90;

enum class Sketch { panel, volume, tasks };

struct NoticeScreen {
    // The name's stem; writeNoticeScreens adds the language and the extension.
    const char* file;
    Sketch sketch;
    const wchar_t* chineseTitle;
    const wchar_t* englishTitle;
    // The marked area.
    int markTop;
    // The mark must end within kHeight; the lowest here ends at 40 + 400 = 440.
    int markHeight;
};

// Screens sharing a sketch differ in title and marked area: noticeA marks the panel down to 236,
// and noticeB continues from there. Moving shapes in a sketch means checking these ranges.
constexpr NoticeScreen kScreens[] = {
    {"noticeA", Sketch::panel, L"通知头与快捷开关", L"Header and tiles", 0, 236},
    {"noticeB", Sketch::panel, L"快捷开关编辑", L"Tile editor", 236, 120},
    {"otherA", Sketch::volume, L"音量与一键锁屏", L"Volume and one-key", 40, 250},
    {"otherB", Sketch::volume, L"开启中的开关", L"Opening tile", 300, 110},
    {"task", Sketch::tasks, L"最近任务", L"Recent tasks", 40, 400},
};

void drawPanel(Graphics& graphics) {
    const SolidBrush shade(Color(0xFF22262E));
    const SolidBrush tile(Color(0xFF3A4050));
    const SolidBrush on(Color(0xFF007DFF));
    const SolidBrush card(Color(0xFFF4F5F7));
    const SolidBrush faint(Color(0xFFB8BCC4));
    graphics.FillRectangle(&shade, 0, 0, kWidth, kHeight);
    for (int row = 0; row < 2; ++row)
        for (int column = 0; column < 4; ++column)
            graphics.FillEllipse(row == 0 && column % 2 == 0 ? &on : &tile, 22 + column * 62, 88 + row * 62, 44, 44);
    graphics.FillRectangle(&faint, 20, 216, kWidth - 40, 6);
    for (int line = 0; line < 3; ++line) {
        graphics.FillRectangle(&card, 12, 250 + line * 70, kWidth - 24, 60);
        // The text bars shorten by 20 per card: 140, 120, 100.
        graphics.FillRectangle(&faint, 24, 264 + line * 70, 140 - line * 20, 10);
    }
}

void drawVolume(Graphics& graphics) {
    const SolidBrush desk(Color(0xFF5B7BA6));
    const SolidBrush panel(Color(0xFFF4F5F7));
    const SolidBrush bar(Color(0xFF007DFF));
    const SolidBrush faint(Color(0xFFB8BCC4));
    const SolidBrush tile(Color(0xFFFFFFFF));
    graphics.FillRectangle(&desk, 0, 0, kWidth, kHeight);
    graphics.FillRectangle(&panel, 210, 60, 44, 200);
    graphics.FillRectangle(&faint, 228, 80, 8, 150);
    // Painted over the track and ending with it at 230, so the level fills from the bottom.
    graphics.FillRectangle(&bar, 228, 150, 8, 80);
    graphics.FillEllipse(&tile, 30, 170, 64, 64);
    // Lies at 330 to 382, inside otherB's marked area of 300 to 410; the larger disc above belongs
    // to otherA's.
    graphics.FillEllipse(&tile, 110, 330, 52, 52);
}

void drawTasks(Graphics& graphics) {
    const SolidBrush desk(Color(0xFF2F3440));
    const SolidBrush card(Color(0xFFF4F5F7));
    const SolidBrush bar(Color(0xFF4B4F59));
    const SolidBrush button(Color(0xFFFFFFFF));
    graphics.FillRectangle(&desk, 0, 0, kWidth, kHeight);
    for (int column = 0; column < 2; ++column) {
        // Each title bar ends at 104, where its card begins.
        graphics.FillRectangle(&bar, 20 + column * 120, 80, 110, 24);
        graphics.FillRectangle(&card, 20 + column * 120, 104, 110, 200);
    }
    graphics.FillEllipse(&button, kWidth / 2 - 26, 380, 52, 52);
}

// Paints in layers: the sketch, the mark over it, then the texts, so that the mark's tint does not
// cover the title where they overlap. Returns false when saving fails.
bool writeScreen(const std::string& path, const NoticeScreen& screen, bool chinese) {
    Bitmap bitmap(kWidth, kHeight);
    Graphics graphics(&bitmap);
    graphics.Clear(Color(0xFF000000));
    switch (screen.sketch) {
        case Sketch::panel: drawPanel(graphics); break;
        case Sketch::volume: drawVolume(graphics); break;
        case Sketch::tasks: drawTasks(graphics); break;
    }
    // A quarter opaque, so the sketch shows through the marked area.
    const SolidBrush accent(Color(0x40007DFF));
    const Pen mark(Color(0xFF007DFF), 3.0f);
    graphics.FillRectangle(&accent, 4, screen.markTop + 2, kWidth - 8, screen.markHeight - 4);
    // The pen is 3 wide and centred on the rectangle. The inset of 2 keeps its outer edge at 0.5
    // even for a mark that starts at 0.
    graphics.DrawRectangle(&mark, 4, screen.markTop + 2, kWidth - 8, screen.markHeight - 4);
    const SolidBrush white(Color(0xFFFFFFFF));
    const Font title(L"sans-serif", 15, FontStyleBold, UnitPixel);
    const Font text(L"sans-serif", 13, FontStyleRegular, UnitPixel);
    graphics.DrawString(chinese ? screen.chineseTitle : screen.englishTitle, &title, PointF{14, 16}, &white);
    graphics.DrawString(chinese ? L"中文" : L"English", &text, PointF{14, kHeight - 28}, &white);
    // Counts on entry 1 of the encoder table being JPEG, to match the .jpg names; reordering that
    // table would change the format written.
    const ClassId jpeg = kImageEncoders[1].classId;
    return bitmap.Save(path, jpeg, kJpegQuality) == Ok;
}

}  // namespace

// Writes two files per entry of kScreens, ten in all, and stops at the first that fails; files
// already written stay in place.
bool writeNoticeScreens(const std::string& programFolder) {
    const std::string folder = programFolder + "/skin/ZRThemeDesign/itempic/notice/";
    // Existing folders are left as they are. This overload reports failure by throwing, so a
    // folder that cannot be created does not lead to a false result.
    std::filesystem::create_directories(folder);
    for (const NoticeScreen& screen : kScreens) {
        for (const bool chinese : {true, false}) {
            const std::string path = folder + screen.file + (chinese ? "_ch.jpg" : "_en.jpg");
            if (!writeScreen(path, screen, chinese)) {
                std::fprintf(stderr, "cannot write %s\n", path.c_str());
                return false;
            }
        }
    }
    return true;
}
