// A simple-mode choice: the value shown for its resources, setting them with each resource's alpha
// range, and saving each of their files once.
#include "model/nodes/simpleModeImplNode.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "model/nodes/colorTextResNode.h"
#include "model/nodes/configResNode.h"
#include "model/nodes/textResNode.h"

namespace {

// A colour resource whose default gives it the alpha range, holding a stored value.
struct Color {
    const char* defaultColor;
    const char* stored;
};

// The returned vector owns the nodes. It has to outlive any set or SimpleModeImplNode built from
// it, since those hold plain pointers.
std::vector<std::unique_ptr<ResNode>> colorNodes(const std::vector<Color>& colors) {
    std::vector<std::unique_ptr<ResNode>> nodes;
    for (const Color& color : colors) {
        auto node = std::make_unique<ColorTextResNode>("color", std::string(color.defaultColor));
        node->setValueRaw(color.stored);
        nodes.push_back(std::move(node));
    }
    return nodes;
}

ResNodeSet setOf(const std::vector<std::unique_ptr<ResNode>>& nodes) {
    ResNodeSet set;
    for (const auto& node : nodes)
        set.insert(node.get());
    return set;
}

// A colour file's stand-in that counts its saves.
class CountingFile : public ResNode {
public:
    // The colour kind is set by hand because the plain ResNode base would otherwise report its
    // own. The result is fixed per object, so a test can make one file fail.
    explicit CountingFile(bool result) : ResNode("text"), _result(result) { _kind = kKindColor; }
    bool save(bool allVersions) override {
        ++saves;
        lastFlag = allVersions;
        return _result;
    }
    int saves = 0;
    bool lastFlag = false;

private:
    bool _result;
};

}  // namespace

// Counts the texts as they would be shown, after each colour is converted from its resource's
// alpha range, and expects the most frequent. On a tie the text that sorts first wins: with two
// "#ff0000" and two "#00ff00" the answer is "#00ff00".
TEST(SimpleModeImplNode, ShowsTheMostFrequentColourAsShown) {
    struct Case {
        std::vector<Color> colors;
        const char* shown;
    };
    // Under the default "#80000000", alpha 0x80 is the top of the range. A stored 0x80 becomes
    // opaque and is shown as "#ffffff"; a stored 0x40 is half of it and becomes 0x80; 0x90 or no
    // alpha at all lies above the range and is capped to opaque. Alpha 0 stays 0, and a default
    // with alpha 0 offers no range to scale by.
    const Case cases[] = {
        {{{"#007dff", "#ff0000"}, {"#007dff", "#00ff00"}, {"#007dff", "#00ff00"}, {"#007dff", "#ff0000"}}, "#00ff00"},
        {{{"#007dff", "#ff0000"}, {"#007dff", "#ff0000"}, {"#007dff", "#00ff00"}}, "#ff0000"},
        {{{"#007dff", "#123456"}}, "#123456"},
        {{}, ""},
        // Texts count exactly: upper and lower case differ, and "F" sorts before "f".
        {{{"#007dff", "#ffffff"}, {"#007dff", "#FFFFFF"}, {"#007dff", "#ffffff"}}, "#ffffff"},
        {{{"#007dff", "#ffffff"}, {"#007dff", "#FFFFFF"}}, "#FFFFFF"},
        // A translucent default's range is shown in the full range.
        {{{"#80000000", "#80ffffff"}, {"#007dff", "#ffffff"}, {"#007dff", "#000000"}}, "#ffffff"},
        {{{"#80000000", "#40ffffff"}, {"#007dff", "#80ffffff"}, {"#007dff", "#000000"}}, "#80ffffff"},
        {{{"#80000000", "#ffffff"}, {"#80000000", "#90ffffff"}}, "#ffffff"},
        {{{"#80000000", "#00abcdef"}}, "#00abcdef"},
        // A transparent default keeps the stored text.
        {{{"#00000000", "#40ffffff"}}, "#40ffffff"},
    };
    for (const Case& c : cases) {
        const auto nodes = colorNodes(c.colors);
        SimpleModeImplNode leaf("highlight color", setOf(nodes));
        // Collects every stored text with its default, so a failure message shows the whole case.
        std::string input;
        for (const Color& color : c.colors)
            input += std::string(color.stored) + " (" + color.defaultColor + ") ";
        EXPECT_EQ(leaf.commonValue(), c.shown) << input;
    }
}

