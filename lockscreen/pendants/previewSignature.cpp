// Rectangles and picture files as parts of canvas item signatures.
#include "lockscreen/pendants/previewSignature.h"

#include "model/utils/pathUtils.h"
#include "platform/sys/utf.h"
#include "ui/recentFileState.h"

std::string RectText(const RECT& rect) {
    return std::to_string(rect.left) + ',' + std::to_string(rect.top) + ',' + std::to_string(rect.right) + ',' +
           std::to_string(rect.bottom);
}

std::string PictureFileState(const std::wstring& path) {
    if (path.empty())
        return {};
    const std::string file = zth::sys::wideToUtf8(path);
    const std::wstring resolved = ResolveModulePath(path);
    // Most paths need no resolving: their text is converted once.
    return file + '@' + RecentFileState(resolved == path ? file : zth::sys::wideToUtf8(resolved));
}
