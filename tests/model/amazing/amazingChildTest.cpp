// Layout elements: attributes, XML form, deep copies, pictures and "y" conversions.
#include "model/amazing/amazingChild.h"

#include <gtest/gtest.h>
#include <tinyxml2.h>

#include <filesystem>
#include <typeinfo>

#include "model/amazing/decoration.h"
#include "model/utils/resultCodes.h"
#include "support/tempDir.h"

using zth::test::TempDir;

namespace {

// The element's XML form, printed compactly; "<none>" when nothing is written.
std::string xmlOf(const AmazingChild& element) {
    // The document owns the memory of the element written into it, so it has to live until
    // printing is done; the result is returned as a string that no longer depends on it.
    tinyxml2::XMLDocument doc;
    tinyxml2::XMLElement* written = element.writeXml(&doc);
    if (written == nullptr)
        return "<none>";
    doc.InsertEndChild(written);
    // The second argument selects compact output, without line breaks or indents, which lets the
    // tests compare whole strings.
    tinyxml2::XMLPrinter printer(nullptr, true);
    doc.Print(&printer);
    return printer.CStr();
}

AmazingChild parsed(const std::string& xml) {
    tinyxml2::XMLDocument doc;
    // EXPECT_EQ is used because the fatal ASSERT macros cannot stand in a function that returns a
    // value. After a failed parse the document has no root, and the constructor turns the null
    // pointer into an element with an empty tag.
    EXPECT_EQ(doc.Parse(xml.c_str()), tinyxml2::XML_SUCCESS) << xml;
    return AmazingChild(doc.FirstChildElement());
}

// A check of the element on its own.
bool validateAlone(AmazingChild& element, const std::string& folder) {
    // Starts with no earlier findings, so each call looks at the disk again; tests that share
    // findings between elements pass their own map to validate.
    AmazingChild::ReadablePictures looked;
    return element.validate(folder, looked);
}

// Counts levels, not edges: an element without children is 1, and a parent is one more than its
// deepest child.
int depthOf(const AmazingChild& element) {
    int deepest = 0;
    for (const auto& child : element.children())
        deepest = std::max(deepest, depthOf(*child));
    return deepest + 1;
}

}  // namespace

// Sorting is by byte value, so the capitals B and Z come before h. The empty "name" value and the
// attribute with an empty name are both left out of the output.
TEST(AmazingChild, AttributesWriteSortedByNameWithoutEmptyNamesOrValues) {
    AmazingChild image("image");
    image.setAttr("y", "system.screen_height-300");
    image.setAttr("x", "100");
    image.setAttr("w", "50");
    image.setAttr("src", "star.png");
    image.setAttr("name", "");
    image.setAttr("h", "60");
    image.setAttr("Z", "1");
    // Merges into the attributes already set: B is added while the earlier ones stay.
    image.setAttrs({{"", "ignored"}, {"B", "2"}});
    EXPECT_EQ(xmlOf(image), "<image B=\"2\" Z=\"1\" h=\"60\" src=\"star.png\" w=\"50\" x=\"100\" "
                            "y=\"system.screen_height-300\"/>");
}

TEST(AmazingChild, EmptyValueStaysInMemoryButNotInTheFile) {
    AmazingChild image("image");
    // An empty value is accepted with 0 and kept in memory, while an empty name is refused with
    // -1. Because the writer skips empty values, the attribute is gone after a write and a read.
    EXPECT_EQ(image.setAttr("name", ""), 0);
    EXPECT_TRUE(image.hasAttr("name"));
    EXPECT_EQ(image.getAttr("name"), "");
    EXPECT_FALSE(parsed(xmlOf(image)).hasAttr("name"));

    EXPECT_EQ(image.setAttr("", "x"), -1);
    EXPECT_FALSE(image.hasAttr(""));
    EXPECT_EQ(image.getAttrs().size(), 1u);
}

TEST(AmazingChild, SetAttrsNeverEmptiesOrDeletes) {
    AmazingChild image("image", {{"src", "a.png"}, {"x", "1"}});
    // An empty value in the map is skipped without an error, so src keeps a.png, while x is
    // overwritten and visible is added. Removing an attribute takes removeAttr.
    EXPECT_EQ(image.setAttrs({{"src", ""}, {"x", "2"}, {"visible", "true"}}), 0);
    EXPECT_EQ(image.getAttrs(), (StringMap{{"src", "a.png"}, {"visible", "true"}, {"x", "2"}}));
    image.removeAttr("visible");
    // Removing an empty name changes nothing.
    image.removeAttr("");
    EXPECT_EQ(image.getAttrs(), (StringMap{{"src", "a.png"}, {"x", "2"}}));
}

