// The root of one theme's model tree: builds every module node in a fixed order and holds the
// theme's description, which it writes to "description.xml".
#pragma once

#include <array>
#include <string>

#include "model/nodes/resNode.h"
#include "model/utils/stringMap.h"

// One key of "description.xml" with its default text and the pattern its value must match.
struct DescriptionKey {
    const char* key;
    const char* defaultValue;
    const char* pattern;
};

inline constexpr std::array<DescriptionKey, 9> kDescriptionKeys{{
    {"title", "English Name", ".+"},
    {"title-cn", "主题中文名称", ".+"},
    {"author", "制作者名称", ".+"},
    {"designer", "设计师名称", ".+"},
    {"screen", "FHD", "(FHD)|(HD)"},
    {"version", "8.0.1", "(5|8|9)\\.\\d\\.\\d+"},
    {"font", "Default", ".+"},
    {"font-cn", "默认", ".+"},
    {"briefinfo", "", ""},
}};

inline constexpr const char* kDescriptionFile = "description.xml";

// Reads a description file into `texts`: each element under the root whose name is already a key
// of `texts` and that has text replaces that key's text. Other elements, and a missing or
// unreadable file, change nothing.
void readDescriptionTexts(const std::string& path, StringMap& texts);

class ThemeNode : public ResNode {
public:
    // Builds the whole tree for the theme mask; module nodes load their files from themeFolder.
    ThemeNode(uint32_t flags, const std::string& themeFolder);

    // Writes "description.xml" from the description nodes.
    bool save(bool allVersions) override;

    // Version index 0, 1 or 2 sets that version's bit and clears the others; another index
    // changes nothing.
    void setVersion(int index);
    void setSize(bool big);
    void setVariant(bool chinese);

private:
    void buildModules();
    void buildDescription();
};
