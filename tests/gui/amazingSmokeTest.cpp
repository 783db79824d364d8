// A designer's session on the amazing lock screen from end to end, with real pointer and keys: a
// new theme, the amazing style switched on, a pendant added from a picture chosen on the desktop's
// chooser, named, given the zoom kind and placed on the edit page, then made the picture that opens
// the camera with a click, the theme saved and exported (screenshots amazing-*.png of each step).
// The package's lock-screen layout holds the pendant and the click unlocker over it.
#include <X11/keysym.h>
#include <gtest/gtest.h>
#include <gtk/gtk.h>
#include <tinyxml2.h>

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "editkit/canvas/drawPendant.h"
#include "editkit/canvas/drawPreview.h"
#include "editkit/pictures/pictureItemInfo.h"
#include "editkit/pictures/zResPicturePage.h"
#include "lockscreen/host/resEditUnlockPage.h"
#include "lockscreen/pendants/amazingLayoutAccess.h"
#include "lockscreen/pendants/pendantAddCells.h"
#include "lockscreen/pendants/pendantKindChoice.h"
#include "lockscreen/pendants/resEditChangeUnlockPendantAdd.h"
#include "lockscreen/pendants/resEditChangeUnlockPendantEdit.h"
#include "model/theme/themeResource.h"
#include "platform/duilib/containerUI.h"
#include "platform/duilib/optionUI.h"
#include "platform/duilib/paintManagerUI.h"
#include "platform/duilib/tabLayoutUI.h"
#include "platform/win/window.h"
#include "tests/gui/designerSession.h"
#include "tests/gui/screenPictures.h"
#include "tests/gui/xInput.h"
#include "tests/support/pictureCells.h"
#include "tests/support/runCommand.h"
#include "tests/support/tempDir.h"

namespace zth::win::test {
namespace {

// The pendant's picture and where the designer puts it.
constexpr int kPictureSide = 160;
constexpr int kPendantX = 100;
constexpr int kPendantY = 600;
constexpr int kZoomKind = 1;
// The row of the camera among the click action's targets.
constexpr int kCameraRow = 2;

// A picture of two colours, as a designer's file.
void writePicture(const std::string& path) {
    GdkPixbuf* picture = gdk_pixbuf_new(GDK_COLORSPACE_RGB, TRUE, 8, kPictureSide, kPictureSide);
    gdk_pixbuf_fill(picture, 0xE0A020FF);
    GdkPixbuf* half = gdk_pixbuf_new_subpixbuf(picture, 0, 0, kPictureSide / 2, kPictureSide);
    gdk_pixbuf_fill(half, 0x2040C0FF);
    g_object_unref(half);
    ASSERT_TRUE(gdk_pixbuf_save(picture, path.c_str(), "png", nullptr, nullptr));
    g_object_unref(picture);
}

// The first element of the tag below `parent`, at any depth, that `match` accepts; null for none.
const tinyxml2::XMLElement* findElement(const tinyxml2::XMLElement* parent, const char* tag,
                                        const std::function<bool(const tinyxml2::XMLElement&)>& match) {
    for (const tinyxml2::XMLElement* child = parent->FirstChildElement(); child != nullptr;
         child = child->NextSiblingElement()) {
        if (std::string_view(child->Name()) == tag && match(*child))
            return child;
        if (const tinyxml2::XMLElement* found = findElement(child, tag, match))
            return found;
    }
    return nullptr;
}

class AmazingSessionTest : public EndToEndSmokeTest {
protected:
    // The lock-screen module page, which holds the amazing page and the pendant pages.
    CResEditUnlockPage* unlockPage() const {
        for (duilib::CControlUI* control = named(L"ResEditUnlockModule"); control != nullptr;
             control = control->GetParent())
            if (auto* page = dynamic_cast<CResEditUnlockPage*>(control))
                return page;
        return nullptr;
    }
    CResEditChangeUnlockPendantAdd* addPage() const { return unlockPage()->pendantAddPage(); }
    CResEditChangeUnlockPendantEdit* editPage() const { return unlockPage()->pendantEditPage(); }

