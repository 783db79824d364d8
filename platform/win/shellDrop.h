// Files dropped on a window: WM_DROPFILES carries an HDROP whose file list and point stay valid
// until the message has been handled, however many handlers read it and release it meanwhile.
#pragma once

#include "platform/win/winTypes.h"

namespace zth::win {

// Sets or clears WS_EX_ACCEPTFILES.
void DragAcceptFiles(HWND hwnd, bool accept);

// index 0xFFFFFFFF: the number of files. Otherwise, with a null buffer, the length of that file's
// path; with a buffer, copies at most size - 1 characters and a NUL and returns the number copied.
// 0 for an unknown drop or index.
UINT DragQueryFileW(HDROP drop, UINT index, wchar_t* buffer, UINT size);
// The drop point in client coordinates of the window that received the drop; true when it lies
// in the client area.
bool DragQueryPoint(HDROP drop, POINT* point);
// Releasing a drop is the layer's own business: the list goes once WM_DROPFILES has been
// dispatched, so every handler of that message may read it and call this without harm.
void DragFinish(HDROP drop);

}  // namespace zth::win
