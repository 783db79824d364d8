// Position and size fields of the selected element.
#include "editkit/canvas/positionFrame.h"

#include "model/utils/textUtils.h"
#include "platform/duilib/editUI.h"

std::array<std::pair<const char*, CEditUI*>, 4> CPositionFrame::fields() const {
    return {{{"x", xEdit}, {"y", yEdit}, {"w", widthEdit}, {"h", heightEdit}}};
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
    for (const auto& [key, edit] : fields()) {
        if (edit != nullptr)
            edit->SetText(Utf8ToWstring(attributes[key]).c_str());
    }
    return true;
}
