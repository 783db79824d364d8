// The base of every control: name, text and look, the box it asks for and the one it gets,
// visibility, input switches, events and painting.
#pragma once

#include <utility>
#include <vector>

#include "platform/duilib/delegate.h"
#include "platform/duilib/duiString.h"
#include "platform/duilib/duiTypes.h"
#include "platform/duilib/stateImages.h"
#include "platform/duilib/uiEvents.h"

namespace zth::duilib {

class CPaintManagerUI;

// Flags of FindControl.
constexpr UINT UIFIND_ALL = 0x00000000;
constexpr UINT UIFIND_VISIBLE = 0x00000001;
constexpr UINT UIFIND_ENABLED = 0x00000002;
// pData is a POINT*; controls whose mouse input is off are passed over (their children are not).
constexpr UINT UIFIND_HITTEST = 0x00000004;
constexpr UINT UIFIND_UPDATETEST = 0x00000008;
constexpr UINT UIFIND_TOPFIRST = 0x00000010;
constexpr UINT UIFIND_ME_FIRST = 0x80000000;

// What the window's keyboard handling does with a control (GetControlFlags): Tab and Shift+Tab
// stop at it, and Return goes to it rather than to the window's default button.
constexpr UINT UIFLAG_TABSTOP = 0x00000001;
constexpr UINT UIFLAG_WANTRETURN = 0x00000004;

// Button-like states that controls keep in their own state word.
constexpr UINT UISTATE_FOCUSED = 0x00000001;
constexpr UINT UISTATE_SELECTED = 0x00000002;
constexpr UINT UISTATE_DISABLED = 0x00000004;
constexpr UINT UISTATE_HOT = 0x00000008;
constexpr UINT UISTATE_PUSHED = 0x00000010;
constexpr UINT UISTATE_READONLY = 0x00000020;
constexpr UINT UISTATE_CAPTURED = 0x00000040;

class CControlUI;
using FINDCONTROLPROC = CControlUI* (*)(CControlUI*, LPVOID);

// Parses the attribute forms shared by controls: "l,t,r,b" and "cx,cy" with blanks allowed
// between the numbers (missing numbers are 0), colours as "#AARRGGBB", "0xAARRGGBB" or
// "#RRGGBB" (opaque), and booleans as "true"/"false".
RECT ParseRectAttribute(LPCTSTR value);
SIZE ParseSizeAttribute(LPCTSTR value);
DWORD ParseColorAttribute(LPCTSTR value);
bool ParseBoolAttribute(LPCTSTR value);
// The name="value" pairs of an attribute list (values in double or single quotes) in order;
// reading stops at the first pair that is not well formed.
std::vector<std::pair<CDuiString, CDuiString>> ParseAttributeList(LPCTSTR pstrList);

// A text as a control paints it with CRenderEngine::DrawText: into rc, in font iFont of the
// paint manager, with the DT_* style.
struct TPaintedText {
    CDuiString sText;
    RECT rc;
    int iFont = -1;
    UINT uStyle = 0;
};

// The box a control asks for: fixed, minimum and maximum size, padding, and for a floating control
// a fixed position; SetPos gives it its rectangle. A control belongs to its parent container and
// reaches its window through the paint manager of the tree it joined.
class CControlUI {
public:
    CControlUI();
    // Reports OnDestroy, then lets the paint manager forget the control (name, timers, focus,
    // hover, capture and queued notifications it sent).
    virtual ~CControlUI();
    CControlUI(const CControlUI&) = delete;
    CControlUI& operator=(const CControlUI&) = delete;

    virtual CDuiString GetName() const;
    // A control attached to a paint manager is found under its new name at once.
    virtual void SetName(LPCTSTR pstrName);
    // "ControlUI" here; each class answers its own, and hit tests compare it without case.
    virtual LPCTSTR GetClass() const;
    // The control itself for "Control" (and each class for its own names), else null.
    virtual LPVOID GetInterface(LPCTSTR pstrName);

    virtual bool Activate();
    // UIFLAG_ bits; none here: a plain control is passed over by Tab.
    virtual UINT GetControlFlags() const;
    CPaintManagerUI* GetManager() const { return m_pManager; }
    // Sets the manager and parent of the control and of everything inside it; with bInit the
    // whole subtree is initialised (Init), the children before their parent.
    virtual void SetManager(CPaintManagerUI* pManager, CControlUI* pParent, bool bInit = true);
    CControlUI* GetParent() const { return m_pParent; }

    virtual CDuiString GetText() const;
    virtual void SetText(LPCTSTR pstrText);

