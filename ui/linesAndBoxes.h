// Boxes and separator lines for panels built in code: a horizontal and a vertical layout that
// append fixed spacers, stretches and one-pixel lines.
#pragma once

#include "platform/duilib/horizontalLayoutUI.h"
#include "platform/duilib/verticalLayoutUI.h"
#include "ui/duiNames.h"

// A one-pixel horizontal line in an ARGB colour, indented by its left and right margins.
class ZHLine : public CControlUI {
public:
    ZHLine(DWORD color, int leftMargin, int rightMargin);
};

// The spacers and stretches are plain controls owned by the box, like any other child.
class ZHorizontalBox : public CHorizontalLayoutUI {
public:
    // A spacer n pixels wide.
    void addSpacing(int n);
    // A spacer without a fixed width: it takes a share of the free width.
    void addStretch();
};

class ZVerticalBox : public CVerticalLayoutUI {
public:
    // Appends a line across the box and returns it.
    ZHLine* addLine(DWORD color, int leftMargin, int rightMargin);
    // A spacer n pixels high.
    void addSpacing(int n);
    // A spacer without a fixed height: it takes a share of the free height.
    void addStretch();
};

// The control centred in a column of the given width, itself centred in the box returned:
// [stretch, column [stretch, control, stretch], stretch]. Without a control the box is empty.
ZHorizontalBox* CentredInColumn(CControlUI* control, int width);
// The same with the control `top` pixels below the column's top rather than centred down:
// [stretch, column [control], stretch].
ZHorizontalBox* CentredInColumn(CControlUI* control, int width, int top);
