// File stamps kept beside the pictures in the picture cache.
#include "ui/recentFileState.h"

#include <memory>

#include "platform/gdiplus/pictureCache.h"

namespace {

// What is kept of a file: its stamp, and its text made once.
struct KeptState {
    std::optional<zth::sys::FileStamp> stamp;
    std::string text;
};

// The state the cache found the file in; null only when nothing could be made.
std::shared_ptr<const KeptState> recentState(const std::string& path) {
    using zth::gdiplus::PictureCache;
    zth::gdiplus::Status status = zth::gdiplus::Ok;
    const std::shared_ptr<const void> kept = PictureCache::instance().derivedFromStamp(
        path, "state",
        [](const std::optional<zth::sys::FileStamp>& stamp) {
            PictureCache::Made made;
            auto state = std::make_shared<KeptState>();
            state->stamp = stamp;
            state->text = zth::sys::StampTextOf(stamp);
            made.bytes = sizeof(KeptState) + state->text.size();
            made.value = std::move(state);
            return made;
        },
        status);
    return std::static_pointer_cast<const KeptState>(kept);
}

}  // namespace

std::optional<zth::sys::FileStamp> RecentFileStamp(const std::string& path) {
    const std::shared_ptr<const KeptState> state = recentState(path);
    return state != nullptr ? state->stamp : std::nullopt;
}

std::string RecentFileState(const std::string& path) {
    const std::shared_ptr<const KeptState> state = recentState(path);
    return state != nullptr ? state->text : std::string("-");
}

bool RecentRegularFile(const std::string& path) { return !path.empty() && RecentFileStamp(path).has_value(); }