// The two file nodes share the value "", so if they were counted they would outvote the single
// colour by two to one.
TEST(SimpleModeImplNode, ColourFileNodesAreNeitherCountedNorSet) {
    const auto colors = colorNodes({{"#007dff", "#123456"}});
    ConfigResNode fileA(nullptr, kFlagsEveryTheme, "text", {}, {}, "color", {}, "");
    ConfigResNode fileB(nullptr, kFlagsEveryTheme, "text", {}, {}, "color", {}, "");
    ResNodeSet nodes = setOf(colors);
    nodes.insert(&fileA);
    nodes.insert(&fileB);
    SimpleModeImplNode leaf("background color", nodes);
    EXPECT_EQ(leaf.commonValue(), "#123456");
    // Applying must skip the file nodes too, so their values stay empty while the colour changes.
    leaf.applyValue("#abcdef");
    EXPECT_EQ(colors[0]->value(), "#abcdef");
    EXPECT_EQ(fileA.value(), "");
    EXPECT_EQ(fileB.value(), "");
}

// Every resource counts, whatever its kind and wherever it lies in memory: here the plain text
// resource has the lowest address, and the two colours that agree outnumber it.
TEST(SimpleModeImplNode, PlainResourcesCountWithTheColours) {
    std::vector<std::unique_ptr<ResNode>> nodes;
    for (int i = 0; i < 3; ++i)
        nodes.push_back(std::make_unique<TextResNode>("text_color_black", std::string("#111111")));
    // Comparing unique_ptrs orders them by address, so front() is now the node lowest in memory.
    // Its "#000000" also sorts before "#111111", so choosing by position or by text instead of by
    // count would give the wrong answer.
    std::sort(nodes.begin(), nodes.end());
    nodes.front()->setValueRaw("#000000");
    SimpleModeImplNode leaf("first level icon text", setOf(nodes));
    EXPECT_EQ(leaf.commonValue(), "#111111");

    // A text that is no colour goes through unchanged.
    auto shadowSwitch = std::make_unique<TextResNode>("folder_app_text_shadow", std::string("false"));
    SimpleModeImplNode switchLeaf("shadow switch", {shadowSwitch.get()});
    EXPECT_EQ(switchLeaf.commonValue(), "false");
}

// The given alpha is scaled by the alpha of each resource's default. With the default "#80000000",
// "#40ffffff" becomes 0x40 * 0x80 / 0xff, about 0x20, while the opaque default keeps 0x40. A full
// alpha is dropped from the text for an opaque default, and the letter case of the digits is kept.
TEST(SimpleModeImplNode, AppliesColoursScaledToEachResourcesAlpha) {
    struct Case {
        const char* value;
        const char* opaque;       // default #007dff
        const char* translucent;  // default #80000000
    };
    const Case cases[] = {
        {"#ffffff", "#ffffff", "#80ffffff"},     {"#40ffffff", "#40ffffff", "#20ffffff"},
        {"#FFABCDEF", "#ABCDEF", "#80ABCDEF"},   {"#ffABCDEF", "#ABCDEF", "#80ABCDEF"},
        {"#00123456", "#00123456", "#00123456"}, {"#12345", "#010101", "#40020202"},
        {"red", "#010101", "#40020202"},         {"", "#010101", "#40020202"},
    };
    for (const Case& c : cases) {
        // The stored colours differ from every value applied, so a malformed input such as
        // "#12345", "red" or the empty text can be seen to leave both resources untouched.
        const auto nodes = colorNodes({{"#007dff", "#010101"}, {"#80000000", "#40020202"}});
        SimpleModeImplNode leaf("background color", setOf(nodes));
        leaf.applyValue(c.value);
        EXPECT_EQ(nodes[0]->value(), c.opaque) << c.value;
        EXPECT_EQ(nodes[1]->value(), c.translucent) << c.value;
        // The choice passes the value on to its resources and keeps none itself.
        EXPECT_TRUE(leaf.value().empty());
    }
}

// A value that is no colour is handed to the resource, whose pattern decides. "true" matches;
// "#ffffff" does not, so the earlier value stays and the resource records -19.
TEST(SimpleModeImplNode, AppliesOtherValuesThroughTheResourcesOwnRules) {
    TextResNode shadowSwitch("folder_app_text_shadow", std::string("false"));
    shadowSwitch.setPattern("true|false");
    SimpleModeImplNode leaf("shadow switch", {&shadowSwitch});
    leaf.applyValue("true");
    EXPECT_EQ(shadowSwitch.value(), "true");
    EXPECT_EQ(leaf.commonValue(), "true");
    leaf.applyValue("#ffffff");
    EXPECT_EQ(shadowSwitch.value(), "true");
    EXPECT_EQ(shadowSwitch.errorCodes(), std::vector<int32_t>{-19});
}

