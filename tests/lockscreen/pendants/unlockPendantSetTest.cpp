// The lock-screen pendant set over layouts the test writes: what it reads and marks, what its
// writers and unlock-mode switches leave in the layout file, and the preview items it builds.
#include "lockscreen/pendants/unlockPendantSet.h"

#include <gtest/gtest.h>
#include <tinyxml2.h>

#include <filesystem>
#include <functional>

#include "lockscreen/shared/lockScreenFixture.h"
#include "lockscreen/pendants/amazingLayoutAccess.h"
#include "lockscreen/pendants/pendantRecord.h"
#include "model/utils/textUtils.h"
#include "ui/languageTables.h"

namespace zth::test {
namespace {

// Four pendants: a still picture, one scaled and rotated that shows in state 0 of the slide
// unlocker, a nameless frame animation on the "message" click area, and the slide unlocker's knob
// that moves with it.
const std::string kStill = R"(<image name="still" src="still.png" x="10" y="20" w="100" h="200" )"
                           R"(interpolator="linear"/>)"
                           "\n";
// The `visible` text ties the picture to unlocker2, so a reload gives it option 11, and the two
// animations in one set join their words into a single kind label.
const std::string kSpin = R"(<image name="spin" src="spin.png" x="30" y="40" w="50" h="60" )"
                          R"(visible="system.unlocker2_state eq 0"><animationset><animation type="scale" )"
                          R"(fromX="1" toX="2"/><animation type="rotate" fromDegrees="0" toDegrees="90"/>)"
                          R"(</animationset></image>)"
                          "\n";
// The rectangle is the same as the start and end areas of the "message" click unlocker (100, 800,
// 80 x 80), and that match is what gives option 9. With neither a name nor a `src`, the record
// takes its name "f1" and its picture from the first frame.
const std::string kFrames = R"(<image x="100" y="800" w="80" h="80"><frameAnimation repeat="1">)"
                            R"(<frame src="f1.png" duration="100"/><frame src="f2.png"/></frameAnimation></image>)"
                            "\n";
// The position is a number plus a move term. Reading gives the plain 300 and 600, while the file
// keeps the term until a write or a release takes it off.
const std::string kKnob = R"(<image name="knob" src="knob.png" x="300+system.unlocker2_moveX" )"
                          R"(y="600+system.unlocker2_moveY" w="100" h="100"/>)"
                          "\n";

// Builds one element with its rectangle as attributes: closed at once when there are no children,
// otherwise wrapped around them. The children go in as they are, so they must already be
// well-formed XML.
std::string areaXml(const char* tag, int x, int y, int w, int h, const std::string& children = "") {
    const std::string attrs = std::string("<") + tag + " x=\"" + std::to_string(x) + "\" y=\"" + std::to_string(y) +
                              "\" w=\"" + std::to_string(w) + "\" h=\"" + std::to_string(h) + "\"";
    return children.empty() ? attrs + "/>" : attrs + ">" + children + "</" + tag + ">";
}

// An end area needs its rectangle, a path and the intent whose type names the target that the
// unlock opens.
std::string endXml(int x, int y, int w, int h, const char* target) {
    return areaXml("EndPoint", x, y, w, h, std::string(R"(<Path x="0" y="0"/><Intent type=")") + target + "\"/>");
}

// Start and end are the same 80 x 80 square, so nothing has to be dragged. The slide unlocker
// differs in that its end areas lie away from its start.
std::string clickUnlockerXml(const char* name, const char* target, int x, int y) {
    return std::string("<unlocker name=\"") + name + "\" visible=\"true\">" + areaXml("StartPoint", x, y, 80, 80) +
           endXml(x, y, 80, 80, target) + "</unlocker>\n";
}

// The click unlockers of "message" and "camera".
const std::string kClickUnlockers =
    clickUnlockerXml("unlocker1", "message", 100, 800) + clickUnlockerXml("unlocker3", "camera", 800, 800);
// The slide unlocker "unlocker2": start under the knob, end areas for "default" and "calllog".
const std::string kSlideUnlocker = R"(<unlocker name="unlocker2" visible="true">)" +
                                   areaXml("StartPoint", 300, 600, 100, 100) + endXml(300, 200, 100, 100, "default") +
                                   endXml(700, 200, 100, 100, "calllog") + "</unlocker>\n";

// Only the "previous" button has a picture, and the show and hide buttons stand beside the control
// rather than inside it. The preview test reads the 100 and 90 of the picture and the 46 of the
// show button.
const std::string kMusic =
    R"(<MusicControl name="music_control" visibility="false" x="0" y="0">)"
    R"(<button name="music_prev"><NormalState><image src="music_pre.png" x="100" y="1500" w="90" h="90"/>)"
    R"(</NormalState></button></MusicControl>)"
    R"(<button name="button_music_show" x="46" y="1720" w="100" h="100"/>)"
    R"(<button name="button_music_hide" x="580" y="619" w="500" h="80"/>)"
    "\n";

// Each test writes a layout, works on the set or on the model through `AmazingLayoutAccess`, and
// then parses the layout text again. That way both sides are checked: the marks kept in the items
// and the attributes that reach the file.
class UnlockPendantSetTest : public LockScreenTest {
protected:
    // The four pendants and the unlockers, with more elements after them; the set read.
    void openPendants(const std::string& more = "", const std::string& unlockers = kClickUnlockers + kSlideUnlocker) {
        // The four pendants come first, so their display indexes are 0 to 3 in all these tests,
        // and image pendants passed in `more` follow from 4. A failed assertion here leaves this
        // helper but not the test that called it.
        ASSERT_NE(openLayout(kVersionVexo80, kStill + kSpin + kFrames + kKnob + more + unlockers), nullptr);
        for (const char* name : {"still.png", "spin.png", "f1.png", "f2.png", "knob.png", "music_pre.png"})
            writeProgramFile(std::string("res/t/unlock/drawable-hdpi/") + name, name);
        // Made as the owning page makes it, with the language loaded.
        set = UnlockPendantSet();
        // The set was just replaced, so there are no earlier marks to carry over. A test may
        // therefore call this helper twice and start from the second layout alone.
        set.reload();
    }

