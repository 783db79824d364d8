// Reading the file list of a drop.
#include "platform/win/shellDrop.h"

#include <algorithm>

#include "platform/win/backend.h"
#include "platform/win/windowState.h"

namespace zth::win {

namespace {

// Gives null both when detail::running() is false, in which case the state is not touched, and
// when the handle is not in the map. The pointer leads into the map's own entry, so it must not be
// kept past the call.
detail::Drop* findDrop(HDROP drop) {
    if (!detail::running())
        return nullptr;
    auto& drops = detail::state().drops;
    const auto it = drops.find(drop);
    return it == drops.end() ? nullptr : &it->second;
}

}  // namespace

void DragAcceptFiles(HWND hwnd, bool accept) {
    detail::Window* window = detail::find(hwnd);
    if (window == nullptr)
        return;
    if (accept)
        window->exStyle |= WS_EX_ACCEPTFILES;
    else
        window->exStyle &= ~WS_EX_ACCEPTFILES;
    detail::backend().windowChanged(hwnd, ChangeStyle);
}

UINT DragQueryFileW(HDROP drop, UINT index, wchar_t* buffer, UINT size) {
    const detail::Drop* record = findDrop(drop);
    if (record == nullptr)
        return 0;
    // Tested before the range check, which would take 0xFFFFFFFF for an index past the end and
    // answer 0.
    if (index == 0xFFFFFFFFu)
        return static_cast<UINT>(record->paths.size());
    if (index >= record->paths.size())
        return 0;
    const std::wstring& path = record->paths[index];
    if (buffer == nullptr)
        return static_cast<UINT>(path.size());
    // With size 0 there is no room even for the NUL, and size - 1 would wrap round to 0xFFFFFFFF
    // and let the whole path through.
    if (size == 0)
        return 0;
    // A path of 10 characters with size 8 copies 7 and puts the NUL at buffer[7]; size 11 takes it
    // all.
    const UINT count = std::min(static_cast<UINT>(path.size()), size - 1);
    std::copy_n(path.begin(), count, buffer);
    buffer[count] = L'\0';
    return count;
}

bool DragQueryPoint(HDROP drop, POINT* point) {
    const detail::Drop* record = findDrop(drop);
    if (record == nullptr || point == nullptr)
        return false;
    *point = record->point;
    return record->inClient;
}

void DragFinish(HDROP) {}

}  // namespace zth::win
