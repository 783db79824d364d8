// The pointer's shape: the standard cursors by their resource ids, the shape shown now, and the
// name of each shape in the desktop's cursor theme. UI thread only.
#pragma once

#include <cstdint>

#include "platform/win/winTypes.h"

namespace zth::win {

// Resource ids of the standard cursors (integer resources, as LoadCursorW takes them).
inline const wchar_t* const IDC_ARROW = reinterpret_cast<const wchar_t*>(std::uintptr_t{32512});
inline const wchar_t* const IDC_IBEAM = reinterpret_cast<const wchar_t*>(std::uintptr_t{32513});
inline const wchar_t* const IDC_WAIT = reinterpret_cast<const wchar_t*>(std::uintptr_t{32514});
inline const wchar_t* const IDC_CROSS = reinterpret_cast<const wchar_t*>(std::uintptr_t{32515});
inline const wchar_t* const IDC_SIZENWSE = reinterpret_cast<const wchar_t*>(std::uintptr_t{32642});
inline const wchar_t* const IDC_SIZENESW = reinterpret_cast<const wchar_t*>(std::uintptr_t{32643});
inline const wchar_t* const IDC_SIZEWE = reinterpret_cast<const wchar_t*>(std::uintptr_t{32644});
inline const wchar_t* const IDC_SIZENS = reinterpret_cast<const wchar_t*>(std::uintptr_t{32645});
inline const wchar_t* const IDC_SIZEALL = reinterpret_cast<const wchar_t*>(std::uintptr_t{32646});
inline const wchar_t* const IDC_NO = reinterpret_cast<const wchar_t*>(std::uintptr_t{32648});
inline const wchar_t* const IDC_HAND = reinterpret_cast<const wchar_t*>(std::uintptr_t{32649});

// The standard cursor with that id (the instance must be null); null for any other name.
HCURSOR LoadCursorW(HINSTANCE instance, const wchar_t* name);
// Shows the shape (null hides the pointer) and returns the one shown before.
HCURSOR SetCursor(HCURSOR cursor);
HCURSOR GetCursor();

// The shape's name in the desktop's cursor theme ("default", "pointer", "ew-resize" ...); null
// for no shape.
const char* CursorThemeName(HCURSOR cursor);

}  // namespace zth::win
