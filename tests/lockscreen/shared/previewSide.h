// The preview side of a style page as the sub-page test windows build it: a canvas of the lock
// screen at a quarter of its size and the position panel's four fields.
#pragma once

#include "editkit/canvas/drawPreview.h"
#include "editkit/canvas/positionFrame.h"
#include "platform/duilib/editUI.h"
#include "platform/duilib/horizontalLayoutUI.h"

namespace zth::test {

// A canvas of the 1080 x 1920 screen, or 1080 x 2160 when tall, shown 270 wide; the mouse edits
// its items.
inline CDrawPreview* NewLockCanvas(bool tall) {
    auto* canvas = new CDrawPreview(1080, tall ? 2160 : 1920, false);
    canvas->SetFixedWidth(270);
    canvas->SetFixedHeight(tall ? 540 : 480);
    canvas->setMouseEditing(true);
    return canvas;
}

// A row of the x, y, width and height fields, kept in `panel`.
inline CHorizontalLayoutUI* NewPositionFields(CPositionFrame& panel) {
    auto* fields = new CHorizontalLayoutUI;
    fields->SetFixedHeight(24);
    for (CEditUI** field : {&panel.xEdit, &panel.yEdit, &panel.widthEdit, &panel.heightEdit}) {
        *field = new CEditUI;
        (*field)->SetFixedWidth(60);
        fields->Add(*field);
    }
    return fields;
}

}  // namespace zth::test
