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
