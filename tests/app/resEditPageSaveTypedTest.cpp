// The editing page's Save while the pendant edit page shows effect values typed but not yet saved
// by its own save: the real editing side with its lock-screen module, the layout file read back.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "app/resEditPage.h"
#include "app/shellPages.h"
#include "editkit/canvas/drawPendant.h"
#include "lockscreen/host/resEditUnlockPage.h"
#include "lockscreen/pendants/amazingLayoutAccess.h"
#include "lockscreen/pendants/pendantEffectPage.h"
#include "lockscreen/pendants/resEditChangeUnlockPendantEdit.h"
#include "lockscreen/pendants/unlockPendantSet.h"
#include "lockscreen/shared/lockScreenFixture.h"
#include "lockscreen/shared/unlockPageTabs.h"
#include "model/amazingFixtures.h"
#include "platform/duilib/paintManagerUI.h"
#include "platform/duilib/tabLayoutUI.h"
#include "platform/sys/utf.h"
#include "support/messageBoxScript.h"
#include "support/pictureFixtures.h"
#include "ui/languageTables.h"
#include "ui/notifyTypes.h"
#include "ui/shellState.h"

namespace zth::test {
namespace {

// A stored pendant turned from 0 to 180 degrees about its centre.
const std::string kSpin = R"(<image name="spin" src="spin.png" x="100" y="100" w="100" h="100">)"
                          R"(<animationset interval="-1" delay="0"><animation type="rotate" fromDegrees="0" )"
                          R"(toDegrees="180" pivotX="50" pivotY="50" duration="1000" interpolator="linear"/>)"
                          R"(</animationset></image>)"
                          "\n";

class EditSaveTypedTest : public LockScreenTest {
protected:
    void SetUp() override {
        LockScreenTest::SetUp();
        InstallShellPages();
    }
    void TearDown() override {
        // The save flag pressSave sets is the shell's, back as the program starts.
        g_unlockWallpapersBalanced = false;
        LockScreenTest::TearDown();
    }

    // The theme with the layout and the editing side around it.
    void openSide(int version, bool small, const std::string& body) {
        ASSERT_NE(openTemplateTheme(version, small), nullptr);
        writeProgramFile(kLayoutFile, layoutXml(body));
        auto spin = makeBitmap(100, 100, [](int x, int) { return x < 50 ? 0xFFFF0000u : 0xFF0000FFu; });
        writeProgramFile("res/t/unlock/drawable-hdpi/spin.png", encodedBytes(*spin, L"image/png"));
        delete g_currentTheme;
        g_currentTheme = ThemeResource::open("t", true, "").release();
        ASSERT_NE(g_currentTheme, nullptr);
        backend->setFullScreenClientSize(SIZE{1920, 1000});
        ASSERT_NE(PageTest::openLayout(L"<resEditPage name=\"page\" />", 1280, 760), nullptr);
        g_mainWindowHandle = hwnd;
        unlock = dynamic_cast<CResEditUnlockPage*>(pm().FindControl(L"ResEditUnlockPage"));
        ASSERT_NE(unlock, nullptr);
        edit = unlock->pendantEditPage();
        ASSERT_NE(edit, nullptr);
    }

    // The stored pendant 0 open on the pendant edit page as the pendant list opens it.
    void openPendant(int language) {
        useLanguage(language);
        unlock->tabs()->SelectItem(UnlockPageTabs::kPendantEditTab);
        unlock->pendantSet()->reload();
        ASSERT_FALSE(unlock->pendantSet()->items().empty());
        edit->openPendant(unlock->pendantSet()->items()[0], false);
        backend->pumpUntilIdle();
    }

    CControlUI* endAngle() {
        auto* page = dynamic_cast<CPendantEffectPage*>(edit->effectTabs()->GetItemAt(0));
        if (page == nullptr)
            return nullptr;
        return page->findControl(L"ResEditUnlockChangeRotateEndPosEdt_" + std::to_wstring(page->pageIndex()));
    }

    // Types the end angle and presses Enter in it, as the designer does before the editing page's Save.
    void typeEndAngle(const std::wstring& text) {
        CControlUI* field = endAngle();
        ASSERT_NE(field, nullptr);
        click(field);
        key(win::VK_END);
        for (std::size_t i = field->GetText().str().size(); i > 0; --i)
            key(win::VK_BACK);
        type(text);
        key(win::VK_RETURN);
        backend->pumpUntilIdle();
    }

