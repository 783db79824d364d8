// The resource node tree: links, lookups, walks and masks.
#include "model/nodes/resNode.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

namespace {

std::vector<std::string> names(const std::vector<ResNode*>& nodes) {
    std::vector<std::string> out;
    for (const ResNode* n : nodes)
        out.push_back(n->name());
    return out;
}

// A set drops both order and repeats, so a caller that cares about repeats has to compare the
// list's size as well.
std::set<std::string> nameSet(const std::vector<ResNode*>& nodes) {
    const std::vector<std::string> list = names(nodes);
    return {list.begin(), list.end()};
}

// R with children A (with child a1) and B.
struct SmallTree {
    // Members are initialised in the order they are declared, so each parent must stand above the
    // children that are added to it.
    ResNode* root = new ResNode("R");
    ResNode* a = root->addChild(new ResNode("A"));
    ResNode* a1 = a->addChild(new ResNode("a1"));
    ResNode* b = root->addChild(new ResNode("B"));
    // Only the root is deleted here; the nodes below it are left to its destructor.
    ~SmallTree() { delete root; }
};

// Walks forward while checking each node's parent and backward link. After the loop prev holds the
// last node reached, which must be the parent's lastChild; for an empty parent both are null.
void expectLinksConsistent(ResNode* parent) {
    ResNode* prev = nullptr;
    for (ResNode* c = parent->firstChild(); c != nullptr; c = c->next()) {
        EXPECT_EQ(c->parent(), parent);
        EXPECT_EQ(c->prev(), prev);
        prev = c;
    }
    EXPECT_EQ(parent->lastChild(), prev);
}

}  // namespace

// Removes a middle, a first and a last child in turn, since each case touches different links: the
// middle one joins its neighbours, while the others move the parent's end pointers.
TEST(ResNode, AppendAndUnlinkKeepBothEndsConsistent) {
    ResNode parent("p");
    ResNode* only = parent.addChild(new ResNode("x"));
    EXPECT_EQ(parent.firstChild(), only);
    EXPECT_EQ(parent.lastChild(), only);
    EXPECT_EQ(only->prev(), nullptr);

    ResNode* second = parent.appendChild(new ResNode("y"));
    ResNode* third = parent.addChild(new ResNode("z"));
    expectLinksConsistent(&parent);

    parent.unlinkChild(second);
    expectLinksConsistent(&parent);
    // An unlinked node has no parent any more and will not be freed with it, which is why the test
    // deletes it itself.
    EXPECT_EQ(second->parent(), nullptr);
    EXPECT_EQ(only->next(), third);
    delete second;

    parent.unlinkChild(only);
    parent.unlinkChild(third);
    EXPECT_EQ(parent.firstChild(), nullptr);
    EXPECT_EQ(parent.lastChild(), nullptr);
    delete only;
    delete third;
}

// A child may be deleted while still linked. Its destructor has to take it out of the sibling
// list, or the parent would keep a pointer to freed memory.
TEST(ResNode, DestroyingAChildUnlinksIt) {
    ResNode parent("p");
    parent.addChild(new ResNode("a"));
    ResNode* b = parent.addChild(new ResNode("b"));
    parent.addChild(new ResNode("c"));
    delete b;
    // The walk lists children before their parent, so "p" comes last.
    EXPECT_EQ(names(parent.collectAll()), (std::vector<std::string>{"a", "c", "p"}));
    expectLinksConsistent(&parent);

    // Both ways of removing children are used in turn: "a" goes through deleteChild, then
    // clearChildren drops the remaining "c".
    parent.deleteChild(parent.firstChild());
    parent.clearChildren();
    EXPECT_TRUE(parent.isLeaf());
    EXPECT_EQ(parent.lastChild(), nullptr);
}

// Passing a parent to the constructor sets only the node's own parent pointer and does not add it
// to the child list. The destructor must therefore not unlink such a node, or it could reset the
// parent's first and last pointers.
TEST(ResNode, NodeBuiltWithParentButNeverLinkedLeavesParentAlone) {
    ResNode parent("p");
    parent.addChild(new ResNode("linked"));
    delete new ResNode(&parent, kFlagsEveryTheme, "loose");
    ASSERT_NE(parent.firstChild(), nullptr);
    EXPECT_EQ(parent.firstChild()->name(), "linked");
    EXPECT_EQ(parent.lastChild(), parent.firstChild());
}

