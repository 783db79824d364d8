// The standard cursors and the shape shown now.
#include "platform/win/cursors.h"

#include <algorithm>
#include <iterator>
#include <utility>

#include "platform/sys/zassert.h"
#include "platform/win/windowState.h"

namespace zth::win {

namespace {

// Keeps the pointer's shape as a handle that is simply the resource id cast to a pointer, so no
// cursor object is created or freed. LoadCursorW admits only ids found in the table, and
// CursorThemeName turns a handle back into its id to look up the name. SetCursor records the shape
// in the shared UI state and tells the backend.
struct StandardCursor {
    std::uintptr_t id;
    const char* themeName;
};

// Resource id to the name of the same shape in the desktop's cursor theme.
constexpr StandardCursor kStandardCursors[] = {
    {32512, "default"},     {32513, "text"},        {32514, "wait"},      {32515, "crosshair"},
    {32642, "nwse-resize"}, {32643, "nesw-resize"}, {32644, "ew-resize"}, {32645, "ns-resize"},
    {32646, "move"},        {32648, "not-allowed"}, {32649, "pointer"},
};

const StandardCursor* standardCursor(std::uintptr_t id) {
    const auto it = std::find_if(std::begin(kStandardCursors), std::end(kStandardCursors),
                                 [id](const StandardCursor& c) { return c.id == id; });
    return it == std::end(kStandardCursors) ? nullptr : it;
}

}  // namespace

HCURSOR LoadCursorW(HINSTANCE instance, const wchar_t* name) {
    const auto id = reinterpret_cast<std::uintptr_t>(name);
    if (instance != nullptr || standardCursor(id) == nullptr)
        return nullptr;
    return reinterpret_cast<HCURSOR>(id);
}

HCURSOR SetCursor(HCURSOR cursor) {
    if (!ZASSERT(detail::onUiThread()))
        return nullptr;
    detail::State& s = detail::state();
    const HCURSOR previous = std::exchange(s.cursor, cursor);
    // Setting the same shape again does not reach the backend, so callers may repeat it on every
    // pointer move.
    if (previous != cursor)
        s.backend->cursorChanged(cursor);
    return previous;
}

HCURSOR GetCursor() { return detail::onUiThread() ? detail::state().cursor : nullptr; }

const char* CursorThemeName(HCURSOR cursor) {
    // A null cursor becomes id 0, which the table does not hold, so it has no name.
    const StandardCursor* standard = standardCursor(reinterpret_cast<std::uintptr_t>(cursor));
    return standard ? standard->themeName : nullptr;
}

}  // namespace zth::win