    // Presses the editing page's Save; the texts of the boxes it shows, each closed with OK (and
    // saved as a picture of the name with its number, when a name is given).
    std::vector<std::wstring> pressSave(int boxes, const std::string& pictureName = {}) {
        std::vector<std::wstring> shown;
        for (int i = 0; i < boxes; ++i)
            backend->expectModal([this, &shown, i, pictureName](HWND box) {
                ShownMessageBox read;
                EXPECT_TRUE(readMessageBox(box, read));
                shown.push_back(read.text);
                if (!pictureName.empty())
                    savePicture(box, pictureName + "_" + std::to_string(i) + ".png");
                pressMessageBoxOk(*backend, box);
            });
        g_unlockWallpapersBalanced = true;
        CControlUI* save = pm().FindControl(L"ResMenuSaveBtn");
        EXPECT_NE(save, nullptr);
        if (save != nullptr)
            click(save);
        backend->pumpUntilIdle();
        EXPECT_EQ(backend->pendingModalActions(), 0u);
        backend->clearModalActions();
        return shown;
    }

    CResEditUnlockPage* unlock = nullptr;
    CResEditChangeUnlockPendantEdit* edit = nullptr;
};

// The value typed and entered on the pendant page goes into the file with the editing page's Save,
// which then says the theme is saved. (The Save used to call the theme saved with the file still
// holding the old angle.)
TEST_F(EditSaveTypedTest, ATypedAngleIsWrittenByTheEditingPagesSave) {
    openSide(kVersionVexo80, true, kSpin);
    for (const int language : {0, 1}) {
        SCOPED_TRACE(language);
        openPendant(language);
        const std::wstring typed = language == 0 ? L"999" : L"998";
        typeEndAngle(typed);
        EXPECT_EQ(pressSave(1), std::vector<std::wstring>{GetLanguageText(L"kWarn_save_theme_sucess")});
        EXPECT_NE(layoutText().find("toDegrees=\"" + sys::wideToUtf8(typed) + "\""), std::string::npos);
        EXPECT_EQ(endAngle()->GetText().str(), typed);
    }
}

// On a layout that refuses every write the typed angle is refused as the pendant page's own save
// refuses it, with its size, and the answer names the pendant as not saved; the page and the file
// agree on the angle the file holds. (The Save used to say the theme was saved.)
TEST_F(EditSaveTypedTest, ARefusedTypedAngleIsNamedAsNotSaved) {
    openSide(kVersionVexo80, false, kSpin + chainsPrintedPastTheReadBound());
    for (const int language : {0, 1}) {
        SCOPED_TRACE(language);
        openPendant(language);
        const std::string before = layoutText();
        typeEndAngle(L"180000");
        const std::vector<std::wstring> boxes =
            pressSave(2, std::string("save_refused_typed_angle_") + (language == 0 ? "zh" : "en"));
        ASSERT_EQ(boxes.size(), 2u);
        EXPECT_GT(firstNumberIn(boxes[0]), kMaxLayoutFileBytes) << "the refusal names the size";
        EXPECT_EQ(boxes[1].find(GetLanguageText(L"kWarn_save_theme_not_saved") + L"\n" +
                                GetLanguageText(L"kWarn_save_theme_pendant_not_saved")),
                  0u);
        EXPECT_EQ(layoutText(), before);
        ASSERT_NE(endAngle(), nullptr);
        EXPECT_EQ(endAngle()->GetText().str(), L"180");
    }
}

// A new pendant on its edit page goes into the layout only with its own save: the editing page's
// Save names it as not saved, and the file stays without it. (The Save used to call the theme
// saved.)
TEST_F(EditSaveTypedTest, ANewPendantNotYetSavedIsNamedAsNotSaved) {
    openSide(kVersionVexo80, false, kSpin);
    const std::string before = layoutText();
    auto bitmap = makeBitmap(100, 100, [](int, int) { return 0xFF00FF00u; });
    const std::string picture = writeProgramFile("designer/fresh.png", encodedBytes(*bitmap, L"image/png"));
    CDrawPendant effect(PendantEffect::Rotate, 0, 0, 100, 100);
    effect.setGeometry(0, 0, 100, 100);
    effect.setImagePath(sys::utf8ToWide(picture));
    effect.setAllTiming(1000, -1, 0, 0);
    unlock->tabs()->SelectItem(UnlockPageTabs::kPendantEditTab);
    edit->openNewPendant(L"fresh", {&effect});
    pm().SendNotify(edit, kAddResEditChangeUnlockPendantEdit, reinterpret_cast<WPARAM>(unlock), 0, true);
    backend->pumpUntilIdle();
    ASSERT_NE(edit->previewItem(), nullptr);
    for (const int language : {0, 1}) {
        SCOPED_TRACE(language);
        useLanguage(language);
        EXPECT_EQ(pressSave(1), std::vector<std::wstring>{GetLanguageText(L"kWarn_save_theme_not_saved") + L"\n" +
                                                          GetLanguageText(L"kWarn_save_theme_new_pendant_not_saved")});
    }
    EXPECT_EQ(layoutText(), before);
}

}  // namespace
}  // namespace zth::test
