// Unlockers: start and end areas and the click / slide classification.
#include "model/amazing/unlockerData.h"

#include <gtest/gtest.h>
#include <tinyxml2.h>

// classifyUnlocker compares the first StartPoint with the first EndPoint, whichever of the two
// stands first in the element: equal areas mean a click, different ones a slide. A missing start,
// a missing end or a second StartPoint gives kUnlockerOther, while further EndPoints are ignored.
// Tag names are case-sensitive.
TEST(UnlockerData, ClassifiesByTheFirstStartAndEndArea) {
    struct Case { const char* xml; int32_t kind; };
    // Areas are compared as written, so a width of 100 against 100.0 counts as a slide.
    const Case cases[] = {
        {"<unlocker><StartPoint x=\"1\" y=\"2\" w=\"3\" h=\"4\"/><EndPoint x=\"1\" y=\"2\" w=\"3\" h=\"4\"/>"
         "</unlocker>",
         kUnlockerClick},
        {"<unlocker><StartPoint x=\"1\" y=\"2\" w=\"100\" h=\"4\"/><EndPoint x=\"1\" y=\"2\" w=\"100.0\" h=\"4\"/>"
         "</unlocker>",
         kUnlockerSlide},
        {"<unlocker><EndPoint x=\"9\"/><StartPoint/><EndPoint/></unlocker>", kUnlockerSlide},
        {"<unlocker><StartPoint/><EndPoint/><EndPoint x=\"9\"/></unlocker>", kUnlockerClick},
        {"<unlocker><StartPoint/></unlocker>", kUnlockerOther},
        {"<unlocker><EndPoint/></unlocker>", kUnlockerOther},
        {"<unlocker><StartPoint/><StartPoint/><EndPoint/></unlocker>", kUnlockerOther},
        {"<unlocker><startpoint/><endpoint/></unlocker>", kUnlockerOther},
        {"<unlocker/>", kUnlockerOther},
    };
    for (const Case& c : cases) {
        tinyxml2::XMLDocument doc;
        ASSERT_EQ(doc.Parse(c.xml), tinyxml2::XML_SUCCESS) << c.xml;
        const UnlockerData unlocker(doc.FirstChildElement());
        EXPECT_EQ(unlocker.classifyUnlocker(), c.kind) << c.xml;
        // Asking twice shows that the first call leaves nothing behind that changes the answer.
        EXPECT_EQ(unlocker.classifyUnlocker(), c.kind) << "again: " << c.xml;
    }
}

TEST(UnlockerData, PointListsFollowTheChildren) {
    tinyxml2::XMLDocument doc;
    doc.Parse("<unlocker><StartPoint x=\"0\"/><EndPoint x=\"1\"/><Path/><EndPoint x=\"2\"/></unlocker>");
    UnlockerData unlocker(doc.FirstChildElement());
    ASSERT_EQ(unlocker.startPoints().size(), 1u);
    // Asserted, not expected, because index 1 below needs two end points.
    ASSERT_EQ(unlocker.endPoints().size(), 2u);
    EXPECT_EQ(unlocker.endPoints()[1]->getAttr("x"), "2");

    // Index 1 is the EndPoint with x 1. The lists follow the current children, so only x 2 is
    // left, which still differs from the start's x 0: a slide.
    unlocker.children().erase(unlocker.children().begin() + 1);
    EXPECT_EQ(unlocker.endPoints().size(), 1u);
    EXPECT_EQ(unlocker.endPoints()[0]->getAttr("x"), "2");
    EXPECT_EQ(unlocker.classifyUnlocker(), kUnlockerSlide);
}

TEST(UnlockerData, SameAreaComparesTheFourTexts) {
    const AmazingChild a("StartPoint", {{"x", "1"}, {"y", "system.screen_height-10"}, {"w", "3"}, {"h", "4"}});
    struct Case { const char* name; const char* value; bool same; };
    // Only x, y, w and h count, as raw text: 01 is not 1, and 1910 is not the expression even on a
    // screen 1920 high.
    const Case cases[] = {
        {"x", "1", true}, {"name", "other", true}, {"x", "01", false}, {"y", "1910", false},
        {"w", "3 ", false}, {"h", "", false},
    };
    for (const Case& c : cases) {
        AmazingChild b = a;
        b.setAttr(c.name, c.value);
        EXPECT_EQ(UnlockerData::sameArea(a, b), c.same) << c.name << '=' << c.value;
    }
    EXPECT_FALSE(UnlockerData::sameArea(a, AmazingChild("EndPoint")));
    // A missing attribute equals an empty one, and the tag plays no part.
    EXPECT_TRUE(UnlockerData::sameArea(AmazingChild("StartPoint"), AmazingChild("EndPoint", {{"x", ""}})));
}