    // Reads the theme again from disk, so what a test asks afterwards comes from the saved layout
    // and not from the model's memory. `release` hands the object to the raw global pointer, which
    // is why the old one is deleted by hand first. The set is not reloaded.
    void reopen() {
        delete g_currentTheme;
        g_currentTheme = ThemeResource::open("t", true, "").release();
        ASSERT_NE(g_currentTheme, nullptr);
    }

    // The attributes of the first top-level element of the layout file that the test takes.
    StringMap fileElement(const std::function<bool(const tinyxml2::XMLElement&)>& wanted) const {
        tinyxml2::XMLDocument document;
        document.Parse(layoutText().c_str());
        StringMap attrs;
        // Walks the root's direct children only, so a picture nested in the music control is never
        // taken for a pendant.
        for (const tinyxml2::XMLElement* element = document.RootElement()->FirstChildElement(); element != nullptr;
             element = element->NextSiblingElement()) {
            if (!wanted(*element))
                continue;
            for (const tinyxml2::XMLAttribute* a = element->FirstAttribute(); a != nullptr; a = a->Next())
                attrs[a->Name()] = a->Value();
            break;
        }
        // Empty when nothing matched: `at` then throws, while `[]` yields an empty string. The map
        // is a copy, so an entry that `[]` adds does not reach the file.
        return attrs;
    }

    // The pendant's attributes in the file, by name; the nameless one has "frames".
    StringMap filePendant(const std::string& name) const {
        return fileElement([&name](const tinyxml2::XMLElement& element) {
            if (std::string(element.Name()) != "image")
                return false;
            // `Attribute` gives null when the name is absent, so both branches test the pointer
            // before comparing. "frames" stands for a picture without a name that has a frame
            // animation as its child.
            const char* own = element.Attribute("name");
            return name == "frames" ? own == nullptr && element.FirstChildElement("frameAnimation") != nullptr
                                    : own != nullptr && name == own;
        });
    }

    // The names of the unlockers in the file, in order.
    std::vector<std::string> fileUnlockers() const {
        // Keeps the file's order, so a test can compare the whole list and notice an unlocker that
        // is missing, left over or moved. The unlockers must have a name, as those of this file
        // do.
        tinyxml2::XMLDocument document;
        document.Parse(layoutText().c_str());
        std::vector<std::string> names;
        for (const tinyxml2::XMLElement* element = document.RootElement()->FirstChildElement("unlocker");
             element != nullptr; element = element->NextSiblingElement("unlocker"))
            names.push_back(element->Attribute("name"));
        return names;
    }

    // Takes a position in the list, which equals the display index right after a reload but no
    // longer once an item is erased. It returns a reference, so a test can change a record before
    // the set writes it; a wrong position throws.
    PendantRecord& item(int d) { return set.items().at(static_cast<size_t>(d)); }

    // (in use, option) of every item.
    std::vector<std::pair<bool, int>> marks() const {
        // Follows the list position, so {true, 11} in second place speaks of the spin picture as
        // long as no item was taken out.
        std::vector<std::pair<bool, int>> result;
        for (const PendantRecord& i : set.items())
            result.emplace_back(i.inUse, i.visibilityOption);
        return result;
    }

