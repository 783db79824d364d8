// The cells of the pendant add page: the card that shows the new pendant's picture with its two
// picture buttons, and a kind cell that shows one kind of pendant playing on a small phone screen
// with its check box.
#pragma once

#include <string>

#include "lockscreen/pendants/pendantKindChoice.h"
#include "ui/duiNames.h"
#include "ui/zListCell.h"

class CDrawPendant;
class CDrawPreview;
class CPictureViewCell;

// The pendant card: a 120 x 120 picture with "ResEditUnlockChangePendantAddItemPicBtn" (a picture
// file) and "ResEditUnlockChangePendantAddItemPendBtn" (an existing pendant) over its lower part,
// shown while the pointer is over the card.
class CPendantAddCell : public ZListCell, public INotifyUI {
public:
    static constexpr int kSide = 120;

    CPendantAddCell();
    // Stops listening to the paint manager.
    ~CPendantAddCell() override;

    // Listens to the paint manager for its own enter and leave.
    void DoInit() override;
    void Notify(TNotifyUI& msg) override;

    // The picture shows the file and the page's name label (found by name) the name.
    void show(const std::wstring& picturePath, const std::wstring& name);
    // The buttons take their texts of the current language.
    void relabel();

    CPictureViewCell* picture() const { return _picture; }
    CButtonUI* pictureButton() const { return _pictureButton; }
    CButtonUI* pendantButton() const { return _pendantButton; }

private:
    CPictureViewCell* _picture;
    CButtonUI* _pictureButton;
    CButtonUI* _pendantButton;
    CLabelUI* _nameLabel = nullptr;
};

// A kind cell: the kind's preview pendant on a canvas of the phone screen (1080 x 1920 design
// pixels shown at the canvas size), the animated kinds playing on the canvas's timer while the
// cell is in the window, and the check box "ResEditUnlockChangePendantAddPendCheck" whose picture
// shows the cell's state. The check box takes no clicks: the page chooses kinds by the mouse's
// release over the cell.
class CPendantAddPreview : public ZListCell {
public:
    CPendantAddPreview(int kind, int canvasWidth, int canvasHeight);
    // Releases the pendant first.
    ~CPendantAddPreview() override;

    // Shows the page's pendant (the page keeps it) with the kind's label over the default lock
    // wallpaper of the open theme's version.
    void attach(CDrawPendant* pendant, const std::wstring& label);
    // Stops the playback and takes the pendant off the canvas, leaving it to the page; the cell
    // shows nothing more. Done once; the destructor does it for a cell not released before.
    void release();

    // An animated kind starts playing once the cell is in the window.
    void DoInit() override;
    // A kind plays (a still kind shows its picture) only while the cell shows: hidden with its page
    // or let go by the grid, its canvas's timer stops.
    void SetInternVisible(bool visible = true) override;
    // An animated kind plays its pendant anew from the start (once the cell is in the window); a
    // still kind shows its picture. Nothing starts while the cell does not show.
    void play();

    void setState(KindCellState state);
    KindCellState state() const { return _state; }
    int kind() const { return _kind; }
    CDrawPendant* pendant() const { return _pendant; }
    CDrawPreview* canvas() const { return _canvas; }
    CCheckBoxUI* checkBox() const { return _check; }

    // Zoom, move, fade and rotate play; static and frame animation stand still.
    static bool isAnimatedKind(int kind) {
        return kind >= 0 && kind < kPendantKindCount && IsAnimationSetEffect(PendantKindEffect(kind));
    }

private:
    CDrawPendant* _pendant = nullptr;
    CDrawPreview* _canvas;
    CCheckBoxUI* _check;
    int _kind;
    KindCellState _state = KindCellState::Unchecked;
};