// Saving goes through the parents of the resources: five resources under two files must lead to
// one save per file. Both counters must read 1 even when the second file fails, so a failure may
// not end the run early, yet it still makes the overall result false.
TEST(SimpleModeImplNode, SaveWritesEachParentOnceAndReportsAnyFailure) {
    for (const bool secondSaves : {true, false}) {
        CountingFile first(true);
        CountingFile second(secondSaves);
        ResNodeSet nodes;
        for (int i = 0; i < 3; ++i)
            nodes.insert(first.addChild(new ColorTextResNode("a" + std::to_string(i), std::string("#ffffff"))));
        for (int i = 0; i < 2; ++i)
            nodes.insert(second.addChild(new ColorTextResNode("b" + std::to_string(i), std::string("#ffffff"))));
        // A resource without a parent has no file to save. It must be passed over without turning
        // the result false.
        ColorTextResNode orphan("orphan", std::string("#ffffff"));
        nodes.insert(&orphan);
        SimpleModeImplNode leaf("highlight color", nodes);

        EXPECT_EQ(leaf.save(true), secondSaves);
        EXPECT_EQ(first.saves, 1);
        EXPECT_EQ(second.saves, 1);
        EXPECT_TRUE(first.lastFlag);
        // Nothing is remembered between calls: a second save writes each file again, so the
        // counter goes from 1 to 2, and the flag is passed on as given.
        EXPECT_EQ(leaf.save(false), secondSaves);
        EXPECT_EQ(first.saves, 2);
        EXPECT_FALSE(second.lastFlag);
    }
    // With no resources there is nothing that can fail, so the result is true.
    SimpleModeImplNode empty("nothing", {});
    EXPECT_TRUE(empty.save(true));
}

// Null is dropped on each way in: the constructor, addResource and addResources. Adding "a" again
// changes nothing, and neither does removing "b" a second time.
TEST(SimpleModeImplNode, KeepsEachResourceOnceAndIgnoresNull) {
    ColorTextResNode a("a", std::string("#ffffff"));
    ColorTextResNode b("b", std::string("#ffffff"));
    SimpleModeImplNode leaf("label", {&a, nullptr});
    leaf.addResource(nullptr);
    leaf.addResources({&a, &b, nullptr});
    EXPECT_EQ(leaf.mappedNodes(), (ResNodeSet{&a, &b}));
    EXPECT_TRUE(leaf.hasResource(&b));
    leaf.removeResource(&b);
    leaf.removeResource(&b);
    EXPECT_FALSE(leaf.hasResource(&b));
    EXPECT_EQ(leaf.mappedNodes(), ResNodeSet{&a});
}

// Looks resources up by the names above them. "accent_vexo" lies under "mms" but outside
// "commonSetting", and the orphan has no parent at all, so both lookups for "commonSetting" must
// pass over them.
TEST(SimpleModeImplNode, FindsItsCommonSettingResources) {
    ResNode root("ZRTheme");
    ResNode* module = root.addChild(new ResNode("mms"));
    ResNode* own = module->addChild(new ResNode("text"))->addChild(new ColorTextResNode("accent_vexo"));
    ResNode* commonText = module->addChild(new ResNode("commonSetting"))->addChild(new ResNode("text"));
    ResNode* common = commonText->addChild(new ColorTextResNode("vexo_accent"));
    ColorTextResNode orphan("vexo_black");
    SimpleModeImplNode leaf("highlight color", {own, common, &orphan, commonText});

    // The inner node "text" is mapped and lies directly under "commonSetting", yet it is not among
    // these resources; resourceNamesUnder below does list it.
    EXPECT_EQ(leaf.commonSettingResources(), ResNodeSet{common});
    std::vector<std::string> names = leaf.resourceNamesUnder("commonSetting");
    // The names come from a set of nodes, so their order is not something to rely on; sorting
    // makes the comparison stable.
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{"text", "vexo_accent"}));
    // A node's own name counts as a match as well, which is how the parentless orphan is found.
    EXPECT_EQ(leaf.resourceNamesUnder("vexo_black"), std::vector<std::string>{"vexo_black"});
    EXPECT_TRUE(leaf.resourceNamesUnder("phone").empty());
}
