// The icon text page: the label colour, label shadow and icon tint, written to {"launcher","text"}
// and shown on the system icons preview, on the other apps' icons preview and in the system icons
// sub-page's state.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "editkit/canvas/drawItem.h"
#include "iconsPageFixture.h"
#include "model/theme/themeResource.h"
#include "modules/global_icons/iconNameTables.h"
#include "platform/win/dialogs.h"
#include "platform/win/messages.h"
#include "platform/win/standardControls.h"
#include "platform/win/window.h"
#include "ui/colorHelpers.h"
#include "ui/colorPicker.h"

namespace zth::test {
namespace {

namespace fs = std::filesystem;

const NodePath kLauncherText{"launcher", "text"};

class IconTextPageTest : public IconsPageTest {
protected:
    // The page on the text tab of a theme of the version, a probe item on each preview.
    void showTextTab(int version, bool otherPreview = true) {
        hostPage(0, SIZE{1280, 1024}, otherPreview);
        openTheme(version);
        choose(L"ResEditIconSystemTextBtn");
        for (CDrawPreview* canvas : {preview(), other})
            if (canvas != nullptr)
                canvas->addFixedPicture("probe", RECT{0, 0, 100, 100}, L"");
    }
    // A data reload; the other apps' preview draws its icons anew, so it gets a fresh probe.
    void reloadData() {
        broadcast(kNotifyReloadDataMsg);
        if (other != nullptr && other->findItem("probe") == nullptr)
            other->addFixedPicture("probe", RECT{0, 0, 100, 100}, L"");
    }
    // The probe, or once a reload has drawn the first screen anew (and so removed the probe), the
    // first icon of that screen.
    CDrawItem* probeOn(CDrawPreview* canvas) {
        if (canvas == nullptr)
            return nullptr;
        if (CDrawItem* probe = canvas->findItem("probe"))
            return probe;
        for (int version : {kVersionVexo91, kVersionVexo80})
            for (const char* icon : StaticPreviewIcons(version, 0))
                if (CDrawItem* item = canvas->findItem(icon))
                    return item;
        return nullptr;
    }

