// The registers of named preview items.
#include "editkit/canvas/previewItemRegistry.h"

#include <algorithm>
#include <vector>

namespace {

// Every register that exists; the canvas reaches them all when an item leaves it.
std::vector<PreviewItemRegistry*>& liveRegistries() {
    static std::vector<PreviewItemRegistry*> registries;
    return registries;
}

}  // namespace

PreviewItemRegistry::PreviewItemRegistry() { liveRegistries().push_back(this); }

PreviewItemRegistry::~PreviewItemRegistry() { std::erase(liveRegistries(), this); }

void PreviewItemRegistry::set(std::string name, CDrawItem* item) {
    if (item != nullptr)
        _items[std::move(name)] = item;
}

CDrawItem* PreviewItemRegistry::find(const std::string& name) const {
    const auto found = _items.find(name);
    return found == _items.end() ? nullptr : found->second;
}

void PreviewItemRegistry::forgetEverywhere(const CDrawItem* item) {
    if (item == nullptr)
        return;
    for (PreviewItemRegistry* registry : liveRegistries())
        std::erase_if(registry->_items, [item](const auto& entry) { return entry.second == item; });
}
