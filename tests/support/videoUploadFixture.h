// What the tests of the two video pages (the lock-screen video and the video wallpaper) share: the
// page in a window of its own, uploads of a video through the file dialog and of a picture through
// the cell's replace button with the warnings they show, the theme opened again to read back what
// was stored, and the one table of video files with what each must bring.
#pragma once

#include <filesystem>
#include <fstream>
#include <functional>
#include <set>
#include <utility>
#include <string>
#include <vector>

#include "platform/gdiplus/pictureCache.h"
#include "editkit/canvas/drawPreview.h"
#include "editkit/pictures/pictureViewCell.h"
#include "editkit/video/videoUploadPage.h"
#include "model/theme/themeResource.h"
#include "platform/duilib/buttonUI.h"
#include "platform/duilib/horizontalLayoutUI.h"
#include "platform/duilib/paintManagerUI.h"
#include "platform/sys/utf.h"
#include "support/messageBoxScript.h"
#include "support/mp4Boxes.h"
#include "support/pageFixture.h"
#include "support/pictureCells.h"
#include "support/pictureHeaderBytes.h"
#include "ui/checkUploadImage.h"
#include "ui/languageTables.h"
#include "support/skinLayoutCheck.h"
#include "support/tempDir.h"
#include "ui/languageTables.h"
#include "ui/notifyTypes.h"
#include "ui/shellState.h"

namespace zth::test {

// A video file of the table and what its upload must bring.
struct VideoUploadCase {
    const char* label;
    // The file's boxes, and its size when its media data is to be a hole (0: the boxes alone).
    std::string boxes;
    std::size_t sparseSize;
    const wchar_t* warning;
    bool stored;
};

// A video at every limit: 1080 x 1920, 0xEFFFFF bytes, 60 seconds, 30 frames a second.
inline VideoUploadCase VideoAtEveryLimit() {
    return {"at every limit", mp4::video(1080, 1920, 60, 0, 30), 0xEFFFFF, L"kWarn_upload_correct_unlock_video_victory",
            true};
}

// The video checks in their order: readable, screen size, then size, length and frame rate.
inline std::vector<VideoUploadCase> VideoUploadCases() {
    using namespace mp4;
    const std::string moov = box("moov", mvhd(1000, 10000) + trak(pixels(1080), pixels(1920), "vide", 300));
    const std::string soundOnly = box("moov", mvhd(1000, 10000) + trak(0, 0, "soun", 300));
    return {
        {"not MP4", "a text file named .mp4", 0, L"kWarn_upload_correct_unlock_video_nine_files", false},
        {"no mp4 brand", ftyp("isom", 512, {"isom", "avc1"}) + moov, 0, L"kWarn_upload_correct_unlock_video_nine_files",
         false},
        {"no video track", ftyp("isom", 512, {"mp42"}) + soundOnly, 0, L"kWarn_upload_correct_unlock_video_nine_files",
         false},
        {"landscape", video(1920, 1080), 0, L"kWarn_upload_correct_unlock_video_nine_format", false},
        // The screen size is looked at before the file's size.
        {"landscape and too large", video(1920, 1080), 0xF00000, L"kWarn_upload_correct_unlock_video_nine_format",
         false},
        VideoAtEveryLimit(),
        {"0xF00000 bytes", video(1080, 1920), 0xF00000, L"kWarn_upload_correct_unlock_video_nine_size", false},
        {"61 seconds", video(1080, 1920, 61), 0, L"kWarn_upload_correct_unlock_video_nine_size", false},
        {"31 frames a second", video(1080, 1920, 10, 0, 31), 0, L"kWarn_upload_correct_unlock_video_nine_size", false},
    };
}

class VideoUploadTest : public PageTest {
protected:
    // The page beside the canvas it is given (none for a page with its own preview), in a window of
    // its own, with the language's texts and the main window's reload.
    template <class Page>
    Page* openPage(Page* page, CDrawPreview* canvas, int width, int height, int language = 0) {
        _page = page;
        auto* root = new CHorizontalLayoutUI;
        root->SetBkColor(0xFFFFFFFF);
        if (canvas != nullptr) {
            canvas->SetFixedWidth(285);
            canvas->SetFixedHeight(506);
            root->Add(canvas);
        }
        root->Add(page);
        openWindow(root, width, height, language);
        return page;
    }
    // The window of the root as the main window shows it: the language's texts, then the reload.
    void openWindow(CControlUI* root, int width, int height, int language) {
        useLanguage(language);
        openWith(root, width, height);
        SetLanguagePaintManager(&pm());
        g_mainWindowHandle = hwnd;
        showLanguage(language);
        broadcast(kNotifyReloadDataMsg);
    }