TEST(ResNode, ConstructorsSetFlagsAndTexts) {
    ResNode parent;
    EXPECT_EQ(parent.flags(), kFlagsEveryTheme);
    ResNode named("n", "v");
    EXPECT_EQ(named.flags(), kFlagsEveryTheme);
    EXPECT_EQ(named.value(), "v");
    ResNode masked(0x70000007u, "m", "w");
    EXPECT_EQ(masked.flags(), 0x70000007u);
    EXPECT_EQ(masked.name(), "m");
    // This node knows its parent, yet the parent is still a leaf at the end of the test because
    // addChild was never called.
    ResNode withParent(&parent, 0x10000001u, "c", "x");
    EXPECT_EQ(withParent.parent(), &parent);
    EXPECT_EQ(withParent.flags(), 0x10000001u);
    EXPECT_EQ(withParent.kind(), kKindPlain);
    EXPECT_TRUE(withParent.errorCodes().empty());
    EXPECT_TRUE(parent.isLeaf());
}

// The optional second argument is the node to continue after. Passing each hit back in steps
// through children of the same name until null comes back.
TEST(ResNode, FindChildWalksSameNamedChildren) {
    ResNode parent("p");
    ResNode* first = parent.addChild(new ResNode("dup"));
    parent.addChild(new ResNode("other"));
    ResNode* second = parent.addChild(new ResNode("dup"));
    EXPECT_EQ(parent.findChild("dup"), first);
    EXPECT_EQ(parent.findChild("dup", first), second);
    EXPECT_EQ(parent.findChild("dup", second), nullptr);
    EXPECT_EQ(parent.findChild("missing"), nullptr);
}

// An empty path means the starting node itself, and a missing step anywhere along the path gives
// null.
TEST(ResNode, PathLookups) {
    ResNode root("root");
    ResNode* contacts = root.addChild(new ResNode("contacts"));
    ResNode* text = contacts->addChild(new ResNode("text"));
    ResNode* color = text->addChild(new ResNode("color_a"));
    ResNode* dup1 = text->addChild(new ResNode("dup"));
    ResNode* dup2 = text->addChild(new ResNode("dup"));

    EXPECT_EQ(root.findByPath({}), &root);
    EXPECT_EQ(root.findByPath({"contacts", "text"}), text);
    EXPECT_EQ(root.findByPath({"contacts", "nope", "text"}), nullptr);
    EXPECT_EQ(root.findByPathAndName({}, "contacts"), contacts);
    EXPECT_EQ(root.findByPathAndName({"contacts", "text"}, "color_a"), color);

    // The occurrence counts from 1 among the nodes that match the last name, so 1 and 2 give the
    // two "dup" nodes, while 3, 0 and -1 give null. The empty path returns the root even with
    // occurrence 0.
    struct Case {
        NodePath names;
        int occurrence;
        ResNode* expected;
    };
    const Case cases[] = {
        {{}, 0, &root},
        {{"contacts", "text", "dup"}, 1, dup1},
        {{"contacts", "text", "dup"}, 2, dup2},
        {{"contacts", "text", "dup"}, 3, nullptr},
        {{"contacts", "text", "dup"}, 0, nullptr},
        {{"contacts", "text", "dup"}, -1, nullptr},
        {{"contacts", "gone", "dup"}, 1, nullptr},
        {{"contacts"}, 1, contacts},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(root.findByPathString(c.names, c.occurrence), c.expected)
            << testing::PrintToString(c.names) << " #" << c.occurrence;
    }
}

// ancestor(0) is the direct parent, so each higher index goes one level further up, and an index
// beyond the root gives null.
TEST(ResNode, AncestorsRootAndPaths) {
    ResNode* root = new ResNode(0x10000004u | kFlagBigTheme, "theme");
    root->setPath("./res/t/");
    ResNode* mms = root->addChild(new ResNode("mms"));
    mms->setPath("com.android.mms/");
    ResNode* leaf = mms->addChild(new ResNode("leaf"));

    EXPECT_EQ(leaf->root(), root);
    EXPECT_EQ(root->root(), root);
    EXPECT_EQ(leaf->ancestor(0), mms);
    EXPECT_EQ(leaf->ancestor(1), root);
    EXPECT_EQ(leaf->ancestor(2), nullptr);
    EXPECT_EQ(leaf->rootPath(), "./res/t/");
    EXPECT_EQ(leaf->rootFlags(), root->flags());
    // The root's path is put in front of the node's own: "./res/t/" and "com.android.mms/" join
    // without an added separator, so each part brings its own slash. A node with no path of its
    // own gives an empty text, not its parent's path.
    EXPECT_EQ(mms->absolutePath(), "./res/t/com.android.mms/");
    EXPECT_EQ(leaf->absolutePath(), "");
    // A node without a parent acts as its own root, so rootFlags returns its own mask.
    ResNode lone(0x12u, "lone");
    EXPECT_EQ(lone.rootFlags(), 0x12u);
    EXPECT_EQ(lone.rootPath(), "");
    delete root;
}

