// The fixture of the frame animation page tests: the pendant page fixture with the program's
// default picture, frame pages made as the edit page makes them, coloured frame pictures, and the
// grid's frame import answered through its file dialog and the pendant picker.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "editkit/pictures/buttonAddCell.h"
#include "editkit/pictures/pendantPicker.h"
#include "editkit/pictures/zResPicturePage.h"
#include "lockscreen/pendants/resEditChangeUnlockPendantFrame.h"
#include "pendantPageFixture.h"
#include "platform/duilib/optionUI.h"
#include "support/pictureCells.h"
#include "ui/themePicturePaths.h"

namespace zth::test {

// A picker that ticks the first `ticks` pictures it is offered and closes with OK.
class TickingPendantPicker : public PendantPicker {
public:
    explicit TickingPendantPicker(int ticks) : _ticks(ticks) {}
    void setPictureFiles(const std::vector<std::wstring>& names) override { _offered = names; }
    int showModal(HWND, const std::wstring&) override { return 1; }
    std::vector<PictureItemInfo> chosenPictures() override {
        std::vector<PictureItemInfo> result;
        for (std::size_t i = 0; i < _offered.size(); ++i) {
            PictureItemInfo entry;
            entry.index = static_cast<int>(i);
            entry.displayName = _offered[i];
            entry.ticked = static_cast<int>(i) < _ticks;
            result.push_back(entry);
        }
        return result;
    }

private:
    int _ticks;
    std::vector<std::wstring> _offered;
};

class FramePageTest : public PendantPageTest {
protected:
    void TearDown() override {
        SetPendantPickerMaker({});
        PendantPageTest::TearDown();
    }

    // A page as the edit page makes it: the stored frames and attributes (none for a new
    // animation), or the preview item it comes from; then added to the row.
    CResEditChangeUnlockPendantFrame* addFramePage(int index = 1, const std::vector<StringMap>& frames = {},
                                                   const StringMap* attributes = nullptr,
                                                   CDrawPendant* fromItem = nullptr) {
        auto* page = new CResEditChangeUnlockPendantFrame(&pm(), index, fromItem != nullptr);
        for (const StringMap& frame : frames)
            page->addFrame(frame, &info);
        if (attributes != nullptr)
            page->setAnimationAttributes(*attributes);
        page->setEditInfo(&info);
        page->setPreviewItem(fromItem);
        addToHost(page);
        return page;
    }

    // The pages go from the row.
    void clearHost() { static_cast<CContainerUI*>(pm().FindControl(L"pages"))->RemoveAll(); }

    // A PNG of one colour in the designer's folder.
    std::string colourPicture(const std::string& name, std::uint32_t colour, int width = 100, int height = 100) {
        auto bitmap = makeBitmap(width, height, [colour](int, int) { return colour; });
        return writeProgramFile("designer/" + name, encodedBytes(*bitmap, L"image/png"));
    }
    std::vector<std::string> colourPictures(int count) {
        const std::uint32_t colours[] = {0xFFFF0000, 0xFF00C000, 0xFF0000FF, 0xFFFFC000, 0xFF00C0C0, 0xFFC000C0};
        std::vector<std::string> paths;
        for (int i = 0; i < count; ++i)
            paths.push_back(colourPicture("f" + std::to_string(i) + ".png", colours[i % 6], 40, 30));
        return paths;
    }
    // A GIF of `frames` frames of 4 x 4 pixels in the designer's folder.
    std::string gifPicture(const std::string& name, int frames) {
        std::vector<GifFrame> list;
        for (int i = 0; i < frames; ++i)
            list.push_back(GifFrame{0, 0, 4, 4, 10, std::vector<std::uint8_t>(16, static_cast<std::uint8_t>(i % 4))});
        return writeProgramFile("designer/" + name, gifBytes(4, 4, list));
    }

    // A stored frame of the layout.
    static StringMap storedFrame(const std::string& src, int duration) {
        return {{"src", src}, {"duration", std::to_string(duration)}};
    }

    static CButtonUI* addButtonOf(ZResPicturePage* grid) {
        for (int i = 0; i < grid->flowView()->cellCount(); ++i)
            if (auto* cell = dynamic_cast<CButtonAddCell*>(grid->flowView()->cellAt(i)))
                return cell->addButton();
        return nullptr;
    }
    static int addCells(ZResPicturePage* grid) {
        int count = 0;
        for (int i = 0; i < grid->flowView()->cellCount(); ++i)
            count += dynamic_cast<CButtonAddCell*>(grid->flowView()->cellAt(i)) != nullptr ? 1 : 0;
        return count;
    }

    // The designer presses the add cell and picks these files in the dialog (a GIF then goes to
    // the pendant picker); a dialog opened again after a refusal is cancelled when asked.
    void addThroughGrid(CResEditChangeUnlockPendantFrame* page, const std::vector<std::string>& files,
                        bool thenCancel = false) {
        CButtonUI* add = addButtonOf(page->pictureGrid());
        ASSERT_NE(add, nullptr);
        std::vector<std::wstring> paths;
        for (const std::string& file : files)
            paths.push_back(sys::utf8ToWide(file));
        backend->answerOpenFile(paths);
        if (thenCancel)
            backend->answerOpenFile({});
        click(add);
        backend->pumpUntilIdle();
    }

    // The frames' pictures as the grid shows them.
    static std::vector<std::wstring> shownPictures(CResEditChangeUnlockPendantFrame* page) {
        std::vector<std::wstring> paths;
        ZResPicturePage* grid = page->pictureGrid();
        for (int i = 0; i < grid->pictureCount(); ++i)
            paths.push_back(grid->items()[static_cast<std::size_t>(i)].filePath);
        return paths;
    }

    CControlUI* interval(CResEditChangeUnlockPendantFrame* page) {
        return page->findControl(L"ResEditUnlockChangeFrameIntervalEdt");
    }
    CControlUI* delay(CResEditChangeUnlockPendantFrame* page) {
        return page->findControl(L"ResEditUnlockChangeFrameShowDelayEdt");
    }
    COptionUI* loopBox(CResEditChangeUnlockPendantFrame* page) {
        return dynamic_cast<COptionUI*>(page->findControl(L"ResEditUnlockChangeFrameCirculationPlayCheck"));
    }
};

}  // namespace zth::test
