// The control library's names as the pages write them: the layers above the platform (ui/, editkit/,
// export/, the module editors, lockscreen/, app/) include this header instead of spelling the
// library's namespace in every declaration.
#pragma once

#include "platform/duilib/duiTypes.h"
#include "platform/duilib/uiEvents.h"

namespace zth::duilib {
class CButtonUI;
class CCheckBoxUI;
class CComboUI;
class CContainerUI;
class CControlUI;
class CDialogBuilder;
class CDuiString;
class CEditUI;
class CHorizontalLayoutUI;
class CLabelUI;
class CListElementUI;
class CListLabelElementUI;
class COptionUI;
class CPaintManagerUI;
class CProgressUI;
class CRenderEngine;
class CRichEditUI;
class CScrollBarUI;
class CSliderUI;
class CTabLayoutUI;
class CTextUI;
class CVerticalLayoutUI;
class CWindowWnd;
class IContainerUI;
class IDialogBuilderCallback;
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
using zth::duilib::CRenderEngine;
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

// Value types.
using zth::duilib::CDuiPoint;
using zth::duilib::CDuiPtrArray;
using zth::duilib::CDuiRect;
using zth::duilib::CDuiSize;
using zth::duilib::BYTE;
using zth::duilib::COLORREF;
using zth::duilib::DWORD;
using zth::duilib::HDC;
using zth::duilib::HINSTANCE;
using zth::duilib::HWND;
using zth::duilib::LPARAM;
using zth::duilib::LPCTSTR;
using zth::duilib::LPTSTR;
using zth::duilib::LPVOID;
using zth::duilib::LRESULT;
using zth::duilib::POINT;
using zth::duilib::RECT;
using zth::duilib::SIZE;
using zth::duilib::TCHAR;
using zth::duilib::UINT;
using zth::duilib::WPARAM;
