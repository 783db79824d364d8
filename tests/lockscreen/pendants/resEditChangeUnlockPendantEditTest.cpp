// The pendant edit page through the lock-screen module page: what its save leaves in the layout
// file (read back from disk), its position panel, its width cap and its reload on a VEXO9.1 theme.
#include <gtest/gtest.h>
#include <tinyxml2.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "lockscreen/pendants/amazingLayoutAccess.h"
#include "lockscreen/pendants/pendantEffectPage.h"
#include "lockscreen/pendants/resDynamicPendant.h"
#include "model/amazingFixtures.h"
#include "pendantEditFixture.h"
#include "platform/duilib/editUI.h"
#include "platform/duilib/tabLayoutUI.h"
#include "ui/uiHelpers.h"

namespace zth::test {
namespace {

constexpr const char* kSaved = "kWarn_save_theme_pendant_sucess";

// The pendants of the layout file, read from disk: its named images (the clock's digits, which the
// model adds to a layout without a clock once the clock is shown, are images without a name).
class LayoutFile {
public:
    explicit LayoutFile(const std::string& text) { _doc.Parse(text.c_str()); }
    std::vector<const tinyxml2::XMLElement*> pendants() const {
        std::vector<const tinyxml2::XMLElement*> found;
        const tinyxml2::XMLElement* root = _doc.RootElement();
        for (auto* e = root != nullptr ? root->FirstChildElement("image") : nullptr; e != nullptr;
             e = e->NextSiblingElement("image"))
            if (e->Attribute("name") != nullptr)
                found.push_back(e);
        return found;
    }
    const tinyxml2::XMLElement* named(const char* name) const {
        for (const tinyxml2::XMLElement* e : pendants())
            if (e->Attribute("name", name))
                return e;
        return nullptr;
    }

private:
    tinyxml2::XMLDocument _doc;
};

int childCount(const tinyxml2::XMLElement* e, const char* tag) {
    int n = 0;
    for (auto* c = e != nullptr ? e->FirstChildElement(tag) : nullptr; c != nullptr; c = c->NextSiblingElement(tag))
        ++n;
    return n;
}

class PendantEditSaveTest : public PendantEditTest {
protected:
    std::wstring text(const char* key) { return GetLanguageText(sys::utf8ToWide(key)); }
};

// Each row: the effects handed over, then what the saved pendant holds in the file.
TEST_F(PendantEditSaveTest, ANewPendantSavesItsOneEffect) {
    struct Case {
        const char* what;
        std::vector<int> codes;
        std::function<void(const tinyxml2::XMLElement*)> check;
    };
    const Case cases[] = {
        {"alpha, then rotate",
         {3, 4},
         [](const tinyxml2::XMLElement* p) {
             EXPECT_NE(p->Attribute("src"), nullptr);
             EXPECT_STREQ(p->Attribute("visible"), "false");
             const auto* set = p->FirstChildElement("animationset");
             ASSERT_NE(set, nullptr);
             EXPECT_NE(set->Attribute("interval"), nullptr);
             EXPECT_NE(set->Attribute("delay"), nullptr);
             EXPECT_EQ(childCount(set, "animation"), 1);
             EXPECT_STREQ(set->FirstChildElement("animation")->Attribute("type"), "rotate");
         }},
        {"static only",
         {0},
         [](const tinyxml2::XMLElement* p) {
             EXPECT_NE(p->Attribute("src"), nullptr);
             EXPECT_EQ(p->FirstChildElement("animationset"), nullptr);
         }},
        {"frame of 3 pictures",
         {5},
         [](const tinyxml2::XMLElement* p) {
             EXPECT_EQ(p->Attribute("src"), nullptr);
             EXPECT_EQ(childCount(p->FirstChildElement("frameAnimation"), "frame"), 3);
         }},
        {"rotate, then scale last",
         {4, 1},
         [](const tinyxml2::XMLElement* p) {
             const auto* set = p->FirstChildElement("animationset");
             ASSERT_NE(set, nullptr);
             EXPECT_EQ(childCount(set, "animation"), 1);
             EXPECT_STREQ(set->FirstChildElement("animation")->Attribute("type"), "scale");
         }},
    };
    openEdit(kVersionVexo80, "");
    const std::string still = designerPng("still.png", kRed, kBlue);
    const std::vector<std::string> frames{designerPng("a.png", kRed), designerPng("b.png", kGreen),
                                          designerPng("c.png", kBlue)};
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<CDrawPendant*> chosen;
        for (int code : c.codes)
            chosen.push_back(code == 5 ? effect(code, frames[0], frames) : effect(code, still));
        const std::string name = "p" + std::to_string(n++);
        openNew(chosen, sys::utf8ToWide(name));
        EXPECT_EQ(saveWith(1), std::vector<std::wstring>{text(kSaved)});
        EXPECT_EQ(host->tabs()->GetCurSel(), UnlockPageTabs::kAmazingTab) << "the host took the page back";
        // Read from disk.
        LayoutFile file(layoutText());
        const tinyxml2::XMLElement* saved = file.named(name.c_str());
        ASSERT_NE(saved, nullptr);
        c.check(saved);
        host->tabs()->SelectItem(UnlockPageTabs::kPendantEditTab);
    }
    // The theme opened again reads the four pendants.
    delete g_currentTheme;
    g_currentTheme = ThemeResource::open("t", true, "").release();
    ASSERT_NE(g_currentTheme, nullptr);
    EXPECT_EQ(AmazingLayoutAccess().pendantCount(), 4);
}

// Every value is checked before the first write: an empty one warns and writes nothing.
TEST_F(PendantEditSaveTest, AnEmptyIntervalWarnsAndWritesNothing) {
    openEdit(kVersionVexo80, imageXml("kept.png"));
    const std::string before = layoutText();
    openNew({effect(4, designerPng("turn.png", kRed, kBlue))});
    typeInto(effectInput(0, L"ResEditUnlockChangeRotateIntervalEdt"), L"");
    EXPECT_EQ(saveWith(1), std::vector<std::wstring>{text("kWarn_parameter_cannot_empty")});
    EXPECT_EQ(layoutText(), before);
    EXPECT_EQ(AmazingLayoutAccess().pendantCount(), 1);
}

TEST_F(PendantEditSaveTest, OnlyTheAddEntryWarnsAndLeavesTheFile) {
    openEdit(kVersionVexo80, imageXml("kept.png"));
    const std::string before = layoutText();
    openNew({});
    EXPECT_EQ(saveWith(1), std::vector<std::wstring>{text("kWarn_edit_theme_pendant_type_warning")});
    EXPECT_EQ(layoutText(), before);
}

// A stored pendant, 100 x 100 at (100, 100), the left half red and the right half blue, turned from
// 0 to 180 degrees about its centre in one second, once.
const std::string kSpin = R"(<image name="spin" src="spin.png" x="100" y="100" w="100" h="100">)"
                          R"(<animationset interval="-1" delay="0"><animation type="rotate" fromDegrees="0" )"
                          R"(toDegrees="180" pivotX="50" pivotY="50" duration="1000" interpolator="linear"/>)"
                          R"(</animationset></image>)"
                          "\n";

class PendantEditPlayTest : public PendantEditSaveTest {
protected:
    void openSpin() {
        openEdit(kVersionVexo80, kSpin);
        themePng("spin.png", kRed, kBlue);
        host->tabs()->SelectItem(UnlockPageTabs::kPendantEditTab);
        openStored(0);
    }
};

TEST_F(PendantEditPlayTest, AStoredRotationPlaysTickByTickAndEnds) {
    openSpin();
    ASSERT_NE(edit->previewItem(), nullptr);
    EXPECT_EQ(canvasPixel(110, 150), kRed);
    clickNamed(L"ResEditUnlockChangePendantEditPreviewBtn");
    EXPECT_TRUE(edit->isPlaying());
    EXPECT_EQ(playText(), GetLanguageText(L"kUnlock_change_unlock_stop_pendant"));
    ticks(10);
    ASSERT_EQ(edit->previewItem()->getAnimations().size(), 1u);
    EXPECT_FLOAT_EQ(edit->previewItem()->getAnimations()[0].progress, 0.5f);
    ticks(10);
    EXPECT_EQ(canvasPixel(110, 150), kBlue) << "the right half turned to the left";
    ticks(3);
    backend->pumpUntilIdle();
    EXPECT_FALSE(edit->isPlaying());
    EXPECT_EQ(playText(), GetLanguageText(L"kUnlock_change_unlock_play_pendant"));
}

TEST_F(PendantEditPlayTest, AnEndOf90PlaysAndSavesAsTypedAndASecondSaveCopiesNoPicture) {
    openSpin();
    typeInto(effectInput(0, L"ResEditUnlockChangeRotateEndPosEdt"), L"90");
    clickNamed(L"ResEditUnlockChangePendantEditPreviewBtn");
    ticks(10);
    ASSERT_EQ(edit->previewItem()->getAnimations().size(), 1u);
    const PendantAnimation& turn = edit->previewItem()->getAnimations()[0];
    EXPECT_FLOAT_EQ(turn.toValue, 90);
    EXPECT_FLOAT_EQ(turn.progress, 0.5f) << "45 degrees";
    EXPECT_EQ(saveWith(1), std::vector<std::wstring>{text(kSaved)});
    EXPECT_FALSE(edit->isPlaying()) << "the save stopped the playback";
    {
        LayoutFile file(layoutText());
        const auto* animation = file.named("spin")->FirstChildElement("animationset")->FirstChildElement("animation");
        EXPECT_STREQ(animation->Attribute("toDegrees"), "90");
        for (const auto& [name, value] : std::vector<std::pair<const char*, const char*>>{
                 {"type", "rotate"}, {"fromDegrees", "0"}, {"pivotX", "50"}, {"pivotY", "50"}, {"duration", "1000"}})
            EXPECT_STREQ(animation->Attribute(name), value) << name;
        EXPECT_STREQ(file.named("spin")->Attribute("src"), "spin.png");
    }
    const std::string folder = programFolder() + "res/t/unlock/drawable-hdpi/";
    auto listing = [&] {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(folder))
            names.push_back(entry.path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    };
    const std::vector<std::string> files = listing();
    const std::string bytes = TempDir::read(folder + "spin.png");
    const std::string layout = layoutText();
    host->tabs()->SelectItem(UnlockPageTabs::kPendantEditTab);
    openStored(0);
    EXPECT_EQ(saveWith(1), std::vector<std::wstring>{text(kSaved)});
    EXPECT_EQ(listing(), files);
    EXPECT_EQ(TempDir::read(folder + "spin.png"), bytes);
    EXPECT_EQ(layoutText(), layout);
}

// A save writes back only the sides of the place the designer changed: one placed by expressions
// keeps them (the save wrote the pixels shown, "0" for an expression of the screen's width), and
// a side typed into the panel is written as typed beside the kept ones.
TEST_F(PendantEditPlayTest, ASaveKeepsTheSidesTheDesignerDidNotChange) {
    const std::string centred =
        R"(<image name="mid" src="spin.png" x="system.screen_width/2-50" y="system.screen_height-300" w="100" )"
        R"(h="100"><animationset interval="-1" delay="0"><animation type="rotate" fromDegrees="0" toDegrees="180" )"
        R"(pivotX="50" pivotY="50" duration="1000"/></animationset></image>)"
        "\n";
    openEdit(kVersionVexo80, centred);
    themePng("spin.png", kRed, kBlue);
    auto placeOf = [this] {
        const LayoutFile file(layoutText());
        const tinyxml2::XMLElement* mid = file.named("mid");
        std::vector<std::string> place;
        for (const char* side : {"x", "y", "w", "h"})
            place.emplace_back(mid != nullptr && mid->Attribute(side) != nullptr ? mid->Attribute(side) : "(none)");
        return place;
    };
    host->tabs()->SelectItem(UnlockPageTabs::kPendantEditTab);
    openStored(0);
    EXPECT_EQ(saveWith(1), std::vector<std::wstring>{text(kSaved)});
    EXPECT_EQ(placeOf(), (std::vector<std::string>{"system.screen_width/2-50", "system.screen_height-300", "100", "100"}));

    host->tabs()->SelectItem(UnlockPageTabs::kPendantEditTab);
    openStored(0);
    click(canvasPoint(50, 1670));
    backend->pumpUntilIdle();
    ASSERT_EQ(edit->selectedItem(), edit->previewItem());
    CControlUI* y = named(L"Pendantpositiony");
    typeInto(y, L"500");
    backend->pumpUntilIdle();
    EXPECT_EQ(placeOf(), (std::vector<std::string>{"system.screen_width/2-50", "500", "100", "100"}))
        << "the move is written at once, and only the side moved";
    EXPECT_EQ(saveWith(1), std::vector<std::wstring>{text(kSaved)});
    EXPECT_EQ(placeOf(), (std::vector<std::string>{"system.screen_width/2-50", "500", "100", "100"}));
}

TEST_F(PendantEditPlayTest, StoredFramesABCShowAABB) {
    openEdit(kVersionVexo80, R"(<image name="frames" x="100" y="100" w="100" h="100"><frameAnimation oneShot="true" )"
                             R"(delay="0"><frame src="a.png" duration="100"/><frame src="b.png" duration="100"/>)"
                             R"(<frame src="c.png" duration="100"/></frameAnimation></image>)");
    themePng("a.png", kRed);
    themePng("b.png", kGreen);
    themePng("c.png", kBlue);
    openStored(0);
    ASSERT_NE(edit->previewItem(), nullptr);
    clickNamed(L"ResEditUnlockChangePendantEditPreviewBtn");
    std::vector<DWORD> shown;
    for (int i = 0; i < 4; ++i) {
        ticks(1);
        shown.push_back(canvasPixel(150, 150));
    }
    EXPECT_EQ(shown, (std::vector<DWORD>{kRed, kRed, kGreen, kGreen}));
}

TEST_F(PendantEditPlayTest, AnEffectClickWhilePlayingStopsIt) {
    openEdit(kVersionVexo80, R"(<image name="two" src="spin.png" x="100" y="100" w="100" h="100">)"
                             R"(<animationset interval="0" delay="0"><animation type="scale" fromX="1" toX="2" )"
                             R"(fromY="1" toY="2" duration="1000"/><animation type="rotate" fromDegrees="0" )"
                             R"(toDegrees="90" duration="1000"/></animationset></image>)");
    themePng("spin.png", kRed, kBlue);
    openStored(0);
    ASSERT_EQ(edit->effectTabs()->GetCount(), 2);
    clickNamed(L"ResEditUnlockChangePendantEditPreviewBtn");
    ticks(2);
    ASSERT_TRUE(edit->isPlaying());
    const RECT strip = edit->effectList()->GetPos();
    click(POINT{strip.left + 80 + 40, strip.top + 15});
    backend->pumpUntilIdle();
    EXPECT_FALSE(edit->isPlaying());
    EXPECT_FALSE(edit->canvas()->isPlaybackRunning());
    EXPECT_EQ(playText(), GetLanguageText(L"kUnlock_change_unlock_play_pendant"));
    EXPECT_EQ(edit->effectTabs()->GetCurSel(), 1);
}

// The element with its attributes in name order and its children, whatever order the writer
// puts attributes in.
std::string elementText(const tinyxml2::XMLElement* e) {
    if (e == nullptr)
        return {};
    std::map<std::string, std::string> attributes;
    for (const tinyxml2::XMLAttribute* a = e->FirstAttribute(); a != nullptr; a = a->Next())
        attributes[a->Name()] = a->Value();
    std::string text = std::string("<") + e->Name();
    for (const auto& [name, value] : attributes)
        text += " " + name + "=\"" + value + "\"";
    text += ">";
    for (const tinyxml2::XMLElement* c = e->FirstChildElement(); c != nullptr; c = c->NextSiblingElement())
        text += elementText(c);
    return text + "</" + e->Name() + ">";
}

std::string musicText(const std::string& layout) {
    tinyxml2::XMLDocument doc;
    doc.Parse(layout.c_str());
    return elementText(doc.RootElement() != nullptr ? doc.RootElement()->FirstChildElement("MusicControl") : nullptr);
}

// A frame picture gone before the save: the layout refuses the frame after the pendant was written,
// and the pendant is put back whole (the new one deleted, the stored one as it was), uncommitted.
TEST_F(PendantEditSaveTest, AFramePictureRemovedBeforeTheSaveLeavesTheLayoutAsItWas) {
    const std::string storedFrames = R"(<image name="frames" x="100" y="100" w="100" h="100"><frameAnimation )"
                                     R"(oneShot="true" delay="0"><frame src="a.png" duration="100"/><frame )"
                                     R"(src="b.png" duration="100"/><frame src="c.png" duration="100"/>)"
                                     R"(</frameAnimation></image>)"
                                     "\n";
    for (const bool stored : {false, true}) {
        SCOPED_TRACE(stored ? "stored" : "new");
        if (edit == nullptr)
            openEdit(kVersionVexo80, storedFrames);
        else
            ASSERT_NE(openLayout(kVersionVexo80, storedFrames), nullptr);
        std::vector<std::string> frames;
        for (const auto& [name, colour] : {std::pair{"a.png", kRed}, {"b.png", kGreen}, {"c.png", kBlue}})
            frames.push_back(stored ? themePng(name, colour) : designerPng(name, colour));
        if (stored)
            openStored(0);
        else
            openNew({effect(5, frames[0], frames)});
        std::filesystem::remove(frames[2]);
        const std::string before = layoutText();
        EXPECT_EQ(saveWith(1), std::vector<std::wstring>{text("kWarn_edit_theme_pendant_type_warning")});
        EXPECT_EQ(layoutText(), before);
        EXPECT_EQ(AmazingLayoutAccess().pendantCount(), 1);
        // A later commit writes the layout as it was read.
        ASSERT_TRUE(AmazingLayoutAccess().commit());
        LayoutFile file(layoutText());
        ASSERT_EQ(file.pendants().size(), 1u);
        EXPECT_EQ(childCount(file.pendants()[0]->FirstChildElement("frameAnimation"), "frame"), 3);
        EXPECT_STREQ(file.pendants()[0]->Attribute("name"), "frames");
    }
}

// One byte under the bound the layout is read back with, the save of a typed rotation would take
// the layout past it: the warning names the size, in either language, the file stays as it was and
// the page shows the pendant again as the file holds it, its rotation included. The theme's Save
// that follows writes the layout again and succeeds, with the file holding what the page shows.
// (The page used to keep the typed rotation shown while Save called the theme saved.)
TEST_F(PendantEditPlayTest, ATypedRotationRefusedOneByteUnderTheBoundGoesBackAndSaveAgrees) {
    openSpin();
    padLayoutToOneByteUnderTheBound();
    openStored(0);
    ASSERT_TRUE(AmazingLayoutAccess().commit());
    ASSERT_EQ(layoutText().size(), kMaxLayoutFileBytes - 1);
    const auto endAngle = [this] { return effectInput(0, L"ResEditUnlockChangeRotateEndPosEdt"); };
    for (const int language : {0, 1}) {
        SCOPED_TRACE(language);
        useLanguage(language);
        const std::string before = layoutText();
        typeInto(endAngle(), L"180000");
        const std::vector<std::wstring> boxes = saveWith(1);
        ASSERT_EQ(boxes.size(), 1u);
        EXPECT_EQ(boxes[0], AmazingLayoutAccess::notSavedText());
        EXPECT_EQ(boxes[0].find(L"%"), std::wstring::npos);
        EXPECT_NE(boxes[0].find(L"4194304"), std::wstring::npos);
        EXPECT_GT(firstNumberIn(boxes[0]), kMaxLayoutFileBytes) << sys::wideToUtf8(boxes[0]);
        EXPECT_EQ(layoutText(), before);
        ASSERT_NE(endAngle(), nullptr);
        EXPECT_EQ(endAngle()->GetText().str(), L"180");
        ASSERT_NE(edit->previewItem(), nullptr) << "the pendant is still on the page";
        EXPECT_EQ(edit->previewItem()->getBounds().left, 100);
        // What the theme's Save does: every part whose write failed is written once more.
        EXPECT_TRUE(g_currentTheme->commitUnsaved().empty());
        const LayoutFile file(layoutText());
        ASSERT_NE(file.named("spin"), nullptr);
        const auto* animation = file.named("spin")->FirstChildElement("animationset")->FirstChildElement("animation");
        ASSERT_NE(animation, nullptr);
        EXPECT_STREQ(animation->Attribute("toDegrees"), "180");
    }
}

// A layout past the bound as the writer writes it (deep chains beside pendants whose pictures are
// missing) refuses every save of the page: the refusal names that cause with the layout's size, in
// either language, where it used to give only the warning that the pendant was not taken.
TEST_F(PendantEditPlayTest, ASaveRefusedOnALayoutPastTheBoundNamesItsSize) {
    openEdit(kVersionVexo80, kSpin + chainsPrintedPastTheReadBound());
    openStored(0);
    const std::string before = layoutText();
    for (const int language : {0, 1}) {
        SCOPED_TRACE(language);
        useLanguage(language);
        const std::vector<std::wstring> boxes = saveWith(1);
        ASSERT_EQ(boxes.size(), 1u);
        // The size the layout would take is the first number the text names.
        const std::wstring& box = boxes[0];
        const std::size_t digits = box.find_first_of(L"0123456789");
        ASSERT_NE(digits, std::wstring::npos) << sys::wideToUtf8(box);
        const int bytes = std::stoi(box.substr(digits));
        EXPECT_GT(bytes, int{kMaxLayoutFileBytes});
        EXPECT_EQ(boxes[0], FormatIntegersChecked(text("kWarn_LockLayout_TooLargeAsRead"),
                                                  std::vector<int>{bytes, int{kMaxLayoutFileBytes}}));
        EXPECT_NE(boxes[0].find(L"4194304"), std::wstring::npos) << sys::wideToUtf8(boxes[0]);
        EXPECT_EQ(layoutText(), before);
    }
}

// The canvas deletes its items on a save: the page keeps no pointer to them, and play and save do
// nothing until the next open.
TEST_F(PendantEditPlayTest, AfterASaveTheEditWaitsForTheNextOpen) {
    openSpin();
    click(canvasPoint(150, 150));
    backend->pumpUntilIdle();
    ASSERT_NE(edit->selectedItem(), nullptr);
    EXPECT_EQ(saveWith(1), std::vector<std::wstring>{text(kSaved)});
    EXPECT_EQ(edit->selectedItem(), nullptr);
    EXPECT_EQ(edit->previewItem(), nullptr);
    const std::string saved = layoutText();
    host->tabs()->SelectItem(UnlockPageTabs::kPendantEditTab);
    clickNamed(L"ResEditUnlockChangePendantEditPreviewBtn");
    ticks(2);
    EXPECT_FALSE(edit->isPlaying());
    EXPECT_TRUE(saveWith(0).empty());
    EXPECT_EQ(layoutText(), saved);
    // The next open edits again.
    openStored(0);
    EXPECT_NE(edit->previewItem(), nullptr);
}

// Reading the pendants writes nothing, and a save touches only the pendant it writes: another
// pendant's frame animation and animation set and the music control stay as stored.
TEST_F(PendantEditSaveTest, ASaveLeavesTheOtherPendantsAndTheMusicControl) {
    const std::string kept = R"(<image name="kept" x="500" y="900" w="100" h="100"><frameAnimation oneShot="true">)"
                             R"(<frame src="a.png" duration="100"/><frame src="b.png" duration="100"/>)"
                             R"(</frameAnimation><animationset interval="0" delay="0"><animation type="alpha" )"
                             R"(fromAlpha="0" toAlpha="1" duration="500"/><animation type="scale" fromX="1" )"
                             R"(toX="2" fromY="1" toY="2" duration="500"/></animationset></image>)"
                             "\n";
    const std::string two = R"(<image name="two" src="spin.png" x="100" y="100" w="100" h="100">)"
                            R"(<animationset interval="0" delay="0"><animation type="alpha" fromAlpha="0" )"
                            R"(toAlpha="1" duration="500"/><animation type="rotate" fromDegrees="0" )"
                            R"(toDegrees="90" duration="500"/></animationset></image>)"
                            "\n";
    const std::string music = R"(<MusicControl name="music_control" visibility="false" x="0" y="0">)"
                              R"(<button name="music_prev"><NormalState><image src="music_pre.png" x="100" )"
                              R"(y="1500" w="90" h="90"/></NormalState></button></MusicControl>)"
                              "\n";
    openEdit(kVersionVexo80, kept + two + music);
    for (const char* name : {"a.png", "b.png", "spin.png", "music_pre.png"})
        themePng(name, kRed, kBlue);
    const std::string before = layoutText();
    clickNamed(L"ResEditUnlockChangeBtn");
    EXPECT_EQ(layoutText(), before) << "opening the amazing tab writes nothing";
    // A new pendant added and saved, then the stored one of two animations saved.
    host->tabs()->SelectItem(UnlockPageTabs::kPendantEditTab);
    openNew({effect(4, designerPng("new.png", kGreen))});
    EXPECT_EQ(saveWith(1), std::vector<std::wstring>{text(kSaved)});
    host->tabs()->SelectItem(UnlockPageTabs::kPendantEditTab);
    openStored(1);
    EXPECT_EQ(saveWith(1), std::vector<std::wstring>{text(kSaved)});
    clickNamed(L"ResEditUnlockChangeBtn");
    const LayoutFile was(before);
    const LayoutFile is(layoutText());
    EXPECT_EQ(elementText(is.named("kept")), elementText(was.named("kept")));
    EXPECT_EQ(musicText(layoutText()), musicText(before));
    EXPECT_FALSE(musicText(before).empty());
    const auto* saved = is.named("two")->FirstChildElement("animationset");
    ASSERT_NE(saved, nullptr);
    EXPECT_EQ(childCount(saved, "animation"), 1) << "the one effect written";
    EXPECT_STREQ(saved->FirstChildElement("animation")->Attribute("type"), "rotate");
    EXPECT_NE(is.named("fresh"), nullptr);
}

TEST_F(PendantEditPlayTest, CloseStopsThePlaybackAndHandsThePageBack) {
    openSpin();
    clickNamed(L"ResEditUnlockChangePendantEditPreviewBtn");
    ticks(2);
    recorder.seen.clear();
    const std::string before = layoutText();
    clickNamed(L"ResEditUnlockChangePendantEditCloseBtn");
    EXPECT_FALSE(edit->isPlaying());
    EXPECT_FALSE(edit->canvas()->isPlaybackRunning());
    EXPECT_EQ(playText(), GetLanguageText(L"kUnlock_change_unlock_play_pendant"));
    EXPECT_EQ(host->tabs()->GetCurSel(), UnlockPageTabs::kAmazingTab);
    // Neither notice had a listener but the page itself: the page empties its fields directly.
    EXPECT_TRUE(sent({"Reload_change_unlock_pendant_ratio", "Reload_pendant_refresh_ratio"}).empty());
    EXPECT_EQ(layoutText(), before);
}

TEST_F(PendantEditPlayTest, AnEffectDeletedFromTheStripLeavesTheOtherWithItsPage) {
    openEdit(kVersionVexo80, R"(<image name="two" src="spin.png" x="100" y="100" w="100" h="100">)"
                             R"(<animationset interval="0" delay="0"><animation type="scale" fromX="1" toX="2" )"
                             R"(fromY="1" toY="2" duration="1000"/><animation type="rotate" fromDegrees="0" )"
                             R"(toDegrees="90" duration="1000"/></animationset></image>)");
    themePng("spin.png", kRed, kBlue);
    openStored(0);
    ASSERT_EQ(edit->effectTabs()->GetCount(), 2);
    auto* page = edit->effectTabs()->GetItemAt(1);
    // The first cell's delete button shows under the pointer.
    const RECT strip = edit->effectList()->GetPos();
    backend->mouseMove(hwnd, strip.left + 40, strip.top + 15);
    backend->pumpUntilIdle();
    CControlUI* remove = pm().FindSubControlByName(edit->effectList(), L"ResDynamicPendant_ITEM_BTN_DEL");
    ASSERT_NE(remove, nullptr);
    ASSERT_TRUE(remove->IsVisible());
    click(remove);
    backend->pumpUntilIdle();
    ASSERT_EQ(edit->effectTabs()->GetCount(), 1);
    EXPECT_EQ(edit->effectTabs()->GetItemAt(0), page);
    ASSERT_EQ(edit->effectList()->entries().size(), 2u);
    EXPECT_EQ(edit->effectList()->entries()[0].effect, PendantEffect::Rotate);
    EXPECT_NE(edit->previewItem(), nullptr);
    // The one effect left is the one saved.
    EXPECT_EQ(saveWith(1), std::vector<std::wstring>{text(kSaved)});
    const LayoutFile file(layoutText());
    const auto* set = file.named("two")->FirstChildElement("animationset");
    ASSERT_NE(set, nullptr);
    EXPECT_STREQ(set->FirstChildElement("animation")->Attribute("type"), "rotate");
}

}  // namespace
}  // namespace zth::test