TEST(ResNode, PostOrderWalks) {
    SmallTree t;
    // Each subtree is finished before its parent is listed: "a1", then "A", then "B", and the root
    // at the end.
    EXPECT_EQ(names(t.root->collectAll()), (std::vector<std::string>{"a1", "A", "B", "R"}));
    EXPECT_EQ(names(t.root->collectLeaves()), (std::vector<std::string>{"a1", "B"}));
    // A walk from an inner node never reaches that node's siblings.
    EXPECT_EQ(names(t.a->collectAll()), (std::vector<std::string>{"a1", "A"}));
}

// Excluding an inner node drops its whole subtree, whereas a mask mismatch drops only the node
// itself: excluding "A" also loses "a1", but an unsuitable mask on "A" leaves "a1" listed.
TEST(ResNode, CollectAllExceptLeavesOutExcludedSubtreesAndForeignMasks) {
    struct Case {
        const char* label;
        std::vector<std::string> excludedNames;
        uint32_t aFlags;
        std::set<std::string> expected;
    };
    const Case cases[] = {
        {"nothing excluded", {}, kFlagsEveryTheme, {"a1", "A", "B", "R"}},
        {"A excluded", {"A"}, kFlagsEveryTheme, {"B", "R"}},
        {"B excluded", {"B"}, kFlagsEveryTheme, {"a1", "A", "R"}},
        {"a1 excluded", {"a1"}, kFlagsEveryTheme, {"A", "B", "R"}},
        {"A lacks a bit, its child still listed", {}, 0x70000007u, {"a1", "B", "R"}},
    };
    for (const Case& c : cases) {
        SmallTree t;
        // The root's mask sets the bits a node needs. In the last case "A" has 0x70000007, which
        // lacks 0x80000000 of 0x90000001, so it is left out.
        t.root->setFlags(0x90000001u);
        t.a->setFlags(c.aFlags);
        // Exclusion goes by node pointer, not by name, and each case builds a new tree, so the
        // names must be looked up in that tree first.
        std::unordered_set<const ResNode*> excluded;
        for (ResNode* n : t.root->collectAll()) {
            if (std::find(c.excludedNames.begin(), c.excludedNames.end(), n->name()) != c.excludedNames.end())
                excluded.insert(n);
        }
        const std::vector<ResNode*> listed = t.root->collectAllExcept(excluded);
        EXPECT_EQ(nameSet(listed), c.expected) << c.label;
        // The set comparison alone would hide a node listed twice.
        EXPECT_EQ(listed.size(), c.expected.size()) << c.label;
    }
}

TEST(ResNode, MasksAndErrors) {
    ResNode n(0x40000001u, "n");
    n.addFlags(0x4);
    EXPECT_TRUE(n.hasFlags(0x40000005u));
    n.clearFlags(0x1);
    EXPECT_FALSE(n.hasFlags(0x1));
    EXPECT_EQ(setMaskBits(0x1, 0x2), 0x3u);
    EXPECT_EQ(clearMaskBits(0x3, 0x2), 0x1u);
    // Every asked bit must be present. 0x70000007 shares 0x10000000 and 0x4 with 0x90000004 but
    // lacks 0x80000000, so the next check fails to match.
    EXPECT_TRUE(maskHasBits(0xF0000007u, 0x90000004u));
    EXPECT_FALSE(maskHasBits(0x70000007u, 0x90000004u));

    // Recording replaces the previous code, so only -22 is left.
    n.recordError(-20);
    n.recordError(-22);
    EXPECT_EQ(n.errorCodes(), (std::vector<int32_t>{-22}));
    EXPECT_EQ(n.setValue("x"), 0);
    EXPECT_EQ(n.value(), "x");
    n.clearValue();
    EXPECT_EQ(n.value(), "");
}

// The lookup must call the virtual defaultValue of the node it finds, here an override. Where no
// node matches, the result is an empty text.
TEST(ResNode, DefaultValueAtAsksTheFoundNode) {
    struct Defaulted : ResNode {
        using ResNode::ResNode;
        std::string defaultValue() override { return "#ff000000"; }
    };
    ResNode root("r");
    root.addChild(new ResNode("text"))->addChild(new Defaulted("c"));
    EXPECT_EQ(root.defaultValueAt({"text"}, "c"), "#ff000000");
    EXPECT_EQ(root.defaultValueAt({"text"}, "missing"), "");
}