    HWND messageBox() const { return shown(L"ZMessageBoxDlg"); }
    // The message box once the desktop shows it in place, for a click.
    HWND placedBox() const { return inPlace(L"ZMessageBoxDlg"); }
    // Closes the message box with its OK button.
    void confirmBox() {
        const HWND box = placedBox();
        clickOn(box, managerOf(box).FindControl(L"CButtonUI_OK"));
    }

    // The point of the canvas's window that shows the design point.
    static POINT onCanvas(const CDrawPreview& canvas, int x, int y) {
        const RECT& view = canvas.GetPos();
        const RECT design = canvas.designRect();
        return {view.left + x * (view.right - view.left) / (design.right - design.left),
                view.top + y * (view.bottom - view.top) / (design.bottom - design.top)};
    }

    // Types the number into the edit page's position field and applies it with Enter.
    void typePosition(const char* what, const wchar_t* field, const char* keys, const wchar_t* text,
                      std::function<bool()> applied) {
        typeInto(
            what, [this] { return main; }, [this, field] { return named(field); }, keys, text);
        step(
            what, [] { return true; }, nullptr, [] { xKey(XK_Return); });
        step(what, std::move(applied), nullptr, [] {});
    }

    RECT pendantBounds() const {
        CDrawPendant* item = editPage()->previewItem();
        return item != nullptr ? item->getBounds() : RECT{-1, -1, -1, -1};
    }
};

TEST_F(AmazingSessionTest, ADesignerAddsAZoomingPendantThatOpensTheCamera_SavesAndExports) {
    shotPrefix = "amazing";
    ASSERT_NO_FATAL_FAILURE(startProgram());
    const zth::test::TempDir files;
    const std::string picture = files.path() + "sun.png";
    ASSERT_NO_FATAL_FAILURE(writePicture(picture));
    const zth::test::TempDir exportFolder;
    const std::string exported = exportFolder.path() + "ocean.zth";

    newThemeSteps(clickNamed(L"ResEditUnlockBtn"));
    amazingStyleSteps(clickNamed(L"ResEditUnlockChangePendantPic_AddBTN"));

    // The add page: a picture file, a name, the zoom kind.
    step(
        "the pendant add page",
        [&] {
            return shownTab(L"ResEditUnlockModule") == UnlockPageTabs::kPendantAddTab &&
                   addPage()->card() != nullptr;
        },
        "pendant-add", [&] { xMoveTo(screenOf(main, centre(addPage()->card()->GetPos()))); });
    step(
        "the card's picture buttons", [&] { return showing(L"ResEditUnlockChangePendantAddItemPicBtn"); }, nullptr,
        clickNamed(L"ResEditUnlockChangePendantAddItemPicBtn"));
    // The chooser reads its folder in the background: the file is chosen again until it shows.
    step(
        "the picture chosen in the chooser",
        [&] {
            GtkWidget* chooser = openGtkDialog();
            if (chooser == nullptr)
                return false;
            gchar* chosen = gtk_file_chooser_get_filename(GTK_FILE_CHOOSER(chooser));
            const bool there = chosen != nullptr && picture == chosen;
            g_free(chosen);
            if (!there)
                gtk_file_chooser_select_filename(GTK_FILE_CHOOSER(chooser), picture.c_str());
            return there;
        },
        "picture-chooser", [] { gtk_dialog_response(GTK_DIALOG(openGtkDialog()), GTK_RESPONSE_ACCEPT); });
    step(
        "the picture on the card",
        [&] {
            // And the chooser gone from under the pointer: the desktop may still show it a moment.
            duilib::CControlUI* name = named(L"ResEditUnlockChangePendantAddItemNameBtn");
            return openGtkDialog() == nullptr && addPage()->pictureSource() == 1 && name != nullptr &&
                   pointerRestsOn(GTK_WIDGET(backend->gtkWindow(main)), screenOf(main, centre(name->GetPos())));
        },
        nullptr, clickNamed(L"ResEditUnlockChangePendantAddItemNameBtn"));
    step(
        "the name field",
        [&] {
            return showing(L"ResEditUnlockChangePendantAddItemNameEdt") &&
                   manager->GetFocus() == named(L"ResEditUnlockChangePendantAddItemNameEdt");
        },
        nullptr,
        [] {
            // The field holds the picture's name.
            xKey(XK_a, false, true);
            xType("moon");
        });
    step(
        "the typed name",
        [&] { return named(L"ResEditUnlockChangePendantAddItemNameEdt")->GetText().str() == L"moon"; }, nullptr,
        [&] { clickOn(main, addPage()->kindCell(kZoomKind)); });
    step(
        "the name and the zoom kind",
        [&] {
            return addPage()->pendantName() == L"moon" && addPage()->kindState(kZoomKind) == KindCellState::Checked;
        },
        "pendant-named", clickNamed(L"ResEditUnlockChangePendantAddNextBtn"));

    // The edit page: the pendant placed by its position fields and saved.
    step(
        "the pendant edit page",
        [&] {
            return shownTab(L"ResEditUnlockModule") == UnlockPageTabs::kPendantEditTab &&
                   editPage()->previewItem() != nullptr && editPage()->canvas()->GetPos().right > 0;
        },
        "pendant-edit",
        [&] {
            const RECT bounds = pendantBounds();
            const POINT middle =
                onCanvas(*editPage()->canvas(), (bounds.left + bounds.right) / 2, (bounds.top + bounds.bottom) / 2);
            xClick(screenOf(main, middle));
        });
    // The position panel is open.
    step(
        "the pendant selected", [&] { return editPage()->selectedItem() != nullptr; }, nullptr, [] {});
    typePosition("x", L"Pendantpositionx", "100", L"100", [&] { return pendantBounds().left == kPendantX; });
    typePosition("y", L"Pendantpositiony", "600", L"600", [&] { return pendantBounds().top == kPendantY; });
    step(
        "the placed pendant", [] { return true; }, "pendant-placed",
        clickNamed(L"ResEditUnlockChangePendantEditOKBtn"));
    step(
        "the saved pendant", [&] { return placedBox() != nullptr; }, "pendant-saved", [&] { confirmBox(); });

    // The click action: the camera opens with a tap on the pendant.
    step(
        "the amazing page again",
        [&] {
            return messageBox() == nullptr && shownTab(L"ResEditUnlockModule") == UnlockPageTabs::kAmazingTab &&
                   AmazingLayoutAccess().pendantCount() == 1;
        },
        nullptr, clickNamed(L"ResEditUnlockChangeActionBtn"));
    step(
        "the action chooser", [&] { return showing(L"ResEditUnlockAction_ClickBtn"); }, "actions",
        clickNamed(L"ResEditUnlockAction_ClickBtn"));
    const std::wstring cameraBox = L"listcheck_UnlockToApp_" + std::to_wstring(kCameraRow);
    const std::wstring cameraPicture = L"PicSampleLeftUnlockToApp_" + std::to_wstring(kCameraRow);
    step(
        "the click action", [&] { return showing(cameraBox.c_str()); }, nullptr, clickNamed(cameraBox.c_str()));
    step(
        "the camera checked",
        [&] {
            auto* box = dynamic_cast<duilib::CCheckBoxUI*>(named(cameraBox.c_str()));
            return box != nullptr && box->GetCheck();
        },
        "click-action", clickNamed(cameraPicture.c_str()));
    HWND picker = nullptr;
    // The pendant's entry in the picker's grid; -1 while it is not there.
    const auto pickerGrid = [&] {
        auto* root = static_cast<duilib::CContainerUI*>(managerOf(picker).GetRoot());
        return static_cast<ZResPicturePage*>(static_cast<duilib::CContainerUI*>(root->GetItemAt(1))->GetItemAt(0));
    };
    const auto moonEntry = [&] {
        const std::vector<PictureItemInfo>& entries = pickerGrid()->items();
        for (std::size_t i = 0; i < entries.size(); ++i)
            if (entries[i].displayName == L"moon")
                return static_cast<int>(i);
        return -1;
    };
    step(
        "the pendant picker",
        [&] {
            picker = inPlace(L"CResPendantDlg");
            return picker != nullptr && moonEntry() >= 0 &&
                   zth::test::PictureCellAt(pickerGrid(), moonEntry()) != nullptr;
        },
        nullptr, [&] { clickOn(picker, zth::test::PictureCellAt(pickerGrid(), moonEntry())->labelControl()); });
    step(
        "the pendant picked", [&] { return pickerGrid()->items()[moonEntry()].ticked; }, "pendant-picked",
        [&] { clickOn(picker, managerOf(picker).FindControl(L"ResPendantDlgOKBtn")); });
    step(
        "the camera's pendant",
        [&] { return !IsWindow(picker) && !AmazingLayoutAccess().clickUnlockerFor("camera").empty(); },
        "camera-pendant", clickNamed(L"ResUnlockChange_ClickToApply_OK_Btn"));
    step(
        "the action chooser again", [&] { return showing(L"ResEditUnlockAction_ClickBtn"); }, nullptr,
        clickNamed(L"ResMenuSaveBtn"));
    step(
        "the saved theme", [&] { return placedBox() != nullptr; }, "saved", [&] { confirmBox(); });
    step(
        "the editing side after the save", [&] { return messageBox() == nullptr; }, nullptr,
        clickNamed(L"ResOutputBtn"));
    exportAndCloseSteps(exportFolder.path());
    playSteps();

    // The package's lock-screen layout: the pendant where it was placed, zooming, and the click
    // unlocker that opens the camera over it; its picture among the lock screen's pictures.
    ASSERT_TRUE(std::filesystem::is_regular_file(exported)) << exported;
    const std::string text = zth::test::commandOutput({"unzip", "-p", exported, "unlock/layout-hdpi/layout1.xml"});
    tinyxml2::XMLDocument layout;
    ASSERT_EQ(layout.Parse(text.c_str()), tinyxml2::XML_SUCCESS) << text;
    const tinyxml2::XMLElement* pendant = findElement(
        layout.RootElement(), "image", [](const tinyxml2::XMLElement& e) { return e.Attribute("name", "moon"); });
    ASSERT_NE(pendant, nullptr) << text;
    // A new pendant is hidden until an option claims it: the click action shows it.
    ASSERT_NE(pendant->Attribute("visible"), nullptr);
    EXPECT_STRNE(pendant->Attribute("visible"), "false");
    const tinyxml2::XMLElement* end = findElement(layout.RootElement(), "EndPoint", [](const tinyxml2::XMLElement& e) {
        const tinyxml2::XMLElement* intent = e.FirstChildElement("Intent");
        return intent != nullptr && intent->Attribute("type", "camera");
    });
    ASSERT_NE(end, nullptr) << text;
    EXPECT_STREQ(end->Parent()->ToElement()->Name(), "unlocker");
    const std::pair<const char*, int> rectangle[] = {
        {"x", kPendantX}, {"y", kPendantY}, {"w", kPictureSide}, {"h", kPictureSide}};
    for (const auto& [name, value] : rectangle) {
        EXPECT_STREQ(pendant->Attribute(name), std::to_string(value).c_str()) << "the pendant's " << name;
        EXPECT_STREQ(end->Attribute(name), std::to_string(value).c_str()) << "the camera's " << name;
    }
    const tinyxml2::XMLElement* set = pendant->FirstChildElement("animationset");
    const tinyxml2::XMLElement* animation = set != nullptr ? set->FirstChildElement("animation") : nullptr;
    ASSERT_NE(animation, nullptr) << text;
    EXPECT_STREQ(animation->Attribute("type"), "scale");
    ASSERT_NE(pendant->Attribute("src"), nullptr);
    const std::string listing = zth::test::commandOutput({"unzip", "-l", exported});
    EXPECT_NE(listing.find(std::string(" unlock/drawable-hdpi/") + pendant->Attribute("src") + "\n"), std::string::npos)
        << listing;
}

}  // namespace
}  // namespace zth::win::test