    void broadcast(const wchar_t* type) {
        pm().SendNotify(nullptr, type);
        backend->pumpUntilIdle();
    }
    CControlUI* named(const wchar_t* name) { return pm().FindControl(name); }

    // Every box that opens while `action` runs is read into the result and closed with OK.
    std::vector<std::wstring> warningsOf(const std::function<void()>& action, int boxes) {
        std::vector<std::wstring> warnings;
        for (int i = 0; i < boxes; ++i)
            backend->expectModal([this, &warnings](HWND box) {
                ShownMessageBox shown;
                EXPECT_TRUE(readMessageBox(box, shown));
                warnings.push_back(shown.text);
                pressMessageBoxOk(*backend, box);
            });
        action();
        backend->pumpUntilIdle();
        EXPECT_EQ(backend->pendingModalActions(), 0u);
        return warnings;
    }

    // The designer clicks the upload button and picks the file (an empty path cancels).
    std::vector<std::wstring> uploadVideo(const VideoUploadSheet& sheet, const std::string& path, int boxes) {
        return warningsOf(
            [&] {
                backend->answerOpenFile(path.empty() ? std::vector<std::wstring>{}
                                                     : std::vector<std::wstring>{sys::utf8ToWide(path)});
                CControlUI* button = named(sheet.uploadButton);
                ASSERT_NE(button, nullptr);
                click(button);
            },
            boxes);
    }

    // The designer points at the cell and picks the file with its replace button.
    std::vector<std::wstring> choosePicture(const std::string& path, int boxes) {
        return warningsOf(
            [&] {
                backend->pumpUntilIdle();
                CPictureViewCell* cell = PictureCellAt(_page->pictureGrid(), 0);
                ASSERT_NE(cell, nullptr);
                const POINT over = centre(cell->labelControl());
                backend->mouseMove(hwnd, over.x, over.y);
                backend->pumpUntilIdle();
                backend->answerOpenFile({sys::utf8ToWide(path)});
                click(cell->replaceButton());
            },
            boxes);
    }

    // The open theme read again from its folder, as the program opens it, and the reload.
    void reopenTheme() {
        const std::string name = g_currentTheme->getName();
        delete g_currentTheme;
        g_currentTheme = ThemeResource::open(name, true, "").release();
        ASSERT_NE(g_currentTheme, nullptr);
        broadcast(kNotifyReloadDataMsg);
    }

    static std::string storedVideo(const VideoUploadSheet& sheet) {
        return g_currentTheme != nullptr ? g_currentTheme->getValue(sheet.videoPath, sheet.videoName) : "";
    }
    static std::string sideFile(const VideoUploadSheet& sheet) {
        return g_currentTheme != nullptr ? g_currentTheme->sideFilePath(sheet.sideFile) : "";
    }
    // The picture the cell shows.
    std::wstring cellPicture() {
        auto& items = _page->pictureGrid()->items();
        return items.empty() ? std::wstring() : items.front().filePath;
    }

    // A file of the designer's, outside the theme.
    std::string designerFile(const std::string& name, const std::string& bytes) { return _files.write(name, bytes); }
    std::string videoFile(const std::string& name, const VideoUploadCase& c) {
        const std::string path = designerFile(name, c.boxes);
        if (c.sparseSize != 0) {
            EXPECT_TRUE(mp4::writeSparse(path, c.boxes, c.sparseSize));
        }
        return path;
    }
    std::string jpeg(const std::string& name, int width, int height) {
        return designerFile(name, wholeJpeg(width, height));
    }

