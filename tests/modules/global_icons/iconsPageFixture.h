// What the icons module tests share: the real icons module page in the fixture's window, placed
// as the editing page places it (the module buttons, the capture button and the lock screen's
// video option around it), the main window's broadcasts and a screen capture with the box it ends
// with.
#pragma once

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

#include "editkit/canvas/drawPreview.h"
#include "modules/global_icons/resEditIconPage.h"
#include "modules/global_icons/resEditOtherIcon.h"
#include "modules/global_icons/resEditSystemIcon.h"
#include "model/theme/themeResource.h"
#include "platform/duilib/optionUI.h"
#include "platform/duilib/paintManagerUI.h"
#include "platform/sys/utf.h"
#include "support/messageBoxScript.h"
#include "support/pageFixture.h"
#include "support/pictureFixtures.h"
#include "ui/languageTables.h"
#include "ui/notifyTypes.h"
#include "ui/shellState.h"
#include "ui/zLayoutPage.h"

namespace zth::test {

// A stand-in for the editing page: its module buttons and capture button and the video option of
// the lock-screen side, over the icons module page, which it makes while "windowinit" is being
// delivered. The module buttons are as wide as the editing page's, which the language relabels
// with their texts by name ("Wallpaper" needs more than 40 pixels).
class IconsHost : public ZLayoutPage {
public:
    explicit IconsHost(CPaintManagerUI* manager) : ZLayoutPage(manager, kLayout) {}

    CResEditIconPage* page = nullptr;

protected:
    void initControls() override {
        page = new CResEditIconPage(paintManager());
        static_cast<CContainerUI*>(paintManager()->FindControl(L"testIconsModule"))->Add(page);
    }

private:
    static constexpr const wchar_t* kLayout =
        L"<VerticalLayout><HorizontalLayout height=\"24\">"
        L"<Option name=\"ResEditIconBtn\" width=\"96\" group=\"ResEditModule\" selected=\"true\" />"
        L"<Option name=\"ResEditWallpaperBtn\" width=\"96\" group=\"ResEditModule\" />"
        L"<Option name=\"UserItSelfUnlockVideo_Check\" width=\"40\" />"
        L"<Button name=\"ScreenCaptureBtn\" width=\"40\" visible=\"false\" />"
        L"</HorizontalLayout><VerticalLayout name=\"testIconsModule\" /></VerticalLayout>";
};

// Round icons of one colour each in place of the template's grey squares, so that a person sees
// where the icons stand on the grey template wallpaper.
inline void giveIconsColours(const std::string& folder) {
    const StringMap icons = g_currentTheme->getChildren({"icons", "system", "static"});
    const std::uint32_t colours[] = {0xFFE8453C, 0xFF3C8CE8, 0xFF34A853, 0xFFF9AB00, 0xFF9C27B0, 0xFF00ACC1};
    int next = 0;
    for (const auto& [name, path] : icons) {
        const std::uint32_t colour = colours[next++ % std::size(colours)];
        auto bitmap = makeBitmap(192, 192, [colour](int x, int y) {
            const int dx = x - 96;
            const int dy = y - 96;
            return dx * dx + dy * dy < 90 * 90 ? colour : 0u;
        });
        const std::string file = folder + name;
        std::ofstream(std::filesystem::u8path(file), std::ios::binary) << encodedBytes(*bitmap, L"image/png");
        g_currentTheme->setValue({"icons", "system", "static"}, name, file);
    }
}

class IconsPageTest : public PageTest {
protected:
    // The module page on a screen of that size, the texts of the language applied; `other` is the
    // other apps' icons preview when asked for.
    void hostPage(int language = 0, SIZE screen = {1280, 1024}, bool otherPreview = false) {
        backend->setFullScreenClientSize(screen);
        useLanguage(language);
        host = new IconsHost(&pm());
        openWith(host, 1180, 740);
        SetLanguagePaintManager(&pm());
        g_mainWindowHandle = hwnd;
        if (otherPreview)
            other = otherIcons() != nullptr ? otherIcons()->preview() : nullptr;
        showLanguage(language);
        backend->pumpUntilIdle();
    }

    // A theme of the version opened as the main window opens one, in the folder of that name.
    void openTheme(int version, bool chinese = true, const std::string& name = "t") {
        openTemplateTheme(version, false, chinese, name);
        broadcast(kNotifyReloadDataMsg);
    }
    void broadcast(const wchar_t* type) {
        pm().SendNotify(nullptr, type);
        backend->pumpUntilIdle();
    }
    void clickNamed(const wchar_t* name) {
        pm().SendNotify(named(name), DUI_MSGTYPE_CLICK);
        backend->pumpUntilIdle();
    }
    // The option clicked as a user clicks it: the click, then its new state.
    void choose(const wchar_t* name) {
        click(named(name));
        backend->pumpUntilIdle();
    }

    CControlUI* named(const wchar_t* name) {
        CControlUI* control = pm().FindControl(name);
        EXPECT_NE(control, nullptr) << sys::wideToUtf8(name);
        return control;
    }
    CResEditSystemIcon* systemIcons() {
        return dynamic_cast<CResEditSystemIcon*>(static_cast<CContainerUI*>(named(L"ResEditIconMoudle"))->GetItemAt(0));
    }
    CDrawPreview* preview() { return systemIcons() != nullptr ? systemIcons()->preview() : nullptr; }
    CResEditOtherIcon* otherIcons() {
        return dynamic_cast<CResEditOtherIcon*>(static_cast<CContainerUI*>(named(L"ResEditIconMoudle"))->GetItemAt(1));
    }

    // The editing page's capture notice; the texts of the boxes shown meanwhile.
    std::vector<std::wstring> capture(int boxes = 1) {
        std::vector<std::wstring> shown;
        for (int i = 0; i < boxes; ++i)
            backend->expectModal([this, &shown](HWND box) {
                ShownMessageBox read;
                EXPECT_TRUE(readMessageBox(box, read));
                shown.push_back(read.text);
                pressMessageBoxOk(*backend, box);
            });
        pm().SendNotify(named(L"ScreenCaptureBtn"), kNotifyScreenCaptureMsg);
        backend->pumpUntilIdle();
        EXPECT_EQ(backend->pendingModalActions(), 0u);
        return shown;
    }

    IconsHost* host = nullptr;
    CDrawPreview* other = nullptr;
};

}  // namespace zth::test
