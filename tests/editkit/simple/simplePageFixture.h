// The simple pages' base as the tests drive it: a small simple page of the tests' own over a
// VEXO9.1 theme and the fixture that shows it in a window beside the simple modules' button.
#pragma once

#include <cairo.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "editkit/simple/cDrawPictureCell.h"
#include "editkit/simple/colorAndPictureManagerPage.h"
#include "editkit/simple/colorAndPictureSetPage.h"
#include "platform/duilib/buttonUI.h"
#include "platform/duilib/optionUI.h"
#include "platform/duilib/tabLayoutUI.h"
#include "platform/sys/utf.h"
#include "platform/win/messages.h"
#include "support/messageBoxScript.h"
#include "support/pageFixture.h"
#include "ui/linesAndBoxes.h"
#include "ui/notifyTypes.h"
#include "ui/zFlowView.h"

namespace zth::test {
namespace simplepage {

namespace fs = std::filesystem;

using duilib::test::HostWindow;

inline std::wstring wide(const std::string& text) {
    return sys::utf8ToWide(text);
}

// A simple page of three (or more) previews, each a background, a status bar and one tinted layer
// "accent"; preview 0 carries a picture entry "pic_a.png" whose areas are its own "accent" layer
// and preview 1's hot-spot "slot"; "pic_b.png" highlights only preview 1.
class TestSimplePage : public CColorAndPictureManagerPage {
public:
    TestSimplePage(CPaintManagerUI* manager, std::vector<std::string> previews)
        : CColorAndPictureManagerPage(manager), previews(std::move(previews)) {}

    using CColorAndPictureManagerPage::addBackgroundItem;
    using CColorAndPictureManagerPage::addStatusBarItems;
    using CColorAndPictureManagerPage::commonSettingColor;
    using CColorAndPictureManagerPage::previewWallpaperPath;
    using CColorAndPictureManagerPage::setItemPicture;
    using CColorAndPictureManagerPage::textColorValue;
    using CColorAndPictureManagerPage::addBatchTarget;
    using CColorAndPictureManagerPage::addPictureToGroup;
    using CColorAndPictureManagerPage::collectThemePictures;
    using CColorAndPictureManagerPage::publishBatchTargets;

