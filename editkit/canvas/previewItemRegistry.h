// A program-wide register of named preview items, through which a lock-screen page finds the
// canvas items of its elements again by name. It never owns the items: an item's entry leaves the
// register when the item leaves its canvas (the canvas calls forgetEverywhere), so no entry ever
// refers to a deleted item. UI thread only.
#pragma once

#include <map>
#include <string>

class CDrawItem;

class PreviewItemRegistry {
public:
    // Names in ascending byte order.
    using Map = std::map<std::string, CDrawItem*>;

    PreviewItemRegistry();
    ~PreviewItemRegistry();
    PreviewItemRegistry(const PreviewItemRegistry&) = delete;
    PreviewItemRegistry& operator=(const PreviewItemRegistry&) = delete;

    // Enters the item under the name, in place of the item the name had; a null item changes
    // nothing.
    void set(std::string name, CDrawItem* item);
    // Null for a name without entry.
    CDrawItem* find(const std::string& name) const;
    const Map& items() const { return _items; }
    Map::const_iterator begin() const { return _items.begin(); }
    Map::const_iterator end() const { return _items.end(); }
    // Empties the register (the program's state put back between tests).
    void clear() { _items.clear(); }

    // Drops the item's entries from every register.
    static void forgetEverywhere(const CDrawItem* item);

private:
    Map _items;
};
