// A canvas item that carries other items: it paints them over its own fill and picture and moves
// them with it. It owns its children.
#pragma once

#include <vector>

#include "editkit/canvas/drawItem.h"

class CDrawContainer : public CDrawItem {
public:
    // The canvas never resizes a container.
    CDrawContainer(int left, int top, int right, int bottom);
    ~CDrawContainer() override;

    // Stores the new bounds and translates every child by the move of the left and top edges;
    // children keep their size.
    void setPos(int left, int top, int right, int bottom, int dx, int dy) override;
    // Fill, picture at its own size, a thin frame when selected, then the children, each centred
    // in its bounds.
    void paint(zth::gdiplus::Graphics& graphics) override;
    // Its own and its children's.
    void releaseHeldPictures() override;

    // The child joins the container's canvas and is appended; a null child is ignored.
    void addChild(CDrawItem* child);
    const std::vector<CDrawItem*>& getChildren() const { return _children; }

private:
    std::vector<CDrawItem*> _children;
};