TEST(AmazingChild, ReadsTagAttributesAndChildElementsOnly) {
    // The comment and the loose text between the tags produce no children, so animationset and
    // frameAnimation end up at indexes 0 and 1.
    const AmazingChild pendant = parsed(
        "<image name=\"p\" src=\"a.png\"><!-- note -->text"
        "<animationset delay=\"0\"><animation type=\"alpha\"/><animation type=\"scale\"/></animationset>"
        "<frameAnimation/></image>");
    EXPECT_EQ(pendant.getTag(), "image");
    EXPECT_EQ(pendant.getAttrs(), (StringMap{{"name", "p"}, {"src", "a.png"}}));
    ASSERT_EQ(pendant.children().size(), 2u);
    EXPECT_EQ(pendant.children()[0]->getTag(), "animationset");
    EXPECT_EQ(pendant.children()[0]->children()[1]->getAttr("type"), "scale");
    EXPECT_EQ(pendant.findChildByTag("frameAnimation"), pendant.children()[1].get());
    // The search covers direct children; the two animation elements lie one level deeper, inside
    // animationset, and are not found.
    EXPECT_EQ(pendant.findChildByTag("animation"), nullptr);

    const AmazingChild bare = parsed("<text/>");
    EXPECT_EQ(bare.getTag(), "text");
    EXPECT_TRUE(bare.getAttrs().empty());
    EXPECT_TRUE(bare.children().empty());
}

TEST(AmazingChild, MissingElementGivesAnEmptyTagThatIsNotWritten) {
    // A null element is what FirstChildElement returns for a document without a root, so the
    // constructor must accept it.
    const AmazingChild missing(static_cast<const tinyxml2::XMLElement*>(nullptr));
    EXPECT_EQ(missing.getTag(), "");
    EXPECT_EQ(xmlOf(missing), "<none>");

    AmazingChild unlocker("unlocker");
    unlocker.addChild(std::make_unique<AmazingChild>("StartPoint"));
    // The returned pointer stays owned by unlocker. Since the tag is empty, the writer drops this
    // element together with its EndPoint child and does not move the child up to unlocker.
    AmazingChild* group = unlocker.addChild(std::make_unique<AmazingChild>(""));
    group->addChild(std::make_unique<AmazingChild>("EndPoint"));
    EXPECT_EQ(xmlOf(unlocker), "<unlocker><StartPoint/></unlocker>");
}

TEST(AmazingChild, WriteAndReadBackKeepTheTree) {
    // The attributes are already in sorted order and there is no white space between tags, so the
    // text read and written back can be compared character for character.
    const std::string xml =
        "<MusicControl name=\"music_control\" x=\"0\"><button name=\"music_prev\"><NormalState>"
        "<image src=\"prev.png\"/></NormalState></button><image h=\"2160\"/></MusicControl>";
    EXPECT_EQ(xmlOf(parsed(xml)), xml);
}

TEST(AmazingChild, DeepElementsAreCutAtTheDepthLimit) {
    tinyxml2::XMLDocument doc;
    tinyxml2::XMLNode* parent = &doc;
    // Each pass hangs the new element inside the previous one, giving a chain ten levels deeper
    // than the limit. Building it node by node keeps the parser's own nesting limit out of the
    // test.
    for (int i = 0; i < kMaxLayoutElementDepth + 10; ++i)
        parent = parent->InsertEndChild(doc.NewElement("image"));
    const AmazingChild top(doc.FirstChildElement());
    // The top element counts as the first level, so the elements kept are exactly as many as the
    // limit.
    EXPECT_EQ(depthOf(top), kMaxLayoutElementDepth);
}

