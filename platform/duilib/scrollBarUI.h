// The scroll bar of containers and text controls: a range, a position and a line size, drawn as
// a track with a thumb and two arrow buttons. Containers make their bars through the control
// registry (tag "ScrollBar", see dialogBuilder.h) and talk to them through the virtual operations
// below; the rest of the bar (pictures, buttons, dragging) is the bar's own.
#pragma once

#include "platform/duilib/controlUI.h"
#include "platform/duilib/stateImages.h"

namespace zth::duilib {

class CContainerUI;

class CScrollBarUI : public CControlUI {
public:
    // A vertical bar 16 pixels wide with both arrow buttons shown.
    CScrollBarUI();

    LPCTSTR GetClass() const override;
    // The bar for "ScrollBar".
    LPVOID GetInterface(LPCTSTR pstrName) override;

    // The container that scrolls when the bar moves (its SetScrollPos).
    virtual CContainerUI* GetOwner() const;
    virtual void SetOwner(CContainerUI* pOwner);
    virtual bool IsHorizontal() const;
    virtual void SetHorizontal(bool bHorizontal = true);
    // Positions run from 0 to the range; a new range pulls the position into it.
    virtual int GetScrollRange() const;
    virtual void SetScrollRange(int nRange);
    virtual int GetScrollPos() const;
    virtual void SetScrollPos(int nPos);
    // The step of a line (an arrow press or a wheel notch) in pixels.
    virtual int GetLineSize() const;
    virtual void SetLineSize(int nSize);

    // The arrow buttons: button 1 scrolls up (left), button 2 down (right). A hidden button
    // leaves its place to the track.
    bool GetShowButton1() const { return m_bShowButton1; }
    void SetShowButton1(bool bShow);
    bool GetShowButton2() const { return m_bShowButton2; }
    void SetShowButton2(bool bShow);

    // Image strings of the parts per state; a state without its own picture uses the normal one.
    // A bar without thumb pictures draws its thumb in a plain grey so that it stays usable.
    LPCTSTR GetButton1NormalImage() const { return m_button1Images.normal; }
    void SetButton1NormalImage(LPCTSTR pStrImage) { setImage(m_button1Images.normal, pStrImage); }
    void SetButton1HotImage(LPCTSTR pStrImage) { setImage(m_button1Images.hot, pStrImage); }
    void SetButton1PushedImage(LPCTSTR pStrImage) { setImage(m_button1Images.pushed, pStrImage); }
    LPCTSTR GetButton2NormalImage() const { return m_button2Images.normal; }
    void SetButton2NormalImage(LPCTSTR pStrImage) { setImage(m_button2Images.normal, pStrImage); }
    void SetButton2HotImage(LPCTSTR pStrImage) { setImage(m_button2Images.hot, pStrImage); }
    void SetButton2PushedImage(LPCTSTR pStrImage) { setImage(m_button2Images.pushed, pStrImage); }
    LPCTSTR GetThumbNormalImage() const { return m_thumbImages.normal; }
    void SetThumbNormalImage(LPCTSTR pStrImage) { setImage(m_thumbImages.normal, pStrImage); }
    LPCTSTR GetThumbHotImage() const { return m_thumbImages.hot; }
    void SetThumbHotImage(LPCTSTR pStrImage) { setImage(m_thumbImages.hot, pStrImage); }
    LPCTSTR GetThumbPushedImage() const { return m_thumbImages.pushed; }
    void SetThumbPushedImage(LPCTSTR pStrImage) { setImage(m_thumbImages.pushed, pStrImage); }

    // The parts as last laid out, in client coordinates (empty when not shown).
    const RECT& GetButton1Rect() const { return m_rcButton1; }
    const RECT& GetButton2Rect() const { return m_rcButton2; }
    const RECT& GetThumbRect() const { return m_rcThumb; }

    void SetPos(RECT rc, bool bNeedInvalidate = true) override;
    // Arrow presses scroll a line and repeat while held, a press on the track scrolls a page,
    // the thumb is dragged; the wheel goes to the owner.
    void DoEvent(TEventUI& event) override;
    // button1normalimage, button1hotimage, button1pushedimage, the same for button2,
    // thumbnormalimage, thumbhotimage, thumbpushedimage, showbutton1, showbutton2, hor,
    // linesize, range, value, and the control's attributes.
    void SetAttribute(LPCTSTR pstrName, LPCTSTR pstrValue) override;
    void PaintStatusImage(HDC hDC) override;

private:
    enum class Part { None, Button1, Button2, Thumb, TrackBefore, TrackAfter };

    void layoutParts();
    Part partAt(POINT pt) const;
    // Moves the owner (or the bar itself without one) to a position, a line or a page.
    void scrollTo(int nPos);
    void scrollLine(bool forward);
    void scrollPage(bool forward);
    void repeatPressedPart();
    // The part's picture for its state; without one the fallback colour (0: nothing).
    void paintPart(HDC hDC, Part part, const RECT& rc, const StateImages& images, DWORD fallbackColor);

    CContainerUI* m_pOwner = nullptr;
    bool m_bHorizontal = false;
    int m_nRange = 100;
    int m_nScrollPos = 0;
    int m_nLineSize = 8;
    bool m_bShowButton1 = true;
    bool m_bShowButton2 = true;

    RECT m_rcButton1;
    RECT m_rcButton2;
    RECT m_rcThumb;
    // The length of the track between the arrow buttons.
    int m_nTrack = 0;
    Part m_hotPart = Part::None;
    Part m_pressedPart = Part::None;
    POINT m_ptDragStart;
    int m_nDragStartPos = 0;

    StateImages m_button1Images;
    StateImages m_button2Images;
    StateImages m_thumbImages;
};

}  // namespace zth::duilib