    static std::string bytesOf(const std::string& path) { return path.empty() ? "" : TempDir::read(path); }
    // The first bytes of a file and its size: enough to tell a stored video from another; empty
    // for no file.
    static std::string headOf(const std::string& path) {
        std::error_code error;
        const auto size = std::filesystem::file_size(std::filesystem::u8path(path), error);
        if (path.empty() || error)
            return "";
        std::string head(4096, '\0');
        std::ifstream in(std::filesystem::u8path(path), std::ios::binary);
        in.read(head.data(), static_cast<std::streamsize>(head.size()));
        head.resize(static_cast<std::size_t>(in.gcount()));
        return head + "/" + std::to_string(size);
    }

    // Each video of the table uploaded on the open page, what it stored read back from the theme
    // opened again; then a store the theme refuses (a folder where the video goes).
    void expectVideoTable(const VideoUploadSheet& sheet) {
        int index = 0;
        for (const VideoUploadCase& c : VideoUploadCases()) {
            SCOPED_TRACE(c.label);
            const std::string path = videoFile("video" + std::to_string(++index) + ".mp4", c);
            const std::string before = headOf(storedVideo(sheet));
            EXPECT_EQ(uploadVideo(sheet, path, 1), textsOf({c.warning}));
            reopenTheme();
            EXPECT_EQ(headOf(storedVideo(sheet)), c.stored ? headOf(path) : before);
        }
        SCOPED_TRACE("a store the theme refuses");
        const std::string stored = storedVideo(sheet);
        ASSERT_FALSE(stored.empty());
        std::filesystem::remove(std::filesystem::u8path(stored));
        std::filesystem::create_directory(std::filesystem::u8path(stored));
        reopenTheme();
        const std::string good = videoFile("good.mp4", VideoAtEveryLimit());
        EXPECT_EQ(uploadVideo(sheet, good, 1), textsOf({L"kWarn_upload_correct_unlock_video_nine_false"}));
        reopenTheme();
        EXPECT_EQ(headOf(storedVideo(sheet)), "");
    }
    // The picture that stands for the video on the open theme: another size refused, the screen's
    // size kept as the side file and shown, the cell after a reload by what the side file holds,
    // and a side file that cannot be written warned about with nothing changed.
    void expectPictureUploads(const VideoUploadSheet& sheet) {
        namespace fs = std::filesystem;
        const bool nine = g_currentTheme->getVersion() == kVersionVexo91;
        const std::wstring versionTemplate = programPath(nine ? "default9.1/wallpaper/unlock_wallpaper_1.jpg"
                                                              : "default8.0/wallpaper/unlock_wallpaper_1.jpg");
        const fs::path side = fs::u8path(sideFile(sheet));
        fs::remove_all(side);
        broadcast(kNotifyReloadDataMsg);
        EXPECT_EQ(cellPicture(), versionTemplate) << "no side file";
        const std::wstring shownBefore = _page->preview()->backgroundPicture();

        // The same size on every version: the picture stands for a 1080 x 1920 video.
        const std::string tall = jpeg("tall.jpg", 1080, 2160);
        EXPECT_EQ(choosePicture(tall, 1), textsOf({sheet.pictureSizeKey}));
        EXPECT_FALSE(fs::exists(side));
        EXPECT_EQ(cellPicture(), versionTemplate);
        EXPECT_EQ(_page->preview()->backgroundPicture(), shownBefore);

        // A file without a whole picture is refused for what it holds, not for its size (an empty
        // one was said to be of the wrong size, one cut short in its data was kept).
        const std::pair<std::string, const wchar_t*> broken[] = {
            {designerFile("cut.jpg", damagedPicture(Damage::JpegCutWithEndMarker, 1080, 1920)), L"kWarn_upload_damaged_pic"},
            {designerFile("empty.jpg", ""), L"kWarn_upload_empty_cause"},
        };
        for (const auto& [file, cause] : broken) {
            EXPECT_EQ(choosePicture(file, 1),
                      std::vector<std::wstring>{FileRefusalText(sys::utf8ToWide(file), GetLanguageText(cause))})
                << file;
            EXPECT_FALSE(fs::exists(side)) << file;
            EXPECT_EQ(cellPicture(), versionTemplate) << file;
        }

        const std::string picture = jpeg("picture.jpg", 1080, 1920);
        EXPECT_TRUE(choosePicture(picture, 0).empty());
        EXPECT_EQ(bytesOf(side.string()), bytesOf(picture));
        EXPECT_EQ(cellPicture(), sys::utf8ToWide(picture));
        EXPECT_EQ(_page->preview()->backgroundPicture(), sys::utf8ToWide(picture));

        reopenTheme();
        EXPECT_EQ(cellPicture(), sys::utf8ToWide(side.string())) << "the side file after opening the theme again";

        // A side file of another size stands for no picture of any version's screen.
        std::ofstream(side, std::ios::binary | std::ios::trunc) << wholeJpeg(1080, 2160);
        // Rewritten outside the program: a reload sees it once the picture cache looks at the file again.
        backend->clock().advance(zth::gdiplus::PictureCache::kRecheckMs);
        broadcast(kNotifyReloadDataMsg);
        EXPECT_EQ(cellPicture(), programPath("default8.0/wallpaper/unlock_wallpaper_1.jpg"));

        // Fixed: a side file that could not be written was shown as if it had been.
        fs::remove(side);
        fs::create_directory(side);
        broadcast(kNotifyReloadDataMsg);
        const std::wstring cellBefore = cellPicture();
        const std::wstring previewBefore = _page->preview()->backgroundPicture();
        EXPECT_EQ(choosePicture(jpeg("other.jpg", 1080, 1920), 1), textsOf({L"kWarn_upload_systemui_pic"}));
        EXPECT_EQ(cellPicture(), cellBefore);
        EXPECT_EQ(_page->preview()->backgroundPicture(), previewBefore);
        fs::remove_all(side);
    }