    // The swatch clicked and the colour dialog answered with the typed digits (null cancels); the
    // boxes shown meanwhile are read and closed.
    std::vector<std::wstring> pick(const wchar_t* swatch, const wchar_t* typed, int boxes = 0) {
        backend->expectModal([&](HWND dialog) {
            if (typed == nullptr) {
                backend->click(win::GetDlgItem(dialog, win::IDCANCEL), 3, 3);
                return;
            }
            HWND field = win::GetDlgItem(dialog, kColorPickerHexFieldId);
            backend->click(field, 2, 2);
            win::SendMessageW(field, win::EM_SETSEL, 0, -1);
            backend->typeText(field, typed);
            backend->click(win::GetDlgItem(dialog, win::IDOK), 3, 3);
        });
        std::vector<std::wstring> shown;
        for (int i = 0; i < boxes; ++i)
            backend->expectModal([this, &shown](HWND box) {
                ShownMessageBox read;
                EXPECT_TRUE(readMessageBox(box, read));
                shown.push_back(read.text);
                pressMessageBoxOk(*backend, box);
            });
        clickNamed(swatch);
        EXPECT_EQ(backend->pendingModalActions(), 0u);
        return shown;
    }
    static std::string stored(const char* resource) { return g_currentTheme->getValue(kLauncherText, resource); }
    static void store(const char* resource, const char* value) {
        ASSERT_EQ(g_currentTheme->setValue(kLauncherText, resource, value), 0) << value;
    }
    CCheckBoxUI* shadowBox() { return static_cast<CCheckBoxUI*>(named(L"ResEditIconSystemTextEditShadow")); }
};

TEST_F(IconTextPageTest, LabelColourReachesBothPreviewsAndTheTheme) {
    showTextTab(kVersionVexo91);
    pick(L"ResEditIconSystemTextOptionColor", L"80123456");
    EXPECT_EQ(stored("workspace_app_text_color"), "#80123456");
    EXPECT_EQ(probeOn(preview())->getTextColor(), 0x80123456u);
    EXPECT_EQ(probeOn(other)->getTextColor(), 0x80123456u);
    EXPECT_EQ(named(L"ResEditIconSystemTextOptionColor")->GetBkColor(), 0xFF000000u | FlattenColorOnWhite(0x80123456));
}

TEST_F(IconTextPageTest, WithoutTheOtherPreviewOnlyTheSystemPreviewChanges) {
    showTextTab(kVersionVexo91, false);
    pick(L"ResEditIconSystemTextOptionColor", L"ff00ff00");
    EXPECT_EQ(probeOn(preview())->getTextColor(), 0xFF00FF00u);
    EXPECT_EQ(stored("workspace_app_text_color"), "#ff00ff00");
}

TEST_F(IconTextPageTest, CancelledPickWritesNothing) {
    showTextTab(kVersionVexo91);
    const std::string before = stored("icon_shadow");
    pick(L"ResEditIconSystemTextOptionShadowColor", nullptr);
    EXPECT_EQ(stored("icon_shadow"), before);
}

TEST_F(IconTextPageTest, IconShadowAlphaSwitchesTheTintOnBothPreviews) {
    showTextTab(kVersionVexo91);
    struct Case {
        const wchar_t* typed;
        const char* text;
        bool tint;
    };
    const Case cases[] = {{L"ff336699", "#ff336699", true}, {L"00336699", "#00336699", false}};
    for (const Case& c : cases) {
        pick(L"ResEditIconSystemTextOptionShadowColor", c.typed);
        EXPECT_EQ(stored("icon_shadow"), c.text);
        EXPECT_EQ(probeOn(preview())->isTintEnabled(), c.tint) << c.text;
        EXPECT_EQ(probeOn(other)->isTintEnabled(), c.tint) << c.text;
        EXPECT_EQ(systemIcons()->iconTintEnabled, c.tint) << c.text;
        std::string text = c.text;
        EXPECT_EQ(systemIcons()->iconTintColor, TextToColor(text)) << c.text;
    }
}

TEST_F(IconTextPageTest, StoredValuesReadBack) {
    struct Case {
        const char* shadow;
        const char* tint;
        bool shadowOn;
        bool tintOn;
    };
    const Case cases[] = {
        {"true", "#ff00ff00", true, true},
        // The comparison is exact: capitals read as off.
        {"TRUE", "#00000000", false, false},
        // Six digits are an opaque colour, though they start "#00".
        {"false", "#00ff00", false, true},
    };
    showTextTab(kVersionVexo91);
    for (const Case& c : cases) {
        store("workspace_app_text_shadow", c.shadow);
        store("icon_shadow", c.tint);
        broadcast(kNotifyReloadDataMsg);
        EXPECT_EQ(shadowBox()->GetCheck(), c.shadowOn) << c.shadow;
        EXPECT_EQ(probeOn(preview())->isShadowEnabled(), c.shadowOn) << c.shadow;
        EXPECT_EQ(probeOn(preview())->isTintEnabled(), c.tintOn) << c.tint;
    }
}

TEST_F(IconTextPageTest, ClickOnTheSelectedShadowBoxWritesFalse) {
    showTextTab(kVersionVexo91);
    store("workspace_app_text_shadow", "true");
    store("workspace_app_text_shadowColor", "#ff102030");
    reloadData();
    ASSERT_TRUE(shadowBox()->GetCheck());
    EXPECT_TRUE(systemIcons()->textShadowEnabled);
    choose(L"ResEditIconSystemTextEditShadow");
    EXPECT_EQ(stored("workspace_app_text_shadow"), "false");
    EXPECT_FALSE(shadowBox()->GetCheck());
    EXPECT_FALSE(systemIcons()->textShadowEnabled);
    EXPECT_FALSE(probeOn(preview())->isShadowEnabled());
    EXPECT_FALSE(probeOn(other)->isShadowEnabled());
    choose(L"ResEditIconSystemTextEditShadow");
    EXPECT_EQ(stored("workspace_app_text_shadow"), "true");
    EXPECT_TRUE(probeOn(other)->isShadowEnabled());
    EXPECT_EQ(systemIcons()->textShadowColor, 0xFF102030u);
}

TEST_F(IconTextPageTest, Vexo80HidesTheShadowRow) {
    struct Case {
        int version;
        bool shown;
        int height;
    };
    // The tint's swatch has a row of its own below the shadow switch (beside the error panel on a
    // 1280-wide screen it lay out of reach at the switch's right): the panel is 50 higher with them.
    const Case cases[] = {{kVersionVexo80, false, 105}, {kVersionVexo91, true, 205}, {kVersionVexo50, true, 205}};
    hostPage();
    for (const Case& c : cases) {
        openTheme(c.version);
        choose(L"ResEditIconSystemTextBtn");
        for (const wchar_t* name : {L"ResEditIconSystemText_ShadowItem_Title", L"ResEditIconSystemText_ShadowItem_Btn",
                                    L"ResEditIconSystemText_IconShadow"})
            EXPECT_EQ(named(name)->IsVisible(), c.shown) << c.version;
        EXPECT_EQ(named(L"Ver_icon_text")->GetMaxHeight(), c.height) << c.version;
    }
}

// The theme cannot write the launcher's colour file: the picked colour and the switch are refused
// with a warning, and the previews, the swatch and the box keep the stored state.
TEST_F(IconTextPageTest, RefusedWriteChangesNothingShown) {
    showTextTab(kVersionVexo91);
    store("workspace_app_text_shadow", "true");
    reloadData();
    const DWORD swatch = named(L"ResEditIconSystemTextOptionColor")->GetBkColor();
    const zth::gdiplus::ARGB colour = probeOn(preview())->getTextColor();
    const zth::gdiplus::ARGB otherColour = probeOn(other)->getTextColor();
    const fs::path file = programFolder() + "res/t/com.quelta.android.launcher/theme.xml";
    ASSERT_TRUE(fs::is_regular_file(file));
    fs::remove(file);
    fs::create_directories(file / "in the way");
    const std::wstring warning = GetLanguageText(L"kWarn_icon_text_not_saved");
    EXPECT_EQ(pick(L"ResEditIconSystemTextOptionColor", L"ff00ff00", 1), std::vector<std::wstring>{warning});
    EXPECT_EQ(probeOn(preview())->getTextColor(), colour);
    EXPECT_EQ(probeOn(other)->getTextColor(), otherColour);
    EXPECT_EQ(named(L"ResEditIconSystemTextOptionColor")->GetBkColor(), swatch);
    backend->expectModal([this](HWND box) { pressMessageBoxOk(*backend, box); });
    choose(L"ResEditIconSystemTextEditShadow");
    EXPECT_EQ(backend->pendingModalActions(), 0u);
    EXPECT_TRUE(shadowBox()->GetCheck());
    EXPECT_TRUE(probeOn(preview())->isShadowEnabled());
}

}  // namespace
}  // namespace zth::test
