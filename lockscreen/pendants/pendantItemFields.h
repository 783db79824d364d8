// The lock-screen pages' names for the fields of a PictureItemInfo that holds a pendant of the
// amazing layout or a preview item: each accessor answers the record's field that keeps the value,
// so that the mapping is written in this one place. A const record gives const references.
#pragma once

#include <concepts>
#include <type_traits>

#include "editkit/pictures/pictureItemInfo.h"

template <class T>
concept PictureItemRecord = std::same_as<std::remove_const_t<T>, PictureItemInfo>;

// A pendant as the pendant set reads it.
namespace PendantItem {

// The number of items in the set when the reading began, plus the display index.
template <PictureItemRecord T> auto& id(T& item) { return item.index; }
// The pendant's position in the layout's display order; references are matched by it.
template <PictureItemRecord T> auto& displayIndex(T& item) { return item.elementId; }
// The layer kind (1 to 3) the item was read from.
template <PictureItemRecord T> auto& layerKind(T& item) { return item.elementSubId; }
// The model's kind bits: 1 still picture, 2 scale, 4 translate, 8 alpha, 16 rotate, 32 frames.
template <PictureItemRecord T> auto& kindBits(T& item) { return item.elementKind; }
// The translated labels of the pendant's effects.
template <PictureItemRecord T> auto& kindLabel(T& item) { return item.formatText; }
// The pendant's name.
template <PictureItemRecord T> auto& text(T& item) { return item.displayName; }
// The absolute path of the picture shown for it.
template <PictureItemRecord T> auto& picturePath(T& item) { return item.filePath; }
// The "visible" expression as read, or the one last applied through the set.
template <PictureItemRecord T> auto& visibleExpression(T& item) { return item.elementValue; }
// Some visibility option claims the pendant.
template <PictureItemRecord T> auto& inUse(T& item) { return item.elementFlag; }
// The pendant list panel shows it on the preview.
template <PictureItemRecord T> auto& previewed(T& item) { return item.shown; }
// The visibility option code that claims it, 0 when none.
template <PictureItemRecord T> auto& visibilityOption(T& item) { return item.extra; }
// The name recorded when an option was applied.
template <PictureItemRecord T> auto& stateName(T& item) { return item.elementKey; }
// The "interpolator" attribute.
template <PictureItemRecord T> auto& interpolator(T& item) { return item.extraText; }
// The rectangle's size in layout pixels (x and y keep their own names).
template <PictureItemRecord T> auto& w(T& item) { return item.width; }
template <PictureItemRecord T> auto& h(T& item) { return item.height; }

}  // namespace PendantItem

// An element the lock-screen pages put on the preview canvas (text, clock piece, button).
namespace PreviewItem {

// The element key by which the canvas and the pages name the item.
template <PictureItemRecord T> auto& key(T& item) { return item.elementKey; }
template <PictureItemRecord T> auto& text(T& item) { return item.displayName; }
template <PictureItemRecord T> auto& picturePath(T& item) { return item.filePath; }
template <PictureItemRecord T> auto& textSize(T& item) { return item.elementId; }
// ARGB.
template <PictureItemRecord T> auto& textColor(T& item) { return item.value; }
// 0 left, 1 center, 2 right.
template <PictureItemRecord T> auto& textAlign(T& item) { return item.extra; }

}  // namespace PreviewItem