    // The sheet's layout holds every control the page looks up and every control the key map lists
    // for the page's keys, and each key and warning of the page has a text in both languages.
    void expectSheetSkin(const VideoUploadSheet& sheet) {
        std::set<std::wstring> names;
        std::string error;
        ASSERT_TRUE(layoutControlNames(programFolder() + "skin/ZRThemeDesign/" + sys::wideToUtf8(sheet.layoutFile),
                                       &names, &error))
            << error;
        std::vector<const wchar_t*> keys = sheet.labelKeys;
        keys.push_back(sheet.uploadKey);
        std::vector<std::wstring> wanted{sheet.uploadButton, sheet.gridContainer};
        for (const wchar_t* name : {sheet.previewContainer, sheet.previewLabel})
            if (name != nullptr)
                wanted.push_back(name);
        for (const wchar_t* key : keys) {
            EXPECT_FALSE(GetKeyMapFirst(key).empty()) << sys::wideToUtf8(key);
            wanted.push_back(GetKeyMapFirst(key));
        }
        for (const std::wstring& name : wanted)
            EXPECT_EQ(names.count(name), 1u) << sys::wideToUtf8(name);
        for (const wchar_t* key : {sheet.uploadKeyStored, sheet.pictureSizeKey, L"kTransformation_lock_picture_format",
                                   L"kUnlock_video_file_Size", L"kWarn_upload_correct_unlock_video_nine_false"})
            if (key != nullptr)
                keys.push_back(key);
        for (const VideoUploadCase& c : VideoUploadCases())
            keys.push_back(c.warning);
        for (int language : {0, 1}) {
            useLanguage(language);
            for (const wchar_t* key : keys)
                EXPECT_FALSE(GetLanguageText(key).empty()) << sys::wideToUtf8(key) << " in language " << language;
        }
    }

    static std::vector<std::wstring> textsOf(std::initializer_list<const wchar_t*> keys) {
        std::vector<std::wstring> texts;
        for (const wchar_t* key : keys)
            texts.push_back(GetLanguageText(key));
        return texts;
    }
    std::wstring programPath(const char* relative) { return sys::utf8ToWide(programFolder() + relative); }

    CVideoUploadPage* _page = nullptr;

private:
    TempDir _files;
};

}  // namespace zth::test
