// The edits' context menu speaks the program's language: its items take their texts from the
// language table the kit loads, in both languages of the skin.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/duilib/editMenu.h"
#include "platform/sys/utf.h"
#include "support/pageFixture.h"
#include "ui/languageTables.h"

namespace zth::test {
namespace {

using EditMenuTextsTest = PageTest;

TEST_F(EditMenuTextsTest, TheItemsShowTheTextsOfTheLoadedLanguage) {
    struct Case {
        int language;
        std::vector<std::wstring> texts;
    };
    const Case cases[] = {
        {0, {L"剪切", L"复制", L"粘贴", L"删除", L"全选"}},
        {1, {L"Cut", L"Copy", L"Paste", L"Delete", L"Select All"}},
    };
    for (const Case& c : cases) {
        useLanguage(c.language);
        const duilib::TextEditor editor;
        const std::vector<win::PopupMenuItem> items = duilib::EditMenuItems(editor, L"text", true);
        ASSERT_EQ(items.size(), c.texts.size()) << c.language;
        for (std::size_t i = 0; i < items.size(); ++i)
            EXPECT_EQ(items[i].text, c.texts[i]) << c.language << ": " << sys::wideToUtf8(duilib::kEditMenuTextKeys[i]);
    }
}

}  // namespace
}  // namespace zth::test