TEST(AmazingChild, CopiesAreDeepPlainAndStartWithoutMissingPictures) {
    // Builds three levels: the image, its frame animation and one frame. The copy's
    // children()[0]->children()[0] further down is that frame.
    Decoration pendant("image", {{"src", "gone.png"}});
    pendant.setFrameAnimation({{"condition", "true"}});
    pendant.addFrame({{"src", "f0.png"}});
    TempDir dir;
    ASSERT_FALSE(validateAlone(pendant, dir.path()));
    // One entry for the image's own gone.png and one for the frame's f0.png; neither exists in the
    // empty folder. The list has to be filled here for the check that a copy starts without it to
    // mean anything.
    ASSERT_EQ(pendant.missingImages().size(), 2u);

    AmazingChild copy(pendant);
    EXPECT_TRUE(copy.missingImages().empty());
    EXPECT_EQ(xmlOf(copy), xmlOf(pendant));
    // Changes the frame in the copy and then reads the original's; a child shared between the two
    // would show changed.png in both.
    copy.children()[0]->children()[0]->setAttr("src", "changed.png");
    EXPECT_EQ(pendant.frameAttrsAt(0).at("src"), "f0.png");

    const AmazingChild* child = copy.children()[0].get();
    // The cast proves that the copied child is no Decoration, and typeid on the dereferenced
    // pointer that it is exactly an AmazingChild and no other subclass.
    EXPECT_EQ(dynamic_cast<const Decoration*>(child), nullptr);
    EXPECT_EQ(typeid(*child), typeid(AmazingChild));
}

TEST(AmazingChild, AssignmentReplacesEverythingButTheMissingList) {
    AmazingChild target("image", {{"src", "gone.png"}, {"x", "1"}});
    target.addChild(std::make_unique<AmazingChild>("old"));
    TempDir dir;
    // Leaves one entry, for gone.png, in the target's list. The assignment below must keep that
    // entry even though the new content has no such picture.
    ASSERT_FALSE(validateAlone(target, dir.path()));

    const AmazingChild source = parsed("<text src=\"system.date\"><a/><b/></text>");
    target = source;
    EXPECT_EQ(xmlOf(target), xmlOf(source));
    EXPECT_EQ(target.missingImages().size(), 1u);

    // Assigning through a reference is still a self-assignment; an operator that cleared the
    // target first would lose the content it is about to copy.
    const AmazingChild& same = target;
    target = same;
    EXPECT_EQ(xmlOf(target), xmlOf(source));

    // Assigning an element its own child copies the child before the old children go.
    AmazingChild tree = parsed("<a k=\"1\"><b k=\"2\"><c/></b></a>");
    tree = *tree.children()[0];
    EXPECT_EQ(xmlOf(tree), "<b k=\"2\"><c/></b>");
}

TEST(AmazingChild, ClearKeepsTheTag) {
    AmazingChild image = parsed("<image src=\"a.png\"><frame/></image>");
    image.clear();
    EXPECT_EQ(xmlOf(image), "<image/>");
}

TEST(AmazingChild, SetSrcFileNameOnlyReplacesAnExistingSrc) {
    struct Case { const char* path; const char* src; };
    // The part after the last slash becomes the new src. "folder/" therefore gives an empty src,
    // while an empty path leaves old.png as it was.
    const Case cases[] = {
        {"C:/music/prev.png", "prev.png"}, {"prev.png", "prev.png"}, {"folder/", ""}, {"", "old.png"},
    };
    for (const Case& c : cases) {
        AmazingChild image("image", {{"src", "old.png"}});
        image.setSrcFileName(c.path);
        EXPECT_EQ(image.getSrc(), c.src) << '"' << c.path << '"';
    }
    // An element without src does not gain one, so the call cannot turn it into an element with a
    // picture.
    AmazingChild noSrc("image");
    noSrc.setSrcFileName("a/b.png");
    EXPECT_FALSE(noSrc.hasAttr("src"));
}

TEST(AmazingChild, OnlyImagesAndFramesHavePictures) {
    for (const char* tag : {"image", "frame"})
        EXPECT_EQ(AmazingChild(tag, {{"src", "a.png"}}).imageFiles(), std::vector<std::string>{"a.png"}) << tag;
    // These tags carry a src too, but it is not taken for a picture file; a text's src, for
    // example, is a binding such as system.date.
    for (const char* tag : {"animation", "StartPoint", "text", ""})
        EXPECT_TRUE(AmazingChild(tag, {{"src", "a.png"}}).imageFiles().empty()) << tag;
}

