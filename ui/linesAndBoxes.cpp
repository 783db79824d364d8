// Boxes and separator lines for panels built in code.
#include "ui/linesAndBoxes.h"

ZHLine::ZHLine(DWORD color, int leftMargin, int rightMargin) {
    SetBkColor(color);
    SetFixedHeight(1);
    SetPadding(RECT{leftMargin, 0, rightMargin, 0});
}

void ZHorizontalBox::addSpacing(int n) {
    auto* spacer = new CControlUI;
    spacer->SetFixedWidth(n);
    Add(spacer);
}

void ZHorizontalBox::addStretch() { Add(new CControlUI); }

ZHLine* ZVerticalBox::addLine(DWORD color, int leftMargin, int rightMargin) {
    auto* line = new ZHLine(color, leftMargin, rightMargin);
    Add(line);
    return line;
}

void ZVerticalBox::addSpacing(int n) {
    auto* spacer = new CControlUI;
    spacer->SetFixedHeight(n);
    Add(spacer);
}

void ZVerticalBox::addStretch() { Add(new CControlUI); }

namespace {

// [stretch, column, stretch] around the control in a column of the width; `top` < 0 centres it
// down the column, else puts it that far below the column's top.
ZHorizontalBox* inColumn(CControlUI* control, int width, int top) {
    auto* box = new ZHorizontalBox;
    if (control == nullptr)
        return box;
    auto* column = new ZVerticalBox;
    column->SetFixedWidth(width);
    if (top < 0)
        column->addStretch();
    else
        column->addSpacing(top);
    column->Add(control);
    column->addStretch();
    box->addStretch();
    box->Add(column);
    box->addStretch();
    return box;
}

}  // namespace

ZHorizontalBox* CentredInColumn(CControlUI* control, int width) {
    return inColumn(control, width, -1);
}

ZHorizontalBox* CentredInColumn(CControlUI* control, int width, int top) {
    return inColumn(control, width, top);
}
