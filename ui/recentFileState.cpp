// File states kept beside the pictures in the picture cache.
#include "ui/recentFileState.h"

#include <memory>

#include "platform/gdiplus/pictureCache.h"
#include "platform/sys/fileStamp.h"

std::string RecentFileState(const std::string& path) {
    using zth::gdiplus::PictureCache;
    zth::gdiplus::Status status = zth::gdiplus::Ok;
    const std::shared_ptr<const void> kept = PictureCache::instance().derived(
        path, "state",
        [&path] {
            PictureCache::Made made;
            auto state = std::make_shared<const std::string>(zth::sys::StampText(path));
            made.bytes = state->size();
            made.value = std::move(state);
            return made;
        },
        status);
    return kept != nullptr ? *std::static_pointer_cast<const std::string>(kept) : std::string("-");
}