TEST(AmazingChild, CopyImagesCopiesTheSubtreeAndStopsAtTheFirstFailure) {
    TempDir dir;
    dir.write("from/n_0.png", "0");
    dir.write("from/n_1.png", "1");
    dir.write("from/n_2.png", "2");
    dir.write("from/f.png", "f");
    // The hour1 expression stands for three files, n_0.png to n_2.png, one for each first digit of
    // an hour. The animation's src must be ignored, or the copy would fail on a file that does not
    // exist.
    AmazingChild pendant = parsed(
        "<image src=\"'n_'+system.time.hour1+'.png'\"><frameAnimation><frame src=\"f.png\"/>"
        "</frameAnimation><animation src=\"not-a-picture.png\"/></image>");
    EXPECT_TRUE(pendant.copyImages(dir / "from/", dir / "to/"));
    for (const char* name : {"n_0.png", "n_1.png", "n_2.png", "f.png"})
        EXPECT_EQ(TempDir::read(dir / "to/" + name), TempDir::read(dir / "from/" + name)) << name;
    EXPECT_FALSE(std::filesystem::exists(dir / "to/not-a-picture.png"));
    // Copying a folder onto itself counts as success, so callers need not compare the two paths
    // first.
    EXPECT_TRUE(pendant.copyImages(dir / "from/", dir / "from/"));

    AmazingChild broken = parsed("<image src=\"'missing'+system.time.hour1+'.png'\"><frame src=\"f.png\"/></image>");
    EXPECT_FALSE(broken.copyImages(dir / "from/", dir / "other/"));
    // f.png exists in the source but is not copied: an element's own pictures come before its
    // children's, and the first failure ends the run. Validation goes the other way and lists
    // children first.
    EXPECT_FALSE(std::filesystem::exists(dir / "other/f.png"));
}

TEST(AmazingChild, PictureNamesThatAreNotBareFileNamesAreNeverCopied) {
    TempDir dir;
    dir.write("outside.png", "secret");
    dir.write("theme/pics/ok.png", "ok");
    // The name is judged after the expression is put together: '.'+'.' becomes "..", and
    // '../../'+'outside.png' climbs two folders although neither piece is a complete path.
    for (const char* src : {"../../outside.png", "'../../'+'outside.png'", "sub/ok.png", "'..'", "'.'+'.'"}) {
        AmazingChild image("image", {{"src", src}});
        EXPECT_FALSE(image.copyImages(dir / "theme/pics/", dir / "theme/export/sub/")) << src;
    }
    EXPECT_FALSE(std::filesystem::exists(dir / "theme/export"));
    // Where the file would land if the name were followed: theme/export/sub/../../outside.png is
    // theme/outside.png. The source path would resolve as well, to the outside.png written above,
    // so a missing file is not what stops the copy.
    EXPECT_FALSE(std::filesystem::exists(dir / "theme/outside.png"));
}

TEST(AmazingChild, ValidateListsEveryMissingPictureOnceChildrenFirst) {
    TempDir dir;
    dir.write("pics/n_1.png", "1");
    dir.write("outside.png", "o");
    // Of the names the hour1 expression can give, only n_1.png exists. The animation's a.png does
    // not exist either but is not expected in the list, as that tag has no pictures.
    AmazingChild pendant = parsed(
        "<image src=\"'n_'+system.time.hour1+'.png'\"><frameAnimation><frame src=\"f0.png\"/>"
        "<frame src=\"../outside.png\"/></frameAnimation><animation src=\"a.png\"/></image>");
    // A picture path out of the folder is named with its own cause, no longer as a missing file.
    const std::vector<std::string> expected = {
        "drawable-hdpi/f0.png/-2", "drawable-hdpi/../outside.png/-49",
        "drawable-hdpi/n_0.png/-2", "drawable-hdpi/n_2.png/-2",
    };
    EXPECT_FALSE(validateAlone(pendant, dir / "pics/"));
    EXPECT_EQ(pendant.missingImages(), expected);
    // A second check starts the list afresh; if it appended, every entry would appear twice.
    EXPECT_FALSE(validateAlone(pendant, dir / "pics/"));
    EXPECT_EQ(pendant.missingImages(), expected);

    dir.write("pics/n_0.png", "0");
    dir.write("pics/n_2.png", "2");
    dir.write("pics/f0.png", "f");
    AmazingChild complete = parsed("<image src=\"'n_'+system.time.hour1+'.png'\"><frame src=\"f0.png\"/></image>");
    EXPECT_TRUE(validateAlone(complete, dir / "pics/"));
    EXPECT_TRUE(complete.missingImages().empty());
}