    std::vector<std::string> previews;
    std::vector<std::string> calls;
    std::vector<std::string> entries{"pic_a.png"};
    // The name of every preview's tinted layer: a colour entry of the simple mode.
    std::string colourEntry = "accent";
    // Preview 0 links its colour entry to preview 1, and both show it.
    bool linked = false;
    // Preview 0's layer of the colour entry is fixed.
    bool fixedEntry = false;
    // Preview 0's picture list, when not empty, in place of `entries`.
    std::vector<SimplePictureEntry> pictureEntries;
    // "colour <preview> <entry>" and "picture <index> <entry> <path>", as the hooks were called.
    std::vector<std::string> changes;
    int pictureResult = 0;

protected:
    void initPreviewItems() override {
        calls.push_back("items");
        clearPreviewTables();
        for (const std::string& name : previews) {
            DrawPictureInfo data;
            data.name = wide(name);
            addBackgroundItem(data.items, name);
            addStatusBarItems(data.items, name);
            data.items.emplace_back(colourEntry, L"", 100, 400, 880, 300, true, 0xFF3366CC, true, false);
            data.items.back().hasColour = true;
            data.hotspots.emplace_back("slot", L"", 200, 900, 680, 400, false);
            _previewNames.push_back(name);
            _previewData[data.name] = data;
        }
        if (previews.size() > 1) {
            auto& targets = _previewData[wide(previews[0])].selectionTargets;
            targets["pic_a.png"] = {SimpleColorEntry(previews[0], {"accent"}, true),
                                    SimpleColorEntry(previews[1], {"slot"}, false)};
            targets["pic_b.png"] = {SimpleColorEntry(previews[1], {"accent"}, true)};
        }
        if (linked && previews.size() > 1) {
            DrawPictureInfo& first = _previewData[wide(previews[0])];
            first.links[previews[1]] = {colourEntry};
            first.appearances[colourEntry] = {SimpleColorEntry(previews[0], {colourEntry}, true),
                                              SimpleColorEntry(previews[1], {colourEntry}, true)};
        }
        if (fixedEntry && !previews.empty())
            for (SimpleItem& layer : _previewData[wide(previews[0])].items)
                layer.hiddenFromLookup = layer.hiddenFromLookup || layer.resourceName == colourEntry;
    }
    void initPreviewPictures() override { calls.push_back("pictures"); }
    void initPictureGroups() override {
        calls.push_back("groups");
        _pictureData.clear();
        if (previews.empty())
            return;
        SimplePictureGroup group{L"g", L"Pictures", {}};
        for (const std::string& entry : entries) {
            SimplePictureEntry picture;
            picture.pictureName = wide(entry);
            group.entries.push_back(picture);
        }
        if (!pictureEntries.empty())
            group.entries = pictureEntries;
        _pictureData[wide(previews[0])] = {group};
    }
    void onColorChanged(const std::wstring& preview, const std::wstring& entry, int) override {
        changes.push_back("colour " + sys::wideToUtf8(preview) + " " + sys::wideToUtf8(entry));
    }
    int onPictureChanged(int index, const std::wstring& entry, const std::wstring& path, int, int) override {
        changes.push_back("picture " + std::to_string(index) + " " + sys::wideToUtf8(entry) + " " +
                          sys::wideToUtf8(path));
        return pictureResult;
    }
    void onPreviewSelected(int index, const std::wstring& name) override {
        calls.push_back("selected " + std::to_string(index) + " " + sys::wideToUtf8(name));
    }
};

inline const std::vector<std::string> kSystemuiPreviews{"drop down notification", "users", "switch sort"};

// Turns the window's dropped files into the main window's "Notify_Drag_File" broadcast.
class DropBroadcast : public IMessageFilterUI {
public:
    explicit DropBroadcast(CPaintManagerUI* manager) : _manager(manager) {}
    LRESULT MessageHandler(UINT message, WPARAM wParam, LPARAM, bool&) override {
        if (message == win::WM_DROPFILES)
            _manager->SendNotify(nullptr, kNotifyDragFile, wParam, 0);
        return 0;
    }

private:
    CPaintManagerUI* _manager;
};

// A picture of one colour; with a strip height, only its top rows are painted, the rest is clear.
inline void writePng(const std::string& path, int width, int height, DWORD argb, int strip = 0) {
    fs::create_directories(fs::path(path).parent_path());
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
    cairo_t* cairo = cairo_create(surface);
    cairo_set_source_rgba(cairo, ((argb >> 16) & 0xFF) / 255.0, ((argb >> 8) & 0xFF) / 255.0, (argb & 0xFF) / 255.0,
                          ((argb >> 24) & 0xFF) / 255.0);
    cairo_rectangle(cairo, 0, 0, width, strip > 0 ? strip : height);
    cairo_fill(cairo);
    cairo_destroy(cairo);
    cairo_surface_write_to_png(surface, path.c_str());
    cairo_surface_destroy(surface);
}

class ManagerPageTest : public PageTest {
protected:
    // Sample pictures of the module's previews in both language folders.
    void writeSamples(const std::string& module, const std::vector<std::string>& previews) {
        const DWORD colours[] = {0xFFE8F0FF, 0xFFFFF0E0, 0xFFE8FFE8, 0xFFF4E8FF};
        for (const char* language : {"cn", "en"}) {
            std::size_t i = 0;
            for (const std::string& preview : previews) {
                const std::string folder =
                    programFolder() + "skin/ZRThemeDesign/simplepic/" + language + "/" + module + "/" + preview + "/";
                writePng(folder + preview + "_bg1.png", 54, 108, colours[i++ % 4]);
                writePng(folder + "vexo_color_gray_10_ss.png", 54, 108, 0xFF000000, 4);
                writePng(folder + "vexo_color_gray_10_qs.png", 54, 108, 0xFF000000, 4);
            }
        }
    }

