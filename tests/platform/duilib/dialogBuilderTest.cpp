// Building control trees from XML: the window's attributes and fonts, the library's tags, tags
// left to the callback, attribute order, layout files and their errors.
#include "platform/duilib/dialogBuilder.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <sstream>

#include "platform/duilib/paintManagerUI.h"
#include "platform/duilib/renderEngine.h"
#include "platform/duilib/tabLayoutUI.h"
#include "support/duiFixture.h"
#include "support/tempDir.h"

namespace zth::duilib::test {
namespace {

using Log = std::vector<std::string>;

// Records the tags it is asked for and makes a plain container for the ones it knows.
class RecordingCallback : public IDialogBuilderCallback {
public:
    // The tag is recorded before the decision, so refused tags appear in the list too. The
    // comparison is by exact case: "RESPREVIEWPAGE" gets null although "resPreviewPage" gets a
    // container.
    CControlUI* CreateControl(LPCTSTR pstrClass) override {
        asked.push_back(narrow(pstrClass));
        if (CDuiString(pstrClass) == L"resPreviewPage" || CDuiString(pstrClass) == L"ButtonGif")
            return new ProbeLayoutUI(L"CustomUI");
        return nullptr;
    }
    // The tags in the order the builder asked for them, spelled as they arrived.
    std::vector<std::string> asked;
};

// Restores the default resource path when a test has moved it.
struct ResourcePathGuard {
    // The resource path is a static setting that later tests would inherit. Resetting it in the
    // destructor also covers a test that leaves early through a failed ASSERT.
    explicit ResourcePathGuard(const std::string& path) { CPaintManagerUI::SetResourcePath(sys::utf8ToWide(path).c_str()); }
    ~ResourcePathGuard() { CPaintManagerUI::SetResourcePath(L""); }
};

// Writes a tree as one line, so that a whole structure can be compared at once: the class, then
// "#name" if there is a name, then the children in brackets, separated by spaces. A vertical
// layout "v" holding a control "c" gives "VerticalLayoutUI#v[ControlUI#c]".
std::string describe(CControlUI* control) {
    std::string text = narrow(control->GetClass());
    if (!control->GetName().IsEmpty())
        text += "#" + narrow(control->GetName());
    // Only a container answers to this interface. The brackets are written even when it has no
    // children, so an empty container "ContainerUI[]" differs from a control that cannot hold any,
    // "ControlUI".
    if (auto* items = static_cast<IContainerUI*>(control->GetInterface(L"IContainer"))) {
        text += "[";
        for (int i = 0; i < items->GetCount(); ++i)
            text += (i > 0 ? " " : "") + describe(items->GetItemAt(i));
        text += "]";
    }
    return text;
}

// The window's settings go into the manager passed to Create, not into the returned root, so they
// are read back from the manager.
TEST(DialogBuilderTest, TheWindowElementSetsTheManagersSizesAndFonts) {
    CPaintManagerUI manager;
    CDialogBuilder builder;
    // Create was given no parent, so the caller owns the tree. Being declared last, the pointer
    // deletes it before the builder and the manager go.
    std::unique_ptr<CControlUI> root(builder.Create(
        L"<Window size='300, 200' caption='0,0,0,55' roundcorner='4,5' sizebox='1,2,3,4' mininfo='80,60'>"
        L"<Font name='微软雅黑' size='13'/>"
        L"<Font id='5' name='Sans' size='20' bold='true' underline='true' italic='true'/>"
        L"<Font name='Serif' size='11' default='true'/>"
        L"<VerticalLayout name='root'/></Window>",
        nullptr, nullptr, &manager));
    ASSERT_NE(root, nullptr) << narrow(builder.GetLastErrorMessage());
    EXPECT_EQ(manager.GetInitSize(), (SIZE{300, 200}));
    EXPECT_EQ(manager.GetCaptionRect(), (RECT{0, 0, 0, 55}));
    EXPECT_EQ(manager.GetRoundCorner(), (SIZE{4, 5}));
    EXPECT_EQ(manager.GetSizeBox(), (RECT{1, 2, 3, 4}));
    EXPECT_EQ(manager.GetMinInfo(), (SIZE{80, 60}));
    struct Case {
        int index;
        const wchar_t* name;
        int size;
        bool bold;
        bool underline;
        bool italic;
    };
    // A font without an id takes the next number: the first gets 0, and the one after id 5 gets 6.
    // That last one is also the default, so it answers for -1 and for 3, which no font has.
    const Case cases[] = {
        {0, L"微软雅黑", 13, false, false, false},
        {5, L"Sans", 20, true, true, true},
        {6, L"Serif", 11, false, false, false},
        {-1, L"Serif", 11, false, false, false},
        {3, L"Serif", 11, false, false, false},
    };
    for (const Case& c : cases) {
        const TFontInfo& font = manager.GetFontInfo(c.index);
        EXPECT_EQ(font.sFontName, c.name) << c.index;
        EXPECT_EQ(font.iSize, c.size) << c.index;
        EXPECT_EQ(font.bBold, c.bold) << c.index;
        EXPECT_EQ(font.bUnderline, c.underline) << c.index;
        EXPECT_EQ(font.bItalic, c.italic) << c.index;
    }
}

// The expected class names are the same however the tag is spelled, since the library's tags are
// matched without case.
TEST(DialogBuilderTest, LibraryTagsMakeTheirClassesWithoutRegardToCase) {
    struct Case {
        const wchar_t* xml;
        const char* tree;
    };
    // The last case has two controls directly under the window element; the first becomes the root
    // and the second is not part of the result. The font element before them is no candidate for
    // the root.
    const Case cases[] = {
        {L"<VerticalLayout name='v'><Control name='c'/><HorizontalLayout/></VerticalLayout>",
         "VerticalLayoutUI#v[ControlUI#c HorizontalLayoutUI[]]"},
        {L"<verticallayout><CONTROL/><tablayout><container/></tablayout></verticallayout>",
         "VerticalLayoutUI[ControlUI TabLayoutUI[ContainerUI[]]]"},
        // Children of an element that is no container are not built.
        {L"<Container><Control><Control name='lost'/></Control></Container>", "ContainerUI[ControlUI]"},
        {L"<Window size='10,10'><Font name='a' size='9'/><Control name='first'/><Control name='second'/></Window>",
         "ControlUI#first"},
    };
    for (const Case& c : cases) {
        CDialogBuilder builder;
        std::unique_ptr<CControlUI> root(builder.Create(c.xml));
        // A null root has to end the test here, since describe() calls it without a check.
        ASSERT_NE(root, nullptr) << narrow(c.xml);
        EXPECT_EQ(describe(root.get()), c.tree) << narrow(c.xml);
    }
}

// The two spellings of the page tag show that the callback receives the text unchanged, unlike the
// library's own tags, which ignore case. A null answer drops the element together with its
// children, while a container made by the callback gets its children built like any other.
TEST(DialogBuilderTest, UnknownTagsGoToTheCallbackAsWrittenAndNullSkipsThem) {
    RecordingCallback callback;
    CDialogBuilder builder;
    std::unique_ptr<CControlUI> root(builder.Create(
        L"<VerticalLayout>"
        L"<resPreviewPage name='page' bkcolor='#FF102030'><Control name='inside'/></resPreviewPage>"
        L"<RESPREVIEWPAGE name='upper'/>"
        L"<toptitle name='skipped'><Control name='skippedChild'/></toptitle>"
        L"<ButtonGif name='gif'/>"
        L"</VerticalLayout>",
        nullptr, &callback));
    ASSERT_NE(root, nullptr);
    // The list holds just the four unknown tags, in document order. The Control elements inside
    // them are library tags and do not reach the callback.
    EXPECT_EQ(callback.asked, (std::vector<std::string>{"resPreviewPage", "RESPREVIEWPAGE", "toptitle", "ButtonGif"}));
    EXPECT_EQ(describe(root.get()), "VerticalLayoutUI[CustomUI#page[ControlUI#inside] CustomUI#gif[]]");
    // The attributes written on the element are applied to the callback's control as well, so the
    // colour must have arrived without the callback reading it.
    auto* page = static_cast<IContainerUI*>(root->GetInterface(L"IContainer"))->GetItemAt(0);
    EXPECT_EQ(page->GetBkColor(), 0xFF102030u);
}

// The order matters for selectedid: index 2 can only be chosen once the three children are in the
// tab layout. Applied before them, it would find no such page.
TEST(DialogBuilderTest, AttributesApplyInTheOrderWrittenAfterTheChildren) {
    CDialogBuilder builder;
    std::unique_ptr<CControlUI> root(builder.Create(
        L"<TabLayout name='first' selectedid='2' inset='1, 2 ,3,4'>"
        L"<Control/><Control/><Control name='third' width='40' height='5' visible='true' text='文字' tooltip='tip'"
        L" userdata='simple' padding='1,2,3,4' float='false' mouse='false' menu='true' bordersize='2'"
        L" bordercolor='0xFF112233' focusbordercolor='#445566'/></TabLayout>"));
    ASSERT_NE(root, nullptr);
    auto* tab = static_cast<CTabLayoutUI*>(root->GetInterface(L"TabLayout"));
    ASSERT_NE(tab, nullptr);
    EXPECT_EQ(tab->GetName(), L"first");
    EXPECT_EQ(tab->GetCurSel(), 2);
    // The value was written with spaces around the second number, which must not disturb the
    // parsing.
    EXPECT_EQ(tab->GetInset(), (RECT{1, 2, 3, 4}));
    CControlUI* third = tab->GetItemAt(2);
    EXPECT_EQ(third->GetFixedWidth(), 40);
    EXPECT_EQ(third->GetFixedHeight(), 5);
    EXPECT_EQ(third->GetText(), L"文字");
    EXPECT_EQ(third->GetToolTip(), L"tip");
    EXPECT_EQ(third->GetUserData(), L"simple");
    EXPECT_EQ(third->GetPadding(), (RECT{1, 2, 3, 4}));
    EXPECT_FALSE(third->IsMouseEnabled());
    EXPECT_TRUE(third->IsContextMenuUsed());
    EXPECT_EQ(third->GetBorderSize(), 2);
    // Both spellings of a colour are read, with "0x" and with "#". The six-digit form has no alpha
    // part and becomes opaque, so #445566 gives 0xFF445566.
    EXPECT_EQ(third->GetBorderColor(), 0xFF112233u);
    EXPECT_EQ(third->GetFocusBorderColor(), 0xFF445566u);
}

TEST(DialogBuilderTest, LayoutFilesComeFromTheResourcePathAndErrorsAreReported) {
    zth::test::TempDir skin;
    skin.write("pages/page.xml", "<?xml version='1.0' encoding='utf-8'?>\n<HorizontalLayout name='fromFile'/>");
    skin.write("broken.xml", "<VerticalLayout><Control></VerticalLayout>");
    skin.write("empty.xml", "<Window size='1,1'><Font name='a' size='1'/></Window>");
    // Declared after the directory, so the resource path is reset before the directory object is
    // destroyed.
    ResourcePathGuard guard(skin.path());
    struct Case {
        std::wstring source;
        bool built;
        const char* error;
    };
    // The first three sources name one file: with a slash, with a backslash, and by its full path,
    // which must not be put behind the resource path again. The next differs only in the case of
    // one letter and is not found. The last two are readable but fail later, one in parsing and
    // one because only a font stands in its window element.
    const Case cases[] = {
        {L"pages/page.xml", true, ""},
        {L"pages\\page.xml", true, ""},
        {sys::utf8ToWide(skin.path()) + L"pages/page.xml", true, ""},
        {L"pages/Page.xml", false, "cannot read"},
        {L"broken.xml", false, "not well-formed"},
        {L"empty.xml", false, "no control"},
    };
    for (const Case& c : cases) {
        CDialogBuilder builder;
        std::unique_ptr<CControlUI> root(builder.Create(c.source.c_str()));
        EXPECT_EQ(root != nullptr, c.built) << narrow(c.source);
        EXPECT_NE(narrow(builder.GetLastErrorMessage()).find(c.error), std::string::npos) << narrow(c.source);
        if (root != nullptr) {
            EXPECT_EQ(root->GetName(), L"fromFile");
        }
    }
    CDialogBuilder builder;
    // A number in place of a string names a resource, not a layout text or file, and builds
    // nothing.
    EXPECT_EQ(builder.Create(STRINGorID(7u)), nullptr);
}

// The reports of one build, as the lines written to standard error.
std::vector<std::string> reportsOf(const std::function<void()>& build) {
    // The capture is one per process and must be closed by GetCapturedStderr before another
    // starts, so the build passed in must not call this function itself.
    testing::internal::CaptureStderr();
    build();
    std::vector<std::string> lines;
    std::istringstream text(testing::internal::GetCapturedStderr());
    // Lines come without their line break, and a build that wrote nothing gives an empty list,
    // which the tests compare with {}.
    for (std::string line; std::getline(text, line);)
        lines.push_back(line);
    return lines;
}

// Default values carry a whole attribute list inside one attribute, so the inner quotes must be of
// the other kind than the outer ones; both nestings are used here.
TEST(DialogBuilderTest, DefaultsOfATagComeBeforeTheElementsOwnAttributes) {
    CPaintManagerUI manager;
    CDialogBuilder builder;
    std::unique_ptr<CControlUI> root(builder.Create(
        L"<Window size='10,10'>"
        L"<Default name='Button' value='text=\"默认\" textcolor=\"#FF102030\" width=\"40\"'/>"
        L"<Default name='label' value=\"height='7'\"/>"
        L"<VerticalLayout><Button name='plain'/><Button name='own' text='自己' width='50'/>"
        L"<Label name='label'/><Control name='other'/></VerticalLayout></Window>",
        nullptr, nullptr, &manager));
    ASSERT_NE(root, nullptr);
    struct Case {
        int index;
        const wchar_t* text;
        int width;
        int height;
    };
    // The plain button keeps the default text and width 40, while the second button's own text and
    // width 50 are applied later and win. The Control has no defaults for its tag and stays
    // untouched.
    const Case cases[] = {
        {0, L"默认", 40, 0},
        {1, L"自己", 50, 0},
        // Tags are compared without case.
        {2, L"", 0, 7},
        {3, L"", 0, 0},
    };
    auto* items = static_cast<IContainerUI*>(root->GetInterface(L"IContainer"));
    for (const Case& c : cases) {
        CControlUI* control = items->GetItemAt(c.index);
        EXPECT_EQ(control->GetText(), c.text) << c.index;
        EXPECT_EQ(control->GetFixedWidth(), c.width) << c.index;
        EXPECT_EQ(control->GetFixedHeight(), c.height) << c.index;
    }
    // Later layouts of the same window (its pages) get the window's defaults; without the
    // manager they do not.
    std::unique_ptr<CControlUI> page(CDialogBuilder().Create(L"<BUTTON name='page'/>", nullptr, nullptr, &manager));
    // This page came from a new builder, so the defaults must have been kept in the manager. The
    // tree outlives its builder, which was a temporary.
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->GetText(), L"默认");
    std::unique_ptr<CControlUI> alone(CDialogBuilder().Create(L"<BUTTON name='alone'/>"));
    EXPECT_EQ(alone->GetText(), L"");
}

// The manager keeps each picture as an image string. Parsing that string again, as drawing code
// would, checks that nothing was lost on the way.
TEST(DialogBuilderTest, ImageElementsDeclareTheirPicturesByNameInTheManager) {
    CPaintManagerUI manager;
    CDialogBuilder builder;
    std::unique_ptr<CControlUI> root(builder.Create(
        L"<Window><Image name='okbk' file='png/ok.png' corner='4,4,4,4' mask='#FFFF00FF'/>"
        L"<Image name='quoted' file=\"it's.png\"/><Control/></Window>",
        nullptr, nullptr, &manager));
    ASSERT_NE(root, nullptr);
    struct Case {
        const wchar_t* name;
        const wchar_t* file;
        RECT corner;
        DWORD mask;
    };
    // The second file name contains an apostrophe, so the declared string must be quoted in a way
    // that does not end the name at "it". Its corner and mask were not written and stay zero.
    const Case cases[] = {
        {L"okbk", L"png/ok.png", {4, 4, 4, 4}, 0xFFFF00FF},
        {L"quoted", L"it's.png", {}, 0},
    };
    for (const Case& c : cases) {
        LPCTSTR declared = manager.GetImageString(c.name);
        ASSERT_NE(declared, nullptr) << narrow(c.name);
        TDrawInfo info;
        ASSERT_TRUE(CRenderEngine::ParseImageString(declared, info)) << narrow(declared);
        EXPECT_EQ(info.sImageName, c.file) << narrow(declared);
        EXPECT_EQ(info.rcCorner, c.corner) << narrow(declared);
        EXPECT_EQ(info.dwMask, c.mask) << narrow(declared);
    }
    // A picture is found by its declared name only, not by its file.
    EXPECT_EQ(manager.GetImageString(L"png/ok.png"), nullptr);
}

// The odd layout mixes known and unknown names on the same elements, so a report must pick out the
// unknown one: "sparkle" but not "hottextcolor", "colour" but not "maxchar".
TEST(DialogBuilderTest, UnknownTagsAndAttributesAreReportedOnceWithFileAndLine) {
    zth::test::TempDir skin;
    skin.write("odd.xml",
               "<Window size='1,1' showdirty='true'>\n"
               "<Default name='Button' value='text=\"x\" glow=\"1\"'/>\n"
               "<Image name='bk' file='bk.png' shine='1'/>\n"
               "<VerticalLayout inset='1,1,1,1'>\n"
               "  <Button name='b' hottextcolor='#FF000000' sparkle='2'/>\n"
               "  <Sparkler name='s'><Control/></Sparkler>\n"
               "  <Edit maxchar='4' numberonly='true' colour='red'/>\n"
               "</VerticalLayout></Window>\n");
    // Uses known attributes of many tags, including some that belong to one class only, to show
    // that none of them is reported by mistake.
    skin.write("clean.xml",
               "<Window size='1,1'><Font name='a' size='9' bold='true'/>"
               "<Default name='Edit' value='maxchar=\"3\"'/><Image name='i' file='i.png' source='0,0,1,1'/>"
               "<TabLayout selectedid='0'><Edit readonly='true' tipvalue='t'/><Option group='g' selected='true'/>"
               "<Text showhtml='true'/><Progress value='3'/><Combo dropboxsize='1,1'/><Label align='center'/>"
               "</TabLayout></Window>");
    const std::string odd = skin / "odd.xml";
    const std::vector<std::string> expected = {
        "layout " + odd + ":1: unknown attribute \"showdirty\" of <Window>",
        "layout " + odd + ":3: unknown attribute \"shine\" of <Image>",
        "layout " + odd + ":2: unknown attribute \"glow\" in the defaults of <Button>",
        "layout " + odd + ":5: unknown attribute \"sparkle\" of <Button>",
        "layout " + odd + ":6: unknown tag <Sparkler>",
        "layout " + odd + ":7: unknown attribute \"colour\" of <Edit>",
    };
    CPaintManagerUI manager;
    struct Case {
        std::string file;
        std::vector<std::string> reports;
    };
    // The order of the cases counts: the second is silent only because the first has already
    // reported the same places.
    const Case cases[] = {
        {odd, expected},
        // The same places are not reported again, whichever builder builds them.
        {odd, {}},
        {skin / "clean.xml", {}},
    };
    // The tree is kept outside the lambda so that it can be checked after the capture has ended. A
    // fresh builder is made for each build, so what was already reported has to be remembered
    // elsewhere.
    for (const Case& c : cases) {
        std::unique_ptr<CControlUI> root;
        const std::vector<std::string> reports = reportsOf([&] {
            root.reset(CDialogBuilder().Create(sys::utf8ToWide(c.file).c_str(), nullptr, nullptr, &manager));
        });
        // Unknown names do not stop the build; even the odd layout gives a tree.
        ASSERT_NE(root, nullptr) << c.file;
        EXPECT_EQ(reports, c.reports) << c.file;
    }
    // Layouts given as text are told apart by their text.
    EXPECT_EQ(reportsOf([] { delete CDialogBuilder().Create(L"<Control\n glint='1'/>"); }),
              std::vector<std::string>{"layout text:2: unknown attribute \"glint\" of <Control>"});
    EXPECT_EQ(reportsOf([] { delete CDialogBuilder().Create(L"<Container>\n<Control glint='1'/></Container>"); }),
              std::vector<std::string>{"layout text:2: unknown attribute \"glint\" of <Control>"});
}

using DialogBuilderWindowTest = DuiTest;

// With a parent given, Create adds the new root to it, and the caller must not delete the result.
// This parent already belongs to a window, so the new controls get their manager at once instead
// of waiting for an attachment.
TEST_F(DialogBuilderWindowTest, AGivenParentTakesTheRootAndAManagedOneInitialisesIt) {
    HostWindow window;
    auto* root = new CVerticalLayoutUI;
    ASSERT_NE(open(window, root, 200, 100), nullptr);
    RecordingCallback callback;
    CDialogBuilder builder;
    CControlUI* built = builder.Create(L"<resPreviewPage name='page'><Control name='child'/></resPreviewPage>", nullptr,
                                       &callback, &window.manager(), root);
    ASSERT_NE(built, nullptr);
    EXPECT_EQ(root->GetItemAt(0), built);
    // The cast is valid because the callback makes a ProbeLayoutUI for this tag. The count of 1
    // rules out a second initialisation while the tree is added.
    EXPECT_EQ(static_cast<ProbeLayoutUI*>(built)->initCount, 1);
    EXPECT_EQ(window.manager().FindControl(L"child")->GetParent(), built);
    // Building again from the text read before gives a new tree.
    CControlUI* again = builder.Create(&callback, &window.manager(), root);
    // This overload takes no source; it relies on the earlier Create of the same builder. The
    // first tree stays in the parent, which therefore ends with two children.
    ASSERT_NE(again, nullptr);
    EXPECT_NE(again, built);
    EXPECT_EQ(root->GetCount(), 2);
}

// A page of the program: a container that registers as notifier when it joins the tree.
class PageUI : public CVerticalLayoutUI, public INotifyUI {
public:
    explicit PageUI(Log& log) : _log(log) {}
    ~PageUI() override {
        // A page that was never attached has no manager and never registered. An attached one must
        // take itself off the list, or the manager would go on calling a destroyed object.
        if (m_pManager != nullptr)
            m_pManager->RemoveNotifier(this);
    }
    // Runs when the page has received its manager, which is why the pointer is used without a
    // check.
    void DoInit() override { m_pManager->AddNotifier(this); }
    void Notify(TNotifyUI& msg) override { _log.push_back(narrow(GetName()) + ":" + narrow(msg.sType)); }

private:
    // Held by reference, so the log has to outlive every page that writes to it.
    Log& _log;
};

// The expected order follows from registration: notifiers are called in the order they were added,
// and a child is initialised before its parent. So p1a comes before p1, then p2, and the window's
// own notifier, added after the attachment, comes last.
TEST_F(DialogBuilderWindowTest, PagesOfALayoutRegisterWhenAttachedBeforeTheWindowDoes) {
    Log log;
    // Declared after the log, so that the window is destroyed while the log still exists.
    HostWindow window;
    // The window itself is passed to Create as the callback, and this function decides which
    // control it makes for a tag the library does not know.
    window.createControl = [&](LPCTSTR tag) -> CControlUI* {
        return CDuiString(tag) == L"page" ? new PageUI(log) : nullptr;
    };
    ASSERT_NE(window.Create(nullptr, L"main", win::WS_POPUP, 0), nullptr);
    CDialogBuilder builder;
    CControlUI* root = builder.Create(
        L"<VerticalLayout><page name='p1'><page name='p1a'/></page><page name='p2'/></VerticalLayout>", nullptr,
        &window, &window.manager());
    ASSERT_NE(root, nullptr);
    // The manager was passed to Create, but only AttachDialog hands it to the tree, so no page can
    // have registered yet.
    window.manager().SendNotify(nullptr, L"beforeAttach");
    EXPECT_TRUE(log.empty()) << "a built tree has no manager yet";
    window.manager().AttachDialog(root);
    LogNotifier main(log, "main");
    window.manager().AddNotifier(&main);
    window.manager().SendNotify(nullptr, L"x");
    EXPECT_EQ(log, (Log{"p1a:x", "p1:x", "p2:x", "main:x:-"}));
    // The notifier is a local object that is destroyed before the window, so it must leave the
    // manager's list first.
    window.manager().RemoveNotifier(&main);
}

}  // namespace
}  // namespace zth::duilib::test
