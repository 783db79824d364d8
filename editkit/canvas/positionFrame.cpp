// Position and size fields of the selected element.
#include "editkit/canvas/positionFrame.h"

#include "model/utils/textUtils.h"
#include "platform/duilib/editUI.h"
#include "platform/duilib/paintManagerUI.h"

// Carries text between up to four edit fields and an attribute map under the keys x, y, w and h.
// The field pointers are null until findControls has looked them up, and until then both transfers
// return false. Reading and writing walk this one key table, so a key changed here changes for
// both directions.
std::array<std::pair<const char*, CEditUI*>, 4> CPositionFrame::fields() const {
    return {{{"x", xEdit}, {"y", yEdit}, {"w", widthEdit}, {"h", heightEdit}}};
}

void CPositionFrame::findControls(CPaintManagerUI* treeManager, CControlUI* root, const ControlNames& names) {
    manager = treeManager;
    const auto find = [&](const wchar_t* name) { return treeManager->FindSubControlByName(root, name); };
    // The cast gives null for a missing control and also for one that is not an edit, so either
    // counts as an absent field.
    const auto findEdit = [&](const wchar_t* name) { return dynamic_cast<CEditUI*>(find(name)); };
    upButton = find(names.upButton);
    panel = find(names.panel);
    downButton = find(names.downButton);
    floorButton = find(names.floorButton);
    xEdit = findEdit(names.x);
    yEdit = findEdit(names.y);
    widthEdit = findEdit(names.width);
    heightEdit = findEdit(names.height);
}

bool CPositionFrame::hasFields() const {
    return xEdit != nullptr || yEdit != nullptr || widthEdit != nullptr || heightEdit != nullptr;
}

bool CPositionFrame::getValues(StringMap& attributes) const {
    if (!hasFields())
        return false;
    for (const auto& [key, edit] : fields())
        attributes.emplace(key, edit != nullptr ? WstringToUtf8(edit->GetText().str()) : std::string());
    return true;
}

bool CPositionFrame::setValues(StringMap& attributes) const {
    if (!hasFields())
        return false;
    // Indexing with [] inserts a missing key, which is why the map cannot be const here.
    for (const auto& [key, edit] : fields()) {
        if (edit != nullptr)
            edit->SetText(Utf8ToWstring(attributes[key]).c_str());
    }
    return true;
}