    // `openPendants` replaces this one. Only the test without a theme uses it as it was
    // constructed.
    UnlockPendantSet set;
};

using Marks = std::vector<std::pair<bool, int>>;

TEST_F(UnlockPendantSetTest, ReadsLabelsNamesPicturesAndGeometry) {
    useLanguage(1);
    openPendants();
    set.refreshLabels();
    ASSERT_EQ(set.items().size(), 4u);
    const std::wstring stillLabel = GetLanguageText(L"kTransformation_lock_pendant_static");
    const std::wstring zoomRotate = GetLanguageText(L"kTransformation_lock_pendant_zoom") + L" " +
                                    GetLanguageText(L"kTransformation_lock_pendant_rotate");
    const std::wstring framesLabel = GetLanguageText(L"kTransformation_lock_pendant_frameAnimation");
    // Makes sure the English table is really loaded. If the lookups gave empty texts, the label
    // comparisons below could agree without proving anything.
    ASSERT_EQ(stillLabel, L"Static");
    struct Case {
        const wchar_t* text;
        std::wstring label;
        const char* picture;
        std::vector<int> rect;
    };
    // The texts are the names where there is one and the picture's file name without its ending
    // where there is none. The knob's rectangle starts at 300, 600 because its move terms do not
    // count.
    const Case cases[] = {{L"still", stillLabel, "still.png", {10, 20, 100, 200}},
                          {L"spin", zoomRotate, "spin.png", {30, 40, 50, 60}},
                          {L"f1", framesLabel, "f1.png", {100, 800, 80, 80}},
                          {L"knob", stillLabel, "knob.png", {300, 600, 100, 100}}};
    for (int d = 0; d < 4; ++d) {
        const Case& c = cases[d];
        const PendantRecord& i = item(d);
        EXPECT_EQ(i.name, c.text) << d;
        EXPECT_EQ(i.kindLabel, c.label) << d;
        EXPECT_EQ(i.picturePath, Utf8ToWstring("./res/t/unlock/drawable-hdpi/" + std::string(c.picture)))
            << d;
        EXPECT_EQ(std::vector<int>({i.x, i.y, i.width, i.height}), c.rect) << d;
        EXPECT_EQ(i.id, d);
        EXPECT_EQ(i.displayIndex, d);
        EXPECT_EQ(i.layerKind, 1);
    }
    EXPECT_EQ(item(0).interpolator, L"linear");
    EXPECT_EQ(item(1).visibleExpression, "system.unlocker2_state eq 0");
    EXPECT_EQ(item(1).kindBits, 18);
}

// The items are read in one language and relabelled in the other without a reload, so
// `refreshLabels` has to reach records that already exist.
TEST_F(UnlockPendantSetTest, LabelsFollowTheLanguage) {
    openPendants();
    const std::wstring chinese = item(0).kindLabel;
    EXPECT_EQ(chinese, GetLanguageText(L"kTransformation_lock_pendant_static"));
    useLanguage(1);
    set.refreshLabels();
    EXPECT_EQ(item(0).kindLabel, L"Static");
    EXPECT_EQ(set.kindLabels().size(), 6u);
}

// Click areas give option 9, the slide knob 12, its state pendant 11, the rest the standard options.
TEST_F(UnlockPendantSetTest, ReloadMarksWhatUnlockersAndOptionsClaim) {
    // Lies exactly on the "calllog" end area of the slide unlocker (700, 200, 100 x 100), so it
    // gets option 9 from its place alone, without a `visible` text.
    const std::string onEnd = R"(<image name="end" src="still.png" x="700" y="200" w="100" h="100"/>)";
    const std::string musicHidden = R"(<image name="mh" src="still.png" visible="system.music_visible eq 0"/>)";
    const std::string messages = R"(<image name="msg" src="still.png" visible="system.message.count gt 0"/>)";
    openPendants(onEnd + musicHidden + messages);
    // In file order: still, spin, frames, knob, end, mh, msg. The message pendant comes out not in
    // use with option 0, although its text is the one that option 3 writes.
    EXPECT_EQ(marks(), (Marks{{true, 2}, {true, 11}, {true, 9}, {true, 12}, {true, 9}, {true, 7}, {false, 0}}));
}

TEST_F(UnlockPendantSetTest, AlwaysVisibleSearchLeavesOutClaimedPendants) {
    // One half of the "or" is true whatever the owner setting is, so this pendant counts as always
    // visible just like one that has no condition.
    const std::string owner =
        R"(<image name="owner" src="still.png" visible="system.ownerinfo.show or !system.ownerinfo.show"/>)";
    openPendants(owner);
    // The 99 must be gone after the search: the list is emptied and filled anew, not added to.
    std::vector<int> ids{99};
    set.collectByVisibility(2, ids);
    // The still picture has no "visible" at all: only the search for "true" finds it. The frames
    // (option 9) and the knob (option 12) are claimed by others.
    EXPECT_EQ(ids, (std::vector<int>{0, 4}));
    set.collectByVisibility(2, ids);
    EXPECT_EQ(ids, (std::vector<int>{0, 4})) << "pendants of option 2 come again";

    set.collectByVisibility(11, ids);
    EXPECT_TRUE(ids.empty()) << "option 11 without a name finds nothing";
    // The set still holds its items, but with no theme open the search must find nothing and still
    // empty the list, so the 1 put in below may not survive. The pointer is set to null because a
    // deleted theme must not be reached through it.
    delete g_currentTheme;
    g_currentTheme = nullptr;
    ids = {1};
    set.collectByVisibility(3, ids);
    EXPECT_TRUE(ids.empty());
}

TEST_F(UnlockPendantSetTest, WriteElementGeometryCases) {
    openPendants();
    // Option 12 shown: the rectangle written plain, the move terms appended, no "visible".
    item(0).x = 15;
    // The 15 was set in the record alone, so "15+system.unlocker2_moveX" in the file shows that
    // the rectangle comes from the record and the move term from the unlocker's name.
    EXPECT_TRUE(set.writeElementGeometry(12, L"unlocker2", {ElementRef{0, true, "knob"}}));
    StringMap still = filePendant("still");
    EXPECT_EQ(still["x"], "15+system.unlocker2_moveX");
    EXPECT_EQ(still["y"], "20+system.unlocker2_moveY");
    // Asked with `count` because `[]` would itself add an empty "visible" to the map and hide the
    // difference between a missing attribute and an empty one.
    EXPECT_EQ(still.count("visible"), 0u);
    EXPECT_EQ(item(0).stateName, "knob");
    EXPECT_EQ(item(0).visibilityOption, 12);

    // Option 12 not shown: the terms removed, "false" written, the option's text recorded.
    EXPECT_TRUE(set.writeElementGeometry(12, L"unlocker2", {ElementRef{0, false, "knob"}}));
    still = filePendant("still");
    EXPECT_EQ(still["x"], "15");
    EXPECT_EQ(still["y"], "20");
    EXPECT_EQ(still["visible"], "false");
    EXPECT_FALSE(item(0).inUse);
    EXPECT_EQ(item(0).visibilityOption, 0);
    EXPECT_EQ(item(0).visibleExpression, "unlocker2");
    EXPECT_TRUE(item(0).stateName.empty());

    // Option 3 shown.
    EXPECT_TRUE(set.writeElementGeometry(3, L"", {ElementRef{1, true}}));
    // The state text that was there is replaced as a whole, not joined with the new condition, and
    // the record holds the same text as the file.
    EXPECT_EQ(filePendant("spin")["visible"], "system.message.count gt 0");
    EXPECT_EQ(item(1).visibleExpression, "system.message.count gt 0");

    // One reference matches nothing: false, the other still written.
    EXPECT_FALSE(set.writeElementGeometry(4, L"", {ElementRef{99, true}, ElementRef{3, true}, ElementRef{}}));
    // The unknown 99 stands before the knob's 3 in the list, so a reference that fails must not
    // end the walk.
    EXPECT_EQ(filePendant("knob")["visible"], "system.call.count gt 0");
    EXPECT_EQ(item(3).visibilityOption, 4);

    // An empty list commits what the model holds and answers true.
    AmazingLayoutAccess().setPendantVisibility(1, "system.time.showamp");
    // With no reference, option 3 is applied to nothing: the spin picture keeps the text just
    // given to the model instead of the message condition.
    EXPECT_TRUE(set.writeElementGeometry(3, L"", {}));
    EXPECT_EQ(filePendant("spin")["visible"], "system.time.showamp");
}

// A name that is no expression name would change what the expression tests: nothing of it is
// written and the answer is false.
TEST_F(UnlockPendantSetTest, NamesOutsideTheExpressionRuleAreNotWritten) {
    openPendants();
    // These are the options that take a name. In the form "system.NAME_state eq 0" the name "a or
    // true" would add a second condition that always holds, so the coordinates and the conditions
    // are both checked for being unchanged.
    for (const int option : {11, 12, 13}) {
        EXPECT_FALSE(set.writeElementGeometry(option, L"a or true", {ElementRef{0, true}, ElementRef{1, true}}))
            << option;
        EXPECT_EQ(filePendant("still").count("visible"), 0u) << option;
        EXPECT_EQ(filePendant("still")["x"], "10") << option;
        EXPECT_EQ(filePendant("spin")["visible"], "system.unlocker2_state eq 0") << option;
    }
    EXPECT_EQ(marks(), (Marks{{true, 2}, {true, 11}, {true, 9}, {true, 12}}));
    // A refused name still empties the list, so the caller does not go on with indexes from an
    // earlier search.
    std::vector<int> ids{7};
    // This one begins like a real state condition and would carry it on with "or", so a check of
    // the beginning alone would let it through.
    set.replaceStateExpressions(L"unlocker2_state eq 0 or system.x", 0, ids, false);
    EXPECT_TRUE(ids.empty());
    set.writeStateVisibility(L"a or true", ids, false);
    EXPECT_TRUE(ids.empty());
    EXPECT_EQ(filePendant("spin")["visible"], "system.unlocker2_state eq 0");
}

TEST_F(UnlockPendantSetTest, WriteElementsGeometryWritesRectanglesOfKnownIndexes) {
    openPendants();
    item(1).x = 31;
    // The expected text follows from a screen height of 1920: 1920 - 1500 = 420, hence
    // "system.screen_height-420". The x of 31 stays a plain number.
    item(1).y = 1500;
    item(1).width = 52;
    // The 9 stands for no item and makes the answer false, yet pendant 1 is written all the same.
    EXPECT_FALSE(set.writeElementsGeometry({1, 9}));
    const StringMap spin = filePendant("spin");
    EXPECT_EQ(spin.at("x"), "31");
    EXPECT_EQ(spin.at("y"), "system.screen_height-420") << "a low y counts from the screen height";
    EXPECT_EQ(spin.at("w"), "52");
    EXPECT_TRUE(set.writeElementsGeometry({}));
}

TEST_F(UnlockPendantSetTest, EndPendantsMatchOnlyTheWholeArea) {
    openPendants();
    struct Case {
        UnlockArea area;
        std::vector<int> found;
    };
    // An area is left, top, right, bottom, so 100, 800 with 80 x 80 ends at 180, 880. Two of the
    // others shift the whole area by one pixel and two move a single edge; one pixel is enough for
    // no match.
    const Case cases[] = {{{100, 800, 180, 880}, {2}},
                          {{101, 800, 181, 880}, {}},
                          {{100, 801, 180, 881}, {}},
                          {{100, 800, 181, 880}, {}},
                          {{100, 800, 180, 879}, {}}};
    for (const Case& c : cases) {
        std::vector<int> ids{5};
        set.writeEndPendantGeometry(c.area, ids, true);
        EXPECT_EQ(ids, c.found) << c.area.left << "," << c.area.top << "," << c.area.right << "," << c.area.bottom;
    }
    std::vector<int> ids;
    // Put in by hand so that the check for an empty text at the end proves that hiding cleared it,
    // and not that it was empty all along.
    item(2).visibleExpression = "kept until hidden";
    set.writeEndPendantGeometry({100, 800, 180, 880}, ids, false);
    // The test commits before it looks at the file. After `writeElementGeometry` it does not need
    // to, because that call's results are read straight from the file.
    AmazingLayoutAccess().commit();
    EXPECT_EQ(filePendant("frames")["visible"], "false");
    EXPECT_EQ(marks()[2], std::make_pair(false, 0));
    EXPECT_TRUE(item(2).visibleExpression.empty());
}

TEST_F(UnlockPendantSetTest, StatePendantsAreReleasedWithTheirBinding) {
    openPendants();
    std::vector<int> ids;
    // Finds pendants by unlocker name and state number. The spin picture tests
    // "system.unlocker2_state eq 0", so name "unlocker2" with state 0 gives display index 1.
    set.replaceStateExpressions(L"unlocker2", 0, ids, false);
    EXPECT_EQ(ids, (std::vector<int>{1}));
    // A marker text: the next call deals with pendants that move with the unlocker, and this
    // record, released one step earlier, must not be touched again.
    item(1).visibleExpression = "left alone";
    set.writeStateVisibility(L"unlocker2", ids, false);
    EXPECT_EQ(ids, (std::vector<int>{3}));
    AmazingLayoutAccess().commit();
    EXPECT_EQ(filePendant("spin")["visible"], "false");
    EXPECT_EQ(item(1).visibleExpression, "left alone");
    const StringMap knob = filePendant("knob");
    // Taken off under the unlocker's name: the model refuses a state expression as the name.
    EXPECT_EQ(knob.at("x"), "300");
    EXPECT_EQ(knob.at("y"), "600");
    EXPECT_EQ(knob.at("visible"), "false");
    // Being released means not in use and option 0. The still picture and the frames on the click
    // area have no tie to unlocker2 and keep their marks.
    EXPECT_EQ(marks(), (Marks{{true, 2}, {false, 0}, {true, 9}, {false, 0}}));
}

TEST_F(UnlockPendantSetTest, SlideModeHidesClickAreaPendantsAndDropsClickUnlockers) {
    openPendants();
    EXPECT_TRUE(set.applySlideUnlockMode());
    // The frames lie on the "message" area. With the click unlockers gone nothing would claim that
    // place, so the picture is hidden along with them.
    EXPECT_EQ(filePendant("frames")["visible"], "false");
    EXPECT_EQ(fileUnlockers(), (std::vector<std::string>{"unlocker2"}));
    // Without reopening, the mode could come from the model in memory. In the answers, 2 stands
    // for slide and 1 for click.
    reopen();
    EXPECT_EQ(AmazingLayoutAccess().unlockMode(), 2);
}

TEST_F(UnlockPendantSetTest, SlideModeWithoutClickUnlockersStillSwitches) {
    openPendants("", kSlideUnlocker);
    EXPECT_TRUE(set.applySlideUnlockMode());
    EXPECT_EQ(fileUnlockers(), (std::vector<std::string>{"unlocker2"}));
    // No click unlocker claims the frames' place in this layout, so the switch has no reason to
    // hide them and the attribute must not appear at all.
    EXPECT_EQ(filePendant("frames").count("visible"), 0u);
}

TEST_F(UnlockPendantSetTest, ClickModeReleasesTheSlidePendantsAndDropsTheSlideUnlocker) {
    const std::string onEnd = R"(<image name="end" src="still.png" x="700" y="200" w="100" h="100"/>)";
    const std::string slid = R"(<image name="slid" src="still.png" visible="system.unlocker2_state eq 1"/>)";
    openPendants(onEnd + slid);
    EXPECT_TRUE(set.applyClickUnlockMode());
    // Four different ties to the slide unlocker are released: state 0, moving with it, lying on
    // its end area, and state 1.
    for (const char* name : {"spin", "knob", "end", "slid"})
        EXPECT_EQ(filePendant(name)["visible"], "false") << name;
    // The move term has to go too, since it names an unlocker that is no longer in the layout.
    EXPECT_EQ(filePendant("knob")["x"], "300");
    EXPECT_EQ(filePendant("frames").count("visible"), 0u) << "click areas stay";
    EXPECT_EQ(fileUnlockers(), (std::vector<std::string>{"unlocker1", "unlocker3"}));
    EXPECT_EQ(marks(), (Marks{{true, 2}, {false, 0}, {true, 9}, {false, 0}, {false, 0}, {false, 0}}));
    reopen();
    EXPECT_EQ(AmazingLayoutAccess().unlockMode(), 1);
}

// The model would empty the other group before it checks the chosen one and write a layout with
// no unlocker at all: the switch checks first and changes nothing.
TEST_F(UnlockPendantSetTest, SwitchToAnIncompleteGroupChangesNothing) {
    openPendants("", kClickUnlockers);
    // Text and marks are both kept for comparison, because a refused switch must leave neither the
    // file nor the records half changed.
    const std::string before = layoutText();
    const Marks marksBefore = marks();
    EXPECT_FALSE(set.applySlideUnlockMode());
    EXPECT_EQ(layoutText(), before);
    EXPECT_EQ(marks(), marksBefore);
    EXPECT_EQ(AmazingLayoutAccess().unlockMode(), 1);

    // The same check the other way round, on a new layout and a new set: here the click group is
    // the missing one.
    openPendants("", kSlideUnlocker);
    const std::string slideOnly = layoutText();
    EXPECT_FALSE(set.applyClickUnlockMode());
    EXPECT_EQ(layoutText(), slideOnly);
    EXPECT_EQ(filePendant("knob")["x"], "300+system.unlocker2_moveX");
}

// Display indexes of a pendant added after the last reload lie beyond the items: skipped.
TEST_F(UnlockPendantSetTest, PendantsAddedAfterAReloadAreSkipped) {
    openPendants();
    const std::string star = designerPicture("star.png");
    // Placed on the "message" area on purpose. A search by area would match it together with the
    // frames, so finding only index 2 below shows that index 4 was passed over.
    const int added = AmazingLayoutAccess().addPendant({{"src", star}, {"x", "100"}, {"y", "800"}, {"w", "80"},
                                                        {"h", "80"}});
    ASSERT_EQ(added, 4);
    // Now it moves with unlocker2 like the knob, so the model reports both and only the knob,
    // which has a record, may come back.
    AmazingLayoutAccess().bindPendantMove(added, true, true, "unlocker2");
    std::vector<int> ids;
    set.collectByVisibility(2, ids);
    EXPECT_EQ(ids, (std::vector<int>{0}));
    set.writeEndPendantGeometry({100, 800, 180, 880}, ids, false);
    EXPECT_EQ(ids, (std::vector<int>{2}));
    set.writeStateVisibility(L"unlocker2", ids, false);
    EXPECT_EQ(ids, (std::vector<int>{3}));
    AmazingLayoutAccess().setPendantVisibility(added, "system.unlocker2_state eq 1");
    set.replaceStateExpressions(L"unlocker2", 1, ids, true);
    EXPECT_TRUE(ids.empty());
    EXPECT_FALSE(set.writeElementGeometry(3, L"", {ElementRef{added, true}}));
    EXPECT_FALSE(set.writeElementsGeometry({added}));
    std::vector<LockPreviewItem> preview;
    set.BuildPreviewItems(preview, kPreviewPendants);
    EXPECT_EQ(preview.size(), 1u);
    EXPECT_TRUE(set.applySlideUnlockMode());
    // The switch works with the unlisted pendant in the layout and does not take it into the
    // items; that needs a reload.
    EXPECT_EQ(set.items().size(), 4u);
}

// A page that took an item out of the list leaves the others out of place: an index whose entry
// stands for another pendant is skipped rather than marking that one.
TEST_F(UnlockPendantSetTest, ItemsOutOfPlaceAreSkipped) {
    openPendants();
    // Now the spin picture, display index 1, stands at position 0, and the knob, index 3, stands
    // at position 2 where a lookup of the frames' index 2 lands. Marking by position alone would
    // change the wrong records.
    set.items().erase(set.items().begin());
    std::vector<int> ids;
    set.collectByVisibility(2, ids);
    EXPECT_TRUE(ids.empty());
    set.writeEndPendantGeometry({100, 800, 180, 880}, ids, false);
    EXPECT_TRUE(ids.empty());
    EXPECT_EQ(marks(), (Marks{{true, 11}, {true, 9}, {true, 12}}));
}

TEST_F(UnlockPendantSetTest, MarksAreCarriedOnlyWhenTheListDidNotShrink) {
    openPendants();
    item(0).previewed = true;
    item(1).inUse = false;
    set.reload();
    EXPECT_TRUE(item(0).previewed);
    EXPECT_FALSE(item(1).inUse);
    EXPECT_EQ(item(1).visibilityOption, 11) << "the option is read anew";

    // The argument decides whether the marks are carried: true keeps them, false reads the in-use
    // marks anew and drops the preview marks.
    set.refresh(true);
    EXPECT_TRUE(item(0).previewed);
    set.refresh(false);
    EXPECT_FALSE(item(0).previewed);
    EXPECT_TRUE(item(1).inUse);

    item(0).previewed = true;
    ThemeResource* const theme = g_currentTheme;
    // The theme object stays the same here, so the shorter list, three pendants instead of four,
    // is the one reason why the mark is lost although carrying was asked for.
    theme->amazing()->deletePendant(3);
    set.refresh(true);
    ASSERT_EQ(set.items().size(), 3u);
    EXPECT_FALSE(item(0).previewed);
}

// The marks are the designer's on the open theme: the same pendants opened as another theme (a
// manager made anew, which may stand where the previous one stood) take none of them, and the
// in-use marks are read of the new theme.
TEST_F(UnlockPendantSetTest, MarksAreNotCarriedToAnotherOpenTheme) {
    openPendants();
    item(0).previewed = true;
    item(1).inUse = false;
    delete g_currentTheme;
    g_currentTheme = ThemeResource::open("t", true, "").release();
    ASSERT_NE(g_currentTheme, nullptr);
    // The list is as long as before, so the length cannot tell the two themes apart, and neither
    // can the address. The set has to recognise the new theme in some other way.
    set.reload();
    ASSERT_EQ(set.items().size(), 4u);
    EXPECT_FALSE(item(0).previewed);
    EXPECT_TRUE(item(1).inUse);
    EXPECT_EQ(item(1).visibilityOption, 11);
}

// Reading never tidies the layout: animations and the music control stay.
TEST_F(UnlockPendantSetTest, ReloadLeavesTheLayoutFileAsItWas) {
    openPendants(kMusic);
    // Commits once before taking the text, so a difference in mere formatting between the
    // hand-written layout and the model's output cannot fail the comparison at the end.
    AmazingLayoutAccess().commit();
    const std::string before = layoutText();
    set.reload();
    set.refresh(false);
    std::vector<LockPreviewItem> preview;
    set.BuildPreviewItems(preview, kPreviewPendants);
    AmazingLayoutAccess().commit();
    EXPECT_EQ(layoutText(), before);
    // Shows that the text compared really held the music control and an animation. Had they been
    // lost before this point, equal texts would prove nothing.
    EXPECT_NE(before.find("MusicControl"), std::string::npos);
    EXPECT_NE(before.find("rotate"), std::string::npos);
}

// Keeps the order, so one comparison checks which items were built, how many and in what sequence.
std::vector<std::string> keysOf(const std::vector<LockPreviewItem>& items) {
    std::vector<std::string> keys;
    for (const LockPreviewItem& i : items)
        keys.push_back(i.key);
    return keys;
}

TEST_F(UnlockPendantSetTest, PreviewItemsOfEachKind) {
    const std::string date = R"(<text src="system.date" x="100" y="300" w="300" h="50" size="36" )"
                             R"(align="center" color="#ff112233"/>)";
    openPendants(kMusic + date + clockXml());
    // Starts with one item already in the list to show that building appends. The caller clears
    // the list when it wants only the new ones.
    std::vector<LockPreviewItem> out(1);
    set.BuildPreviewItems(out, kPreviewPendants);
    ASSERT_EQ(out.size(), 2u) << "appended to what was there; only the unclaimed always-visible still";
    EXPECT_EQ(out[1].text, L"still");
    // The set holds four items and the still picture has display index 0, so 4 + 0 = 4.
    EXPECT_EQ(out[1].index, 4) << "items in the set plus the display index";

    out.clear();
    set.BuildPreviewItems(out, kPreviewDateTime);
    EXPECT_EQ(keysOf(out), (std::vector<std::string>{"system.date", "system.time.ampm", "Houre_0", "Houre_00",
                                                     "Houre_000", "Houre_0000", "Houre_00000"}));
    EXPECT_EQ(std::vector<int>({out[0].x, out[0].y, out[0].width, out[0].height}),
              std::vector<int>({100, 300, 300, 50}));
    EXPECT_EQ(out[0].textSize, 36);
    EXPECT_EQ(out[0].textAlign, 1);
    EXPECT_EQ(out[0].textColor, 0xff112233u);
    // A fixed sample date, not today's, so the expected text holds on whatever day the test runs.
    EXPECT_EQ(out[0].text, L"10月16日 星期一");
    EXPECT_EQ(out[2].width, 100);

    out.clear();
    set.BuildPreviewItems(out, kPreviewMusic);
    // The layout has no play or next button, yet both keys are expected, so a missing button does
    // not shorten the list.
    EXPECT_EQ(keysOf(out), (std::vector<std::string>{"music_prev", "music_play", "music_next", "button_music_show",
                                                     "button_music_hide"}));
    EXPECT_EQ(out[0].x, 100);
    EXPECT_EQ(out[0].width, 90);
    EXPECT_EQ(out[3].x, 46);
    EXPECT_EQ(out[4].text, L"关闭播放器");

    for (const int kind : {3, 5, -1}) {
        out.clear();
        set.BuildPreviewItems(out, kind);
        EXPECT_TRUE(out.empty()) << kind;
    }
}

TEST_F(UnlockPendantSetTest, SwipeUpHintIsCentredForEachLanguage) {
    openPendants();
    struct Case {
        int language;
        int x;
        int w;
        int arrowX;
        const wchar_t* text;
    };
    // The text is centred on a width of 1080: (1080 - 328) / 2 = 376, and (1080 - 155) / 2 =
    // 462.5, cut to 462. The arrow begins inside that box, 34 to the right of its edge in English
    // and 18 in Chinese.
    const Case cases[] = {{1, 376, 328, 410, L"Swipe up to unlock"}, {0, 462, 155, 480, L"上滑解锁"}};
    for (const Case& c : cases) {
        useLanguage(c.language);
        std::vector<LockPreviewItem> out;
        set.BuildPreviewItems(out, kPreviewSwipeUp);
        ASSERT_EQ(keysOf(out), (std::vector<std::string>{"smarticon", "", "system.charge.text"}));
        EXPECT_EQ(out[0].x, c.x);
        EXPECT_EQ(out[0].width, c.w);
        EXPECT_EQ(out[0].height, 60);
        EXPECT_EQ(out[0].text, c.text);
        EXPECT_EQ(out[1].x, c.arrowX);
        // This centres the arrow in the height of the text: (60 - 37) / 2 = 11.5, cut to 11.
        EXPECT_EQ(out[1].y, out[0].y + 11);
        EXPECT_EQ(std::make_pair(out[1].width, out[1].height), std::make_pair(33, 37));
        // The arrow keeps this text in both languages; only the hint itself follows the language.
        EXPECT_EQ(out[1].text, L"上滑解锁");
        EXPECT_TRUE(std::filesystem::exists(WstringToUtf8(out[1].picturePath)));
    }
}

TEST_F(UnlockPendantSetTest, WithoutAThemeEveryPreviewItemIsZeroSized) {
    std::vector<LockPreviewItem> out;
    for (const int kind : {0, 1, 2, 4})
        set.BuildPreviewItems(out, kind);
    // Seven items for date and time, five for music and three for the swipe hint make 15. The
    // pendants add none because there are no records.
    EXPECT_EQ(out.size(), 15u);
    for (const LockPreviewItem& i : out) {
        EXPECT_EQ(std::vector<int>({i.x, i.y, i.width, i.height}), std::vector<int>({0, 0, 0, 0})) << i.key;
        EXPECT_TRUE(i.picturePath.empty()) << i.key;
    }
    std::vector<int> ids{3};
    set.writeEndPendantGeometry({0, 0, 1, 1}, ids, false);
    // Unlike `collectByVisibility`, which empties the list when no theme is open, this call leaves
    // it alone, so the caller still has its earlier indexes.
    EXPECT_EQ(ids, (std::vector<int>{3})) << "left untouched";
    EXPECT_FALSE(set.applySlideUnlockMode());
    EXPECT_FALSE(set.applyClickUnlockMode());
    EXPECT_TRUE(set.writeElementGeometry(3, L"", {}));
    set.reload();
    EXPECT_TRUE(set.items().empty());
}

}  // namespace
}  // namespace zth::test
