// The control library's names as the pages write them: the layers above the platform (ui/, editkit/,
// export/, the module editors, lockscreen/, app/) include this header instead of spelling the
// library's namespace in every declaration.
#pragma once

#include "platform/duilib/controlUI.h"
#include "platform/duilib/dpi.h"
#include "platform/duilib/duiTypes.h"
#include "platform/duilib/renderEngine.h"
#include "platform/duilib/richEditUI.h"
#include "platform/duilib/uiEvents.h"

namespace zth::duilib {
// Declares the control library's classes and lifts them, with its types, constants and helpers,
// into the global namespace. A forward declaration is enough for pointers and references, which
// keeps the headers of the individual controls out of files that only pass controls around. Code
// that creates a control, calls its methods or derives from it must include the header that
// defines it. A using-declaration needs its name declared earlier, so the includes and this block
// come first. To add a class, declare it here, unless an include above does so, and name it in a
// using line below.
class CButtonUI;
class CCheckBoxUI;
class CComboUI;
class CContainerUI;
// Repeated although controlUI.h is included above; C++ allows a class to be declared any number of
// times.
class CControlUI;
class CDialogBuilder;
// Calling a method on a returned CDuiString, as ProgramPicture does, or constructing one, as
// tagMatches does, needs the full class from duiString.h.
class CDuiString;
class CEditUI;
// MakeRow's declaration needs only this line, but its body creates the layout and passes it on as
// a CControlUI pointer. That conversion compiles only where the inheritance is visible, hence the
// extra include in codeBuiltControls.cpp.
class CHorizontalLayoutUI;
// MakeDialogText creates its Label type, so a file that uses it with CLabelUI has to include the
// full class at that point.
class CLabelUI;
class CListElementUI;
class CListLabelElementUI;
class COptionUI;
// The page factory just stores and hands on a pointer to it, for which this declaration suffices;
// a static call such as GetInstancePath needs the full class.
class CPaintManagerUI;
class CProgressUI;
// Its using line stands in the drawing group below, not with the controls.
class CRenderEngine;
class CRichEditUI;
class CScrollBarUI;
class CSliderUI;
class CTabLayoutUI;
class CTextUI;
class CVerticalLayoutUI;
class CWindowWnd;
class IContainerUI;
// CDialogBuilderCallbackEx derives from it, and a base class must be complete, so that header
// includes dialogBuilder.h as well.
class IDialogBuilderCallback;
// Like CRenderEngine, lifted in the drawing group.
class ImageCache;
class WindowImplBase;
}  // namespace zth::duilib

// Controls, containers, windows and the builder.
using zth::duilib::CButtonUI;
using zth::duilib::CCheckBoxUI;
using zth::duilib::CComboUI;
using zth::duilib::CContainerUI;
using zth::duilib::CControlUI;
using zth::duilib::CDialogBuilder;
using zth::duilib::CDuiString;
using zth::duilib::CEditUI;
using zth::duilib::CHorizontalLayoutUI;
using zth::duilib::CLabelUI;
using zth::duilib::CListElementUI;
using zth::duilib::CListLabelElementUI;
using zth::duilib::COptionUI;
using zth::duilib::CPaintManagerUI;
using zth::duilib::CProgressUI;
using zth::duilib::CRichEditUI;
using zth::duilib::CScrollBarUI;
using zth::duilib::CSliderUI;
using zth::duilib::CTabLayoutUI;
using zth::duilib::CTextUI;
using zth::duilib::CVerticalLayoutUI;
using zth::duilib::CWindowWnd;
using zth::duilib::IContainerUI;
using zth::duilib::IDialogBuilderCallback;
using zth::duilib::WindowImplBase;

// Events, notifications and notifiers.
using zth::duilib::IMessageFilterUI;
using zth::duilib::INotifyUI;
using zth::duilib::TEventUI;
using zth::duilib::TNotifyUI;
using enum zth::duilib::EVENTTYPE_UI;
using zth::duilib::IsMouseEvent;
using zth::duilib::SB_LINEDOWN;
using zth::duilib::SB_LINEUP;

