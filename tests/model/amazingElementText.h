// Layout elements as compact XML text, the way the layout writer prints them but without the
// declaration, the "layout" element, line ends and indentation: exact trees compare in one line.
#pragma once

#include <string>
#include <vector>

#include "model/amazing/amazingUnlockNode.h"
#include "support/tempDir.h"

namespace zth::test {

inline std::string elementsText(const std::vector<const AmazingChild*>& list) {
    const TempDir scratch;
    const std::string path = scratch / "elements.xml";
    if (!AmazingUnlockNode::writeLayoutFile(path, list))
        return "<not written>";
    std::string compact;
    bool lineStart = true;
    for (const char c : TempDir::read(path)) {
        if (c == '\r' || c == '\n') {
            lineStart = true;
            continue;
        }
        if (lineStart && c == ' ')
            continue;
        lineStart = false;
        compact += c;
    }
    const std::string open = "screenwidth=\"1080\">";
    const size_t begin = compact.find(open);
    const size_t end = compact.rfind("</layout>");
    if (begin == std::string::npos || end == std::string::npos)
        return {};
    return compact.substr(begin + open.size(), end - begin - open.size());
}

inline std::string elementsText(const AmazingUnlockNode::ElementList& list) {
    std::vector<const AmazingChild*> pointers;
    for (const AmazingUnlockNode::ElementPtr& element : list)
        pointers.push_back(element.get());
    return elementsText(pointers);
}

}  // namespace zth::test
