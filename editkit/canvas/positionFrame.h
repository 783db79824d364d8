// The four number fields (x, y, width, height) beside the preview canvas that show and set the
// position of the selected element: the host page looks its own controls up by name and stores
// them here, and the frame moves the fields' texts to and from the element's attribute map. The
// frame is never placed in the control tree; the controls stay the host page's.
#pragma once

#include <array>
#include <utility>

#include "model/utils/stringMap.h"
#include "platform/duilib/containerUI.h"
#include "ui/duiNames.h"

class CPositionFrame : public CContainerUI, public INotifyUI {
public:
    CPositionFrame() = default;

    // Inserts ("x", x text), ("y", y text), ("w", width text), ("h", height text), an absent field
    // giving an empty text; a key the map holds already keeps its value. False, the map unchanged,
    // when no field is set.
    bool getValues(StringMap& attributes) const;
    // Each field that is set shows the map's value under its key; a missing key is added with an
    // empty value. False, the map unchanged, when no field is set.
    bool setValues(StringMap& attributes) const;

    // The names of the host page's controls, in the order of the members below.
    struct ControlNames {
        const wchar_t* upButton;
        const wchar_t* panel;
        const wchar_t* downButton;
        const wchar_t* floorButton;
        const wchar_t* x;
        const wchar_t* y;
        const wchar_t* width;
        const wchar_t* height;
    };
    // Keeps the controls of those names below `root` in the manager's tree (null where there is
    // none), and the manager.
    void findControls(CPaintManagerUI* treeManager, CControlUI* root, const ControlNames& names);

    // The host page handles the fields' notifications itself.
    void Notify(TNotifyUI&) override {}

    // Controls of the host page, kept for it.
    CControlUI* upButton = nullptr;
    CControlUI* panel = nullptr;
    CControlUI* downButton = nullptr;
    CControlUI* floorButton = nullptr;
    CControlUI* spareControl = nullptr;
    CEditUI* xEdit = nullptr;
    CEditUI* yEdit = nullptr;
    CEditUI* widthEdit = nullptr;
    CEditUI* heightEdit = nullptr;
    CPaintManagerUI* manager = nullptr;

private:
    // The fields with their keys, in the order x, y, w, h.
    std::array<std::pair<const char*, CEditUI*>, 4> fields() const;
    bool hasFields() const;
};