    // Colours are ARGB; 0 draws nothing.
    DWORD GetBkColor() const { return m_dwBackColor; }
    void SetBkColor(DWORD dwBackColor);
    // An image string (see CRenderEngine::DrawImageString), drawn over the whole control.
    LPCTSTR GetBkImage() const { return m_sBkImage; }
    void SetBkImage(LPCTSTR pStrImage);
    DWORD GetBorderColor() const { return m_dwBorderColor; }
    void SetBorderColor(DWORD dwBorderColor);
    DWORD GetFocusBorderColor() const { return m_dwFocusBorderColor; }
    void SetFocusBorderColor(DWORD dwBorderColor);
    int GetBorderSize() const { return m_nBorderSize; }
    void SetBorderSize(int nSize);
    // Separate widths per side; they replace the single size while any is set.
    RECT GetBorderSizes() const { return m_rcBorderSize; }
    void SetBorderSize(RECT rc);
    // Draws an image string over the control's rectangle, clipped to the paint area.
    bool DrawImage(HDC hDC, LPCTSTR pStrImage, LPCTSTR pStrModify = nullptr);

    // The rectangle in client coordinates given by the last SetPos.
    virtual const RECT& GetPos() const;
    virtual void SetPos(RECT rc, bool bNeedInvalidate = true);
    virtual int GetWidth() const;
    virtual int GetHeight() const;
    virtual int GetX() const;
    virtual int GetY() const;
    // The outer margin that layouts keep around the control.
    virtual RECT GetPadding() const;
    virtual void SetPadding(RECT rcPadding);
    // Where a floating control lies in its parent: a coordinate of 0 or more counts from the left
    // (top) edge, a negative one anchors the control's right (bottom) edge at that many pixels
    // minus one from the parent's right (bottom) edge: -1 is flush with it.
    virtual SIZE GetFixedXY() const;
    virtual void SetFixedXY(SIZE szXY);
    // 0 means the layout decides (stretch).
    virtual int GetFixedWidth() const;
    virtual void SetFixedWidth(int cx);
    virtual int GetFixedHeight() const;
    virtual void SetFixedHeight(int cy);
    virtual int GetMinWidth() const;
    virtual void SetMinWidth(int cx);
    virtual int GetMaxWidth() const;
    virtual void SetMaxWidth(int cx);
    virtual int GetMinHeight() const;
    virtual void SetMinHeight(int cy);
    virtual int GetMaxHeight() const;
    virtual void SetMaxHeight(int cy);
    // The size the control asks its layout for; 0 in a dimension asks for a share of the rest.
    virtual SIZE EstimateSize(SIZE szAvailable);

    virtual CDuiString GetToolTip() const;
    virtual void SetToolTip(LPCTSTR pstrText);
    // The greatest width of the shown tooltip in pixels, its lines wrapped to fit (300 by default).
    virtual int GetToolTipWidth() const;
    virtual void SetToolTipWidth(int nWidth);

    virtual bool IsContextMenuUsed() const;
    virtual void SetContextMenuUsed(bool bMenuUsed);

    virtual const CDuiString& GetUserData();
    virtual void SetUserData(LPCTSTR pstrText);
    // Any pointer-sized value the owner keeps with the control.
    virtual UINT_PTR GetTag() const;
    virtual void SetTag(UINT_PTR pTag);

    // Shown when both the control's own flag and the one its containers set (intern visible) hold.
    virtual bool IsVisible() const;
    virtual void SetVisible(bool bVisible = true);
    virtual void SetInternVisible(bool bVisible = true);
    virtual bool IsEnabled() const;
    virtual void SetEnabled(bool bEnable = true);
    // While off, hit tests pass over the control and the mouse events it still gets (types 9 to
    // 19) go to its parent's DoEvent.
    virtual bool IsMouseEnabled() const;
    virtual void SetMouseEnabled(bool bEnable = true);
    virtual bool IsKeyboardEnabled() const;
    virtual void SetKeyboardEnabled(bool bEnable = true);
    virtual bool IsFocused() const;
    virtual void SetFocus();
    virtual bool IsFloat() const;
    virtual void SetFloat(bool bFloat = true);

    // Walks the control (containers: and their children) and returns the first one that `Proc`
    // accepts under the flags.
    virtual CControlUI* FindControl(FINDCONTROLPROC Proc, LPVOID pData, UINT uFlags);

    // Repaints the control's rectangle.
    void Invalidate();
    bool IsUpdateNeeded() const { return m_bUpdateNeeded; }
    // The control is laid out again (SetPos with its own rectangle) before the next paint.
    void NeedUpdate();
    // Its parent is laid out again (a change of the box the control asks for).
    void NeedParentUpdate();

    // Runs DoInit and then OnInit; called when the control joins a tree that has a paint manager.
    virtual void Init();
    virtual void DoInit();