    // A window with the simple modules' button and a page of the previews beside it.
    TestSimplePage* openPage(const std::string& module, std::vector<std::string> previews, int width = 1400,
                             int height = 620) {
        writeSamples(module, previews);
        page = new TestSimplePage(&pm(), std::move(previews));
        page->setPreviewViewSize(140, 280);
        auto* root = new ZVerticalBox;
        root->SetBkColor(0xFFFFFFFF);
        auto* bar = new ZHorizontalBox;
        bar->SetFixedHeight(24);
        moduleButton = new COptionUI;
        moduleButton->SetName(L"ResEditSystemuiBtn");
        moduleButton->SetFixedWidth(40);
        moduleButton->Selected(true);
        bar->Add(moduleButton);
        otherUpload = new CButtonUI;
        otherUpload->SetName(L"Btn_Upload_Mulite_Files");
        otherUpload->SetUserData(wide(module + "_users").c_str());
        otherUpload->SetFixedWidth(40);
        bar->Add(otherUpload);
        bar->addStretch();
        root->Add(bar);
        root->Add(page);
        openWith(root, width, height);
        return page;
    }

    // As the host does for a VEXO9.1 theme.
    void choose(const std::string& module) {
        page->setPreviewSize(1080, 2160);
        page->selectModuleKey(module);
        pm().SendNotify(page, kRefulshPreviewPictureMsg, 0, 0, true);
        backend->pumpUntilIdle();
    }

    // The set page's picture side, as its option shows it.
    void showPictureTab(CColorAndPictureSetPage* setPage) {
        setPage->pictureOption()->Selected(true);
        setPage->tab()->SelectItem(1);
        backend->pumpUntilIdle();
    }

    CCDrawPictureCell* cell(int index) const {
        return dynamic_cast<CCDrawPictureCell*>(page->previewGrid()->cellAt(index));
    }

    std::vector<bool> selectedCells() const {
        std::vector<bool> selected;
        for (int i = 0; i < page->previewGrid()->cellCount(); ++i)
            selected.push_back(cell(i)->isSelected());
        return selected;
    }

    // Answers the message box with its first button, or its second when it shows one; its texts
    // go to `shown` and `okText`.
    void answerBoxNow(HWND box, bool firstButton) {
        ZMessageBoxDlg* dialog = messageBoxOf(box);
        ASSERT_NE(dialog, nullptr);
        readMessageBox(box, shown);
        if (CControlUI* ok = dialog->paintManager().FindControl(L"CButtonUI_OK"))
            okText = ok->GetText().str();
        if (firstButton || !shown.cancelShown) {
            pressMessageBoxOk(*backend, box);
            return;
        }
        CControlUI* cancel = dialog->paintManager().FindControl(L"CButtonUI_Cancel");
        ASSERT_NE(cancel, nullptr);
        const RECT rc = cancel->GetPos();
        backend->click(box, (rc.left + rc.right) / 2, (rc.top + rc.bottom) / 2);
    }
    void answerBox(bool firstButton) {
        backend->expectModal([this, firstButton](HWND box) { answerBoxNow(box, firstButton); });
    }

    // A batch upload starts: its wait window's loop runs until the batch has been judged, and
    // the summary box is answered as answerBoxNow does. A hand-over that arrives before the wait
    // window's loop is idle shows the summary box first.
    void expectBatch(bool firstButton = false) {
        backend->expectModal([this, firstButton](HWND window) {
            if (messageBoxOf(window) != nullptr) {
                answerBoxNow(window, firstButton);
                return;
            }
            waitWindowSeen = true;
            answerBox(firstButton);
            backend->pumpUntil([this] { return !page->batchRunning(); });
        });
    }

    // The batch uploads asked for ("Notify_Drag_File_Simple" with lParam 0).
    std::size_t batchStarts() const {
        std::size_t count = 0;
        for (const auto& seen : recorder.of("Notify_Drag_File_Simple"))
            count += seen.lParam == 0 ? 1 : 0;
        return count;
    }

    TestSimplePage* page = nullptr;
    COptionUI* moduleButton = nullptr;
    CButtonUI* otherUpload = nullptr;
    ShownMessageBox shown;
    std::wstring okText;
    bool waitWindowSeen = false;
};

}  // namespace simplepage
}  // namespace zth::test
