// The control factory: which tags make which controls under an installed page table, and the
// owner it hands to the pages.
#include "ui/dialogBuilderCallbackEx.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/duilib/containerUI.h"
#include "platform/duilib/paintManagerUI.h"
#include "platform/sys/utf.h"
#include "support/pageFixture.h"

namespace zth::test {
namespace {

// A page stand-in that tells which entry made it and for which owner.
template <const wchar_t* kClass>
class MadePage : public CContainerUI {
public:
    explicit MadePage(CPaintManagerUI* owner) : owner(owner) {}
    // Each alias returns its own template argument, so the class text shows which table entry made
    // the page.
    LPCTSTR GetClass() const override { return kClass; }
    CPaintManagerUI* owner;
};

// Named arrays with static storage, because a string literal cannot be a template argument.
constexpr wchar_t kExactClass[] = L"ExactPage";
constexpr wchar_t kLooseClass[] = L"LoosePage";
using ExactPage = MadePage<kExactClass>;
using LoosePage = MadePage<kLooseClass>;

constexpr PageCreator kTestPages[] = {
    {L"exactPage", TagMatch::exact, &CreatePageOf<ExactPage>},
    {L"loose_page", TagMatch::withoutCase, &CreatePageOf<LoosePage>},
};

using DialogBuilderCallbackExTest = PageTest;

TEST_F(DialogBuilderCallbackExTest, EachTagMakesItsControlByItsComparisonAndOthersMakeNothing) {
    struct Case {
        const wchar_t* tag;
        const wchar_t* madeClass;  // null: nothing made
    };
    // Tags are compared whole: the trailing blank in "loose_page " and the shortened "loose" make
    // nothing. LOOSE_PAGE passes because its entry ignores case, while ExactPage fails under the
    // exact entry and buttongif fails for a built-in control.
    const Case cases[] = {
        {L"exactPage", L"ExactPage"},   {L"ExactPage", nullptr},        {L"EXACTPAGE", nullptr},
        {L"loose_page", L"LoosePage"},  {L"LOOSE_PAGE", L"LoosePage"},  {L"Loose_Page", L"LoosePage"},
        {L"loose_page ", nullptr},      {L"loose", nullptr},            {L"ButtonGif", L"ButtonGifUI"},
        {L"buttongif", nullptr},        {L"BUTTONGIF", nullptr},        {L"TopTitle", nullptr},
        {L"KeptInsideLayout", L"KeptInsideLayoutUI"},                   {L"keptinsidelayout", nullptr},
        {L"", nullptr},
    };
    InstallPageCreators(kTestPages);
    CPaintManagerUI owner;
    CDialogBuilderCallbackEx factory;
    factory.setOwner(&owner);
    for (const Case& c : cases) {
        const std::string what = '"' + sys::wideToUtf8(c.tag) + '"';
        // The unique_ptr takes over the raw result, so each control is deleted at the end of its
        // turn, while owner still exists.
        std::unique_ptr<CControlUI> made(factory.CreateControl(c.tag));
        if (c.madeClass == nullptr) {
            EXPECT_EQ(made, nullptr) << what;
            continue;
        }
        ASSERT_NE(made, nullptr) << what;
        EXPECT_STREQ(made->GetClass(), c.madeClass) << what;
        // Only the page classes carry an owner; for the built-in controls both casts give null and
        // the check is skipped.
        if (auto* page = dynamic_cast<ExactPage*>(made.get())) {
            EXPECT_EQ(page->owner, &owner) << what;
        }
        if (auto* page = dynamic_cast<LoosePage*>(made.get())) {
            EXPECT_EQ(page->owner, &owner) << what;
        }
    }
}

TEST_F(DialogBuilderCallbackExTest, WithoutAPageTableOnlyTheGifButtonIsMade) {
    CDialogBuilderCallbackEx factory;
    std::unique_ptr<CControlUI> gif(factory.CreateControl(L"ButtonGif"));
    ASSERT_NE(gif, nullptr);
    EXPECT_STREQ(gif->GetClass(), L"ButtonGifUI");
    EXPECT_EQ(factory.CreateControl(L"exactPage"), nullptr);
    // The same factory makes the page once the table is in place, so the table is looked up at
    // each call and not kept from construction.
    InstallPageCreators(kTestPages);
    std::unique_ptr<CControlUI> page(factory.CreateControl(L"exactPage"));
    EXPECT_NE(page, nullptr);
}

TEST_F(DialogBuilderCallbackExTest, TheFirstOwnerSetStaysAndPagesGetIt) {
    CPaintManagerUI first;
    CPaintManagerUI second;
    struct Case {
        std::vector<CPaintManagerUI*> set;
        CPaintManagerUI* expected;
    };
    // A null is no owner: after first it does not clear it, and before second it leaves the place
    // free. With nothing set, the page is still made, with a null owner.
    const Case cases[] = {
        {{}, nullptr},
        {{&first}, &first},
        {{&first, &second}, &first},
        {{&first, nullptr}, &first},
        {{nullptr, &second}, &second},
    };
    InstallPageCreators(kTestPages);
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        CDialogBuilderCallbackEx factory;
        for (CPaintManagerUI* owner : cases[i].set)
            factory.setOwner(owner);
        EXPECT_EQ(factory.owner(), cases[i].expected) << "case " << i;
        std::unique_ptr<CControlUI> page(factory.CreateControl(L"loose_page"));
        ASSERT_NE(page, nullptr);
        // The tag loose_page makes a LoosePage under this table, so the static cast holds.
        EXPECT_EQ(static_cast<LoosePage*>(page.get())->owner, cases[i].expected) << "case " << i;
    }
}

}  // namespace
}  // namespace zth::test
