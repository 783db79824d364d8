// What the wallpaper page tests share: the real wallpaper module page in the fixture's window, the
// main window's broadcasts, the picture page's controls, and uploads through the file dialog with
// the warnings they show.
#pragma once

#include <string>
#include <vector>

#include "editkit/canvas/drawPreview.h"
#include "modules/launcher_wallpaper_systemui/resEditWallpaperPage.h"
#include "platform/duilib/paintManagerUI.h"
#include "platform/sys/utf.h"
#include "support/messageBoxScript.h"
#include "support/pageFixture.h"
#include "support/pictureFixtures.h"
#include "support/tempDir.h"
#include "support/pictureHeaderBytes.h"
#include "ui/languageTables.h"
#include "ui/notifyTypes.h"

namespace zth::test {

class WallpaperPageTest : public PageTest {
protected:
    // The module page with its two tabs, the texts of the current language applied.
    CResEditWallpaperPage* hostPage() {
        auto* page = new CResEditWallpaperPage(&pm());
        openWith(page, 900, 680);
        SetLanguagePaintManager(&pm());
        backend->pumpUntilIdle();
        return page;
    }

    // The main window's broadcast without sender.
    void broadcast(const wchar_t* type) {
        pm().SendNotify(nullptr, type);
        backend->pumpUntilIdle();
    }
    // A theme of the version opened as the main window opens one.
    void openTheme(int version, const std::string& name = "t") {
        openTemplateTheme(version, false, true, name);
        broadcast(kNotifyReloadDataMsg);
    }

    CControlUI* named(const wchar_t* name) { return pm().FindControl(name); }
    CDrawPreview* preview() { return dynamic_cast<CDrawPreview*>(named(L"WallPaperDrawPreview")); }
    std::string background() { return preview() != nullptr ? sys::wideToUtf8(preview()->backgroundPicture()) : ""; }
    static std::string storedWallpaper() {
        return g_currentTheme != nullptr ? g_currentTheme->getValue({"wallpaper", "image"}, "home_wallpaper_0.jpg") : "";
    }

    // A file of the test's own folder.
    std::string file(const std::string& name, const std::string& bytes) { return _files.write(name, bytes); }
    std::string jpeg(const std::string& name, int width, int height, std::size_t bytes = 0) {
        return file(name, paddedTo(wholeJpeg(width, height), bytes));
    }

    // Every box that opens while `action` runs is read into `warnings` and closed with OK.
    template <class Action>
    std::vector<std::wstring> warningsOf(Action action, int boxes) {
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

    // The designer clicks the upload button and picks the file (none cancels).
    std::vector<std::wstring> upload(const std::string& path, int boxes) {
        return warningsOf(
            [&] {
                backend->answerOpenFile(path.empty() ? std::vector<std::wstring>{}
                                                     : std::vector<std::wstring>{sys::utf8ToWide(path)});
                click(named(L"ResEditWallpaperPictureUploadPicBtn"));
            },
            boxes);
    }

    static std::vector<std::wstring> textsOf(std::initializer_list<const wchar_t*> keys) {
        std::vector<std::wstring> texts;
        for (const wchar_t* key : keys)
            texts.push_back(GetLanguageText(key));
        return texts;
    }

private:
    TempDir _files;
};

}  // namespace zth::test