TEST(AmazingChild, OneCheckLooksUpAPictureSharedByElementsOnceAndListsItForEach) {
    TempDir dir;
    dir.write("pics/shared.png", "s");
    AmazingChild first = parsed("<image src=\"shared.png\"><frame src=\"gone.png\"/></image>");
    AmazingChild second = parsed("<image src=\"gone.png\"><frame src=\"shared.png\"/></image>");
    // Passed to both checks, so that what the first one learns about a name, found or missing, is
    // used by the second.
    AmazingChild::ReadablePictures looked;
    EXPECT_FALSE(first.validate(dir / "pics/", looked));
    // Taken from what the check found: the picture removed meanwhile is not looked up again.
    std::filesystem::remove(dir / "pics/shared.png");
    EXPECT_FALSE(second.validate(dir / "pics/", looked));
    EXPECT_EQ(first.missingImages(), std::vector<std::string>{"drawable-hdpi/gone.png/-2"});
    EXPECT_EQ(second.missingImages(), std::vector<std::string>{"drawable-hdpi/gone.png/-2"});
    // Four uses but two different names: the map holds one entry for a picture, missing ones
    // included.
    EXPECT_EQ(looked.size(), 2u);
    // A check of its own looks again.
    EXPECT_FALSE(validateAlone(first, dir / "pics/"));
    // With a fresh map the removal of shared.png is noticed, so it is listed beside gone.png.
    EXPECT_EQ(first.missingImages().size(), 2u);
}

TEST(AmazingChild, YConversionsReachNestedElementsAndOnlyY) {
    // StartPoint has the same 1500 in all four attributes, so a conversion that touched x, w or h
    // would show.
    AmazingChild unlocker = parsed(
        "<unlocker y=\"1000\" x=\"1000\"><StartPoint x=\"1500\" y=\"1500\" w=\"1500\" h=\"1500\"/>"
        "<EndPoint y=\"\"><Path y=\"1900+system.p_moveY\"/></EndPoint></unlocker>");
    // On a 1920 screen y 1000 becomes the height minus 920, and 1500 the height minus 420. In the
    // Path only the leading number is converted, 1900 to minus 20, and "+system.p_moveY" follows
    // unchanged.
    unlocker.yToScreenHeightForm(1920);
    EXPECT_EQ(xmlOf(unlocker),
              "<unlocker x=\"1000\" y=\"system.screen_height-920\"><StartPoint h=\"1500\" w=\"1500\" x=\"1500\" "
              "y=\"system.screen_height-420\"/><EndPoint><Path y=\"system.screen_height-20+system.p_moveY\"/>"
              "</EndPoint></unlocker>");
    // The empty y is not converted and stays in memory; it is missing from the XML above because
    // empty values are not written.
    EXPECT_TRUE(unlocker.children()[1]->hasAttr("y"));

    // Going back with a taller screen keeps the distance from the bottom edge: 2160 - 920 = 1240,
    // not the original 1000.
    unlocker.yToPixels(2160);
    EXPECT_EQ(unlocker.getAttr("y"), "1240");
    EXPECT_EQ(unlocker.children()[0]->getAttr("y"), "1740");
    EXPECT_EQ(unlocker.children()[0]->getAttr("x"), "1500");
    EXPECT_EQ(unlocker.children()[1]->children()[0]->getAttr("y"), "2140+system.p_moveY");
}

TEST(LoadLayoutDocument, RefusesMissingOversizedAndMalformedFilesWithTheirCause) {
    TempDir dir;
    const std::string layout = dir.write("layout.xml", "<layout><image src=\"a.png\"/></layout>");
    tinyxml2::XMLDocument doc;
    ASSERT_EQ(loadLayoutDocument(&doc, layout), kResultOk);
    EXPECT_NE(doc.FirstChildElement("layout"), nullptr);

    std::string big = "<layout>";
    // The spaces alone reach the limit and the two tags add 17 bytes. The document is otherwise
    // well formed, so its size is the one reason to refuse it.
    big += std::string(kMaxLayoutFileBytes, ' ');
    big += "</layout>";
    EXPECT_EQ(loadLayoutDocument(&doc, dir.write("big.xml", big)), kResultLayoutTooLarge);
    EXPECT_EQ(loadLayoutDocument(&doc, dir.write("bad.xml", "<layout>")), kResultXmlMalformed);
    EXPECT_EQ(loadLayoutDocument(&doc, dir / "missing.xml"), kResultFileMissing);
    // The file exists here; a null document is reported with the same code as a missing file.
    EXPECT_EQ(loadLayoutDocument(nullptr, layout), kResultFileMissing);
}
