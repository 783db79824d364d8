// The windows filling in: the copies on their way to each, the areas that went without them and
// the copies each holds until it drew them.
#include "platform/duilib/paintPictures.h"

#include <algorithm>
#include <atomic>
#include <map>
#include <mutex>
#include <set>
#include <utility>

#include "platform/gdiplus/pictureLoader.h"
#include "platform/win/messages.h"
#include "platform/win/promisedPosts.h"

namespace zth::duilib {

namespace {

using Key = gdiplus::SizedPicture;

struct WindowPictures {
    // By copy on its way, the areas that went without it (an empty one: the whole window).
    std::map<Key, std::vector<RECT>> onTheirWay;
    // The areas whose copies arrived, to be painted again, and whether the window was told.
    std::vector<RECT> arrivedAreas;
    bool told = false;
    std::set<std::shared_ptr<const gdiplus::SharedPixels>> held;
};

// Workers reach the windows' records only through this lock.
std::mutex g_mutex;
std::map<HWND, WindowPictures> g_windows;
std::atomic<std::uint64_t> g_arrivals{0};

// Touched on the UI thread only.
PaintPictures::Scope* g_scope = nullptr;
PaintPictures::Area* g_area = nullptr;
std::uint64_t g_misses = 0;

void addArea(std::vector<RECT>& areas, const RECT& area) {
    const auto same = [&area](const RECT& other) {
        return other.left == area.left && other.top == area.top && other.right == area.right &&
               other.bottom == area.bottom;
    };
    if (std::none_of(areas.begin(), areas.end(), same))
        areas.push_back(area);
}

// On a worker: the copy is the window's until it drew it, and the window paints again.
void arrive(HWND window, const Key& key, std::shared_ptr<const gdiplus::SharedPixels> copy) {
    // Arrivals before the window handled the first one are painted with it.
    bool tell = false;
    {
        const std::lock_guard lock(g_mutex);
        const auto pictures = g_windows.find(window);
        if (pictures != g_windows.end()) {
            tell = !std::exchange(pictures->second.told, true);
            const auto waiting = pictures->second.onTheirWay.find(key);
            if (waiting != pictures->second.onTheirWay.end()) {
                for (const RECT& area : waiting->second)
                    addArea(pictures->second.arrivedAreas, area);
                pictures->second.onTheirWay.erase(waiting);
            }
            if (copy != nullptr)
                pictures->second.held.insert(copy);
        }
    }
    if (copy != nullptr)
        ++g_arrivals;
    // A window whose end its paint manager did not see is forgotten here.
    if (tell && !win::PostMessageW(window, PaintPictures::kArrivedMessage, 0, 0))
        PaintPictures::forget(window);
    win::PostKept();
}

}  // namespace

PaintPictures::Scope::Scope(HWND window) : _window(window), _outer(g_scope) { g_scope = this; }

PaintPictures::Scope::~Scope() {
    g_scope = _outer;
    if (_window == nullptr)
        return;
    // A paint within a paint of the same window is part of it.
    for (Scope* outer = _outer; outer != nullptr; outer = outer->_outer)
        if (outer->_window == _window) {
            outer->_handed.insert(outer->_handed.end(), _handed.begin(), _handed.end());
            outer->_missed = outer->_missed || _missed;
            return;
        }
    const std::lock_guard lock(g_mutex);
    const auto pictures = g_windows.find(_window);
    if (pictures == g_windows.end())
        return;
    WindowPictures& record = pictures->second;
    if (_missed || !record.onTheirWay.empty() || !record.arrivedAreas.empty())
        record.held.insert(_handed.begin(), _handed.end());
    else
        g_windows.erase(pictures);
}

PaintPictures::Area::Area(const RECT& rect) : _rect(rect), _outer(g_area) { g_area = this; }

PaintPictures::Area::~Area() { g_area = _outer; }

std::shared_ptr<const gdiplus::SharedPixels> PaintPictures::scaled(const std::string& path, int width, int height,
                                                                   gdiplus::Status& status,
                                                                   gdiplus::PictureCache::Freshness* handedAt) {
    gdiplus::PictureLoader& loader = gdiplus::PictureLoader::instance();
    gdiplus::PictureLoader::Outcome outcome = gdiplus::PictureLoader::Outcome::AtOnce;
    Scope* scope = g_scope;
    if (scope == nullptr || scope->_window == nullptr)
        return loader.scaled(path, width, height, status, handedAt, nullptr, outcome);
    std::shared_ptr<const gdiplus::SharedPixels> copy =
        gdiplus::PictureCache::instance().keptScaled(path, width, height, status, handedAt);
    if (copy == nullptr && status == gdiplus::WrongState) {
        const HWND window = scope->_window;
        Key key{path, width, height};
        const RECT area = g_area != nullptr ? g_area->_rect : RECT{0, 0, 0, 0};
        bool asked = false;
        {
            const std::lock_guard lock(g_mutex);
            auto [waiting, added] = g_windows[window].onTheirWay.try_emplace(key);
            addArea(waiting->second, area);
            asked = !added;
        }
        if (!asked) {
            // Promised before a worker can keep it.
            win::PromisePost();
            copy = loader.scaled(path, width, height, status, handedAt,
                                 [window, key](std::shared_ptr<const gdiplus::SharedPixels> made) {
                                     arrive(window, key, std::move(made));
                                 },
                                 outcome);
            if (outcome == gdiplus::PictureLoader::Outcome::AtOnce) {
                {
                    const std::lock_guard lock(g_mutex);
                    g_windows[window].onTheirWay.erase(key);
                }
                win::PostKept();
            }
        }
        if (copy == nullptr && status == gdiplus::WrongState) {
            ++g_misses;
            scope->_missed = true;
        }
    }
    if (copy != nullptr)
        scope->_handed.push_back(copy);
    return copy;
}

std::vector<RECT> PaintPictures::takeArrivedAreas(HWND window) {
    const std::lock_guard lock(g_mutex);
    const auto pictures = g_windows.find(window);
    if (pictures == g_windows.end())
        return {};
    pictures->second.told = false;
    return std::exchange(pictures->second.arrivedAreas, {});
}

void PaintPictures::forget(HWND window) {
    const std::lock_guard lock(g_mutex);
    g_windows.erase(window);
}

std::uint64_t PaintPictures::arrivals() { return g_arrivals.load(); }

std::uint64_t PaintPictures::misses() { return g_misses; }

std::size_t PaintPictures::held() {
    const std::lock_guard lock(g_mutex);
    std::size_t count = 0;
    for (const auto& [window, pictures] : g_windows)
        count += pictures.held.size();
    return count;
}

}  // namespace zth::duilib
