// The modal pendant picker: a small dialog with a grid of pendants or pictures, each with a check
// mark, from which the designer picks one or several and confirms with OK.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "editkit/pictures/pendantPicker.h"
#include "editkit/pictures/pictureItemInfo.h"
#include "lockscreen/pendants/pendantRecord.h"
#include "ui/duiNames.h"
#include "ui/zBaseDialog.h"

class ZResPicturePage;

// A local object of its caller: made, filled by exactly one fill operation, shown once, read after
// OK and destroyed. The grid gets its copy of the offered list when the window is made, so the
// fill comes before showModal. The dialog writes nothing into the theme.
class CResPendantDlg : public ZBaseDialog, public PendantPicker {
public:
    CResPendantDlg();
    ~CResPendantDlg() override;

    // The taller grid row (200 instead of 150) and window (554 x 300 instead of 554 x 280).
    bool tallLayout = false;

    // Offers every pendant unticked, its grid entry numbered 0, 1, 2 ...; clears `ticked` in the
    // caller's list. The ids play no part here. The fill of the pick of a pendant to start a new
    // one from: a picker that offers no pendant shows, in the grid's place, that there is none to
    // start from yet and what makes one appear. (The other fill says why no pendant is offered.)
    void setItems(std::vector<PendantRecord>& pendants, const std::vector<std::int32_t>& ids);
    // Offers the pendants ticked for the option (display index in `ids`, claimed by the option)
    // and those no option claims, unticked; pendants claimed by another option are left out. The
    // grid entries are numbered without gaps; the caller's list gets each pendant's tick.
    void setItemsMarkChosen(std::vector<PendantRecord>& pendants, const std::vector<std::int32_t>& ids, int option);
    // A press on a cell ticks it alone instead of toggling its tick.
    void setSingleChoice(bool single) { _singleChoice = single; }
    // For a control that leads to this picker without opening it: when the fill offers no
    // pendant, says in a warning box what the picker would say in its grid's place, and is true.
    bool explainWhenEmpty() const;

    // Appends one entry per file of the program folder's "GifToImage/", captioned with its name.
    void setPictureFiles(const std::vector<std::wstring>& names) override;
    // Creates, centres and runs the dialog: 1 after OK, 2 after the close button (or Escape); 0
    // when the window cannot be made.
    int showModal(HWND owner, const std::wstring& title) override;
    // The offered grid entries with their ticks as the designer left them.
    std::vector<PictureItemInfo> chosenPictures() override { return _offered; }
    // The offered pendants in the grid's order, ticked as the designer left their entries.
    std::vector<PendantRecord> chosenPendants() const;

    void Notify(TNotifyUI& msg) override;

protected:
    LPCTSTR GetWindowClassName() const override;
    // The grid's press on a cell (WM_GRID_TO_PICKER) ticks it, then the base's handling.
    LRESULT HandleMessage(UINT uMsg, WPARAM wParam, LPARAM lParam) override;
    // Title row with the close button, the grid row and the OK button.
    CControlUI* createContent() override;
    // 554 x 280, or 554 x 300 with tallLayout; also the minimum.
    void setupWindowSize() override;

private:
    // The grid of the offered entries, made on the dialog's window.
    ZResPicturePage* makeGrid();
    // Ticks the grid's entry at the index as the choice mode says, in the grid and the offered list.
    void pick(int index);

    // Made with the window, owned by its tree; none when nothing is offered.
    ZResPicturePage* _grid = nullptr;
    std::vector<PictureItemInfo> _offered;
    // The pendants whose entries lead the offered ones.
    std::vector<PendantRecord> _offeredPendants;
    bool _singleChoice = false;
    // The language key of the text that says why no pendant is offered and how one comes to be,
    // shown in the grid's place when nothing is offered; none for picture files.
    std::wstring _emptyReasonKey;
};

// Installs the maker of the picture grid's frame import: a tall picker of several choices.
void InstallPendantPicker();