    // The entry of every event: OnEvent's delegates first (one returning false ends it there),
    // then DoEvent.
    void Event(TEventUI& event);
    // The base handles focus, the pointer's shape (the arrow), timers ("timer" notification) and the context menu ("menu" while it
    // is in use), sends mouse events to the parent while mouse input is off, and hands other
    // events up to the parent.
    virtual void DoEvent(TEventUI& event);

    // Unknown names are ignored, so that derived classes pass down what they do not take (and only
    // that: a name reaching the base unknown counts as no class's, see ApplyAttribute); so is an
    // attribute without a name or a value.
    virtual void SetAttribute(LPCTSTR pstrName, LPCTSTR pstrValue);
    // A list of name="value" pairs (values in double quotes, or single quotes).
    CControlUI* ApplyAttributeList(LPCTSTR pstrList);
    // SetAttribute for one attribute; false when no class of the control took the name.
    bool ApplyAttribute(LPCTSTR pstrName, LPCTSTR pstrValue);

    // Paints when the paint area meets the control: background colour, background image, status
    // image, text, border (PaintBkColor ... PaintBorder), clipped to the control.
    virtual void DoPaint(HDC hDC, const RECT& rcPaint);
    virtual void PaintBkColor(HDC hDC);
    virtual void PaintBkImage(HDC hDC);
    virtual void PaintStatusImage(HDC hDC);
    virtual void PaintText(HDC hDC);
    virtual void PaintBorder(HDC hDC);
    // The text PaintText draws now, where and how (for checks that it fits); false when the
    // control paints none.
    virtual bool GetPaintedText(TPaintedText& text) const;

    CEventSource OnInit;
    CEventSource OnDestroy;
    CEventSource OnSize;
    CEventSource OnEvent;
    CEventSource OnNotify;
    CEventSource OnPaint;

protected:
    // The name that SetAttribute compares; empty, which names no attribute, when the name or the
    // value is missing.
    static CDuiString attributeName(LPCTSTR pstrName, LPCTSTR pstrValue);

    // What the controls with pictures and states share.
    // Sets an image string and repaints when it changed.
    void setImage(CDuiString& slot, LPCTSTR pStrImage);
    // Sets the picture of `images` that the attribute names, as setImage does; false when the
    // attribute names none of them.
    bool setImageAttribute(StateImages& images, const CDuiString& name, LPCTSTR pstrValue);
    // Draws an image string over the control, or over `part` of it (client coordinates);
    // nothing for an empty one.
    void drawPicture(HDC hDC, const CDuiString& image);
    void drawPicture(HDC hDC, const CDuiString& image, const RECT& part);
    // The start of the DoEvent of a control that handles mouse events itself: while its mouse
    // input is off, a mouse event goes to the parent (true) and the control leaves it alone.
    bool mouseEventToParent(TEventUI& event);
    // The pointer's coming (UIEVENT_MOUSEENTER) and going (UIEVENT_MOUSELEAVE) for a control that
    // looks hot under the pointer: coming makes `hot` true for an enabled control (false for a
    // disabled one), going makes it false, and the control repaints unless it was and stays cold.
    // With `report` the notifiers hear "mouseenter" when the pointer comes to an enabled control
    // and "mouseleave" when it leaves a hot one. False, with nothing done, for any other event.
    bool followHover(const TEventUI& event, bool& hot, bool report = false);

    CPaintManagerUI* m_pManager = nullptr;
    CControlUI* m_pParent = nullptr;
    CDuiString m_sName;
    CDuiString m_sText;
    CDuiString m_sToolTip;
    int m_nToolTipWidth = 300;
    CDuiString m_sUserData;
    CDuiString m_sBkImage;
    UINT_PTR m_pTag = 0;
    bool m_bUpdateNeeded = true;
    bool m_bMenuUsed = false;
    // Cleared by the base SetAttribute when a name reached it that it does not know.
    bool m_bAttributeTaken = true;
    bool m_bVisible = true;
    bool m_bInternVisible = true;
    bool m_bEnabled = true;
    bool m_bMouseEnabled = true;
    bool m_bKeyboardEnabled = true;
    bool m_bFocused = false;
    bool m_bFloat = false;
    RECT m_rcItem;
    RECT m_rcPadding;
    SIZE m_cXY;
    SIZE m_cxyFixed;
    SIZE m_cxyMin;
    SIZE m_cxyMax{9999, 9999};
    // The part of the control being painted, set by DoPaint for the Paint* steps.
    RECT m_rcPaint;
    DWORD m_dwBackColor = 0;
    DWORD m_dwBorderColor = 0;
    DWORD m_dwFocusBorderColor = 0;
    int m_nBorderSize = 0;
    RECT m_rcBorderSize;
};

}  // namespace zth::duilib
