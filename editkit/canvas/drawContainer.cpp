// Containers of the preview canvas.
#include "editkit/canvas/drawContainer.h"

#include "platform/gdiplus/brush.h"
#include "platform/gdiplus/graphics.h"
#include "platform/gdiplus/pen.h"

using zth::gdiplus::Color;

CDrawContainer::CDrawContainer(int left, int top, int right, int bottom) : CDrawItem(left, top, right, bottom, true) {
    setKind(kKindContainer);
}

CDrawContainer::~CDrawContainer() {
    for (CDrawItem* child : _children)
        delete child;
}

// The last two arguments go unused: the children's move is taken from the bounds before and after,
// so they follow the distance the container really went when clamping cuts a request short. With
// left going from 100 to 130, a child spanning 110 to 150 ends at 140 to 180.
void CDrawContainer::setPos(int left, int top, int right, int bottom, int, int) {
    const RECT old = getBounds();
    setBounds(left, top, right, bottom);
    // Both corners lie in the canvas's range, the one asked for clamped into it.
    const RECT now = getBounds();
    const int moveX = now.left - old.left;
    const int moveY = now.top - old.top;
    for (CDrawItem* child : _children) {
        const RECT r = child->getBounds();
        // The call is virtual, so a container among the children carries its own children along.
        child->setPos(r.left + moveX, r.top + moveY, r.right + moveX, r.bottom + moveY, 0, 0);
    }
    invalidate();
}

void CDrawContainer::paint(zth::gdiplus::Graphics& graphics) {
    const RECT bounds = getBounds();
    const int width = bounds.right - bounds.left;
    const int height = bounds.bottom - bounds.top;
    if (getFillColor() != 0) {
        const zth::gdiplus::SolidBrush fill{Color(getFillColor())};
        graphics.FillRectangle(&fill, bounds.left, bounds.top, width, height);
    }
    const zth::sys::PixelSize size = pictureSize();
    const int pictureWidth = static_cast<int>(size.width);
    const int pictureHeight = static_cast<int>(size.height);
    drawPicturePart(graphics, size, {bounds.left, bounds.top, pictureWidth, pictureHeight},
                    {0, 0, pictureWidth, pictureHeight});
    // A child is painted through paintBody, which is not virtual, so its own override of paint
    // does not run here. The centring flag stays set on the child afterwards.
    for (CDrawItem* child : _children) {
        child->setCenterPicture(true);
        child->paintBody(graphics);
    }
    // Over the children, which fill the bounds (the clock's digits), as a single item shows it.
    if (isSelected())
        paintSelectionFrame(graphics);
}

void CDrawContainer::releaseHeldPictures() {
    CDrawItem::releaseHeldPictures();
    for (CDrawItem* child : _children)
        child->releaseHeldPictures();
}

void CDrawContainer::addChild(CDrawItem* child) {
    if (child == nullptr)
        return;
    // The canvas is copied at this moment and setOwner does not reach the children, so the
    // container needs its canvas before it is given any.
    child->setOwner(getOwner());
    _children.push_back(child);
}