// The notification types the library sends itself (the program's own are in ui/notifyTypes.h).
using zth::duilib::DUI_MSGTYPE_CLICK;
using zth::duilib::DUI_MSGTYPE_ITEMSELECT;
using zth::duilib::DUI_MSGTYPE_TABSELECT;
using zth::duilib::DUI_MSGTYPE_KILLFOCUS;
using zth::duilib::DUI_MSGTYPE_LINK;
using zth::duilib::DUI_MSGTYPE_MENU;
using zth::duilib::DUI_MSGTYPE_MOUSEENTER;
using zth::duilib::DUI_MSGTYPE_MOUSELEAVE;
using zth::duilib::DUI_MSGTYPE_RETURN;
using zth::duilib::DUI_MSGTYPE_SELECTCHANGED;
using zth::duilib::DUI_MSGTYPE_SETFOCUS;
using zth::duilib::DUI_MSGTYPE_TEXTCHANGED;
using zth::duilib::DUI_MSGTYPE_TIMER;
using zth::duilib::DUI_MSGTYPE_VALUECHANGED;
using zth::duilib::DUI_MSGTYPE_WINDOWINIT;

// Control states and FindControl flags.
using zth::duilib::UIFIND_ALL;
using zth::duilib::UIFIND_ENABLED;
using zth::duilib::UIFIND_HITTEST;
using zth::duilib::UIFIND_ME_FIRST;
using zth::duilib::UIFIND_TOPFIRST;
using zth::duilib::UIFIND_UPDATETEST;
using zth::duilib::UIFIND_VISIBLE;
using zth::duilib::UISTATE_CAPTURED;
using zth::duilib::UISTATE_DISABLED;
using zth::duilib::UISTATE_FOCUSED;
using zth::duilib::UISTATE_HOT;
using zth::duilib::UISTATE_PUSHED;
using zth::duilib::UISTATE_READONLY;
using zth::duilib::UISTATE_SELECTED;

// Drawing: the render engine, image attributes, clipping, and the text and edit styles.
using zth::duilib::CRenderClip;
using zth::duilib::CRenderEngine;
using zth::duilib::ImageCache;
using zth::duilib::TDrawInfo;
using zth::duilib::DT_BOTTOM;
using zth::duilib::DT_CALCRECT;
using zth::duilib::DT_CENTER;
using zth::duilib::DT_END_ELLIPSIS;
using zth::duilib::DT_EXPANDTABS;
using zth::duilib::DT_LEFT;
using zth::duilib::DT_NOCLIP;
using zth::duilib::DT_NOPREFIX;
using zth::duilib::DT_PATH_ELLIPSIS;
using zth::duilib::DT_RIGHT;
using zth::duilib::DT_SINGLELINE;
using zth::duilib::DT_TOP;
using zth::duilib::DT_VCENTER;
using zth::duilib::DT_WORD_ELLIPSIS;
using zth::duilib::DT_WORDBREAK;
using zth::duilib::ES_CENTER;
using zth::duilib::ES_LEFT;
using zth::duilib::ES_MULTILINE;
using zth::duilib::ES_READONLY;
using zth::duilib::ES_RIGHT;

// The display's scale and the program's awareness of it.
using zth::duilib::CDPI;
using zth::duilib::PROCESS_PER_MONITOR_DPI_AWARE;

// Value types and rectangle helpers.
using zth::duilib::CDuiPoint;
using zth::duilib::CDuiPtrArray;
using zth::duilib::CDuiRect;
using zth::duilib::CDuiSize;
using zth::duilib::ATOM;
using zth::duilib::BYTE;
using zth::duilib::COLORREF;
using zth::duilib::DWORD;
using zth::duilib::HBITMAP;
using zth::duilib::HDC;
using zth::duilib::HINSTANCE;
using zth::duilib::HWND;
using zth::duilib::INT_PTR;
using zth::duilib::LONG;
using zth::duilib::LONG_PTR;
using zth::duilib::LPARAM;
using zth::duilib::LPCTSTR;
using zth::duilib::LPTSTR;
using zth::duilib::LPVOID;
using zth::duilib::LRESULT;
using zth::duilib::MSG;
using zth::duilib::POINT;
using zth::duilib::RECT;
using zth::duilib::SIZE;
using zth::duilib::TCHAR;
using zth::duilib::UINT;
using zth::duilib::UINT_PTR;
using zth::duilib::WORD;
using zth::duilib::WPARAM;
using zth::duilib::IntersectRect;
using zth::duilib::IsRectEmpty;
using zth::duilib::PtInRect;
using zth::duilib::UnionRect;
