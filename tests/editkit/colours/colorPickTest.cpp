// The one road of a page's colours on the headless backend: what each answer of a store leads to,
// the colour shown or not and the warning the designer reads, and a resource's store over a theme.
#include "editkit/colours/colorPick.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/theme/themeNode.h"
#include "model/theme/themeResource.h"
#include "model/utils/resultCodes.h"
#include "platform/sys/utf.h"
#include "support/messageBoxScript.h"
#include "support/pageFixture.h"
#include "ui/languageTables.h"
#include "ui/shellState.h"

namespace zth::test {
namespace {

class ColorPickTest : public PageTest {
protected:
    void SetUp() override {
        PageTest::SetUp();
        ASSERT_NE(openTemplateTheme(kVersionVexo80), nullptr);
        useLanguage(1);
    }

    // The texts of the warnings the call shows, each answered with OK.
    template <typename Action>
    std::vector<std::wstring> warningsOf(Action action) {
        std::vector<std::wstring> texts;
        backend->expectModal([&](HWND box) {
            ShownMessageBox shown;
            if (readMessageBox(box, shown))
                texts.push_back(shown.text);
            pressMessageBoxOk(*backend, box);
        });
        action();
        backend->pumpUntilIdle();
        backend->clearModalActions();
        return texts;
    }
};

// Each answer of a store under each warning rule: only a colour the theme took, holds and wrote is
// shown; anything else is told as the rule says, or not at all.
TEST_F(ColorPickTest, OnlyAStoredColourIsShownAndAFailureWarnsAsTheStoreSays) {
    using enum ColorWarnings::Refused;
    const std::wstring page = GetLanguageText(kColorWriteFailedKey);
    const std::wstring own = GetLanguageText(L"kWarn_icon_text_not_saved");
    const std::wstring model = GetLanguageText(sys::utf8ToWide(ResultCodeLanguageKey(kResultFileSize)));
    ASSERT_NE(model, page);
    struct Case {
        const char* name;
        ColorWrite written;
        ColorWarnings warnings;
        bool shown;
        std::vector<std::wstring> told;
    };
    const Case cases[] = {
        {"stored", {}, {}, true, {}},
        {"refused, untold", {.result = kResultNoSuchNode}, {silent}, false, {}},
        {"refused, the page's warning", {.result = kResultNoSuchNode}, {warn}, false, {page}},
        {"refused, the page's own key",
         {.result = kResultNoSuchNode},
         {warn, L"kWarn_icon_text_not_saved"},
         false,
         {own}},
        {"refused, the model's warning", {.result = kResultFileSize}, {modelWarning}, false, {model}},
        {"refused by a code without warning", {.result = kResultNoSuchNode}, {modelWarning}, false, {page}},
        {"taken but not held", {.held = false}, {warn}, false, {page}},
        {"not written, refusals untold", {.committed = false}, {silent}, false, {page}},
        {"not written, the commit told", {.committed = false}, {silent, nullptr}, false, {}},
        {"refused and not written", {.result = kResultNoSuchNode, .committed = false}, {silent}, false, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<std::string> writes;
        std::vector<std::uint32_t> shown;
        const ColorStore store{[&](const std::string& text) {
                                   writes.push_back(text);
                                   return c.written;
                               },
                               c.warnings};
        std::optional<std::uint32_t> answer;
        const std::vector<std::wstring> told = warningsOf(
            [&] { answer = StoreColor("#80123456", store, [&](std::uint32_t colour) { shown.push_back(colour); }); });
        EXPECT_EQ(writes, std::vector<std::string>{"#80123456"});
        EXPECT_EQ(told, c.told);
        EXPECT_EQ(shown, c.shown ? std::vector<std::uint32_t>{0x80123456u} : std::vector<std::uint32_t>{});
        EXPECT_EQ(answer.has_value(), c.shown);
    }
}

// Six digits are an opaque colour, as the theme reads them; without a theme nothing is written.
TEST_F(ColorPickTest, SixDigitsShowOpaqueAndNoThemeWritesNothing) {
    int writes = 0;
    const ColorStore store{[&](const std::string&) {
                               ++writes;
                               return ColorWrite{};
                           },
                           {}};
    std::uint32_t shown = 0;
    EXPECT_EQ(StoreColor("#123456", store, [&](std::uint32_t colour) { shown = colour; }), 0xFF123456u);
    EXPECT_EQ(shown, 0xFF123456u);
    delete g_currentTheme;
    g_currentTheme = nullptr;
    EXPECT_EQ(StoreColor("#80654321", store, [&](std::uint32_t colour) { shown = colour; }), std::nullopt);
    EXPECT_EQ(writes, 1);
    EXPECT_EQ(shown, 0xFF123456u);
}

// A resource's store writes the colour file; a resource of another skin version, taken by the
// model but not held by the theme, is refused or stored as the page asks.
TEST_F(ColorPickTest, AResourceStoreCommitsAndTellsAnUnheldColourAsAsked) {
    const NodePath text{"contacts", "commonSetting", "text"};
    const StringMap held = g_currentTheme->getChildren(text);
    ASSERT_FALSE(held.empty());
    const std::string resource = held.begin()->first;
    const ColorWrite written = ResourceColorStore(text, resource, {}, UnheldColor::refused).write("#ff0a0b0c");
    EXPECT_TRUE(written.stored());
    auto reopened = ThemeResource::open("t", true, "");
    ASSERT_NE(reopened, nullptr);
    EXPECT_EQ(reopened->getValue(text, resource), "#ff0a0b0c");

    // The global colours of VEXO9.1 themes alone.
    std::string unheld;
    ThemeResource* theme = g_currentTheme;
    for (ResNode* child = theme->tree()->findByPath(text)->firstChild(); child != nullptr && unheld.empty();
         child = child->next())
        if (held.count(child->name()) == 0 && theme->setValue(text, child->name(), "#ff010203") == 0)
            unheld = child->name();
    ASSERT_FALSE(unheld.empty());
    EXPECT_TRUE(ResourceColorStore(text, unheld, {}, UnheldColor::refused).write("#ff010203").refused());
    EXPECT_TRUE(ResourceColorStore(text, unheld, {}, UnheldColor::stored).write("#ff010203").stored());
}

}  // namespace
}  // namespace zth::test
