// The library's wide text and pointer array.
#include "platform/duilib/duiString.h"

#include <gtest/gtest.h>

#include "platform/duilib/duiTypes.h"
#include "support/duiFixture.h"

namespace zth::duilib::test {
namespace {

// Exercises the wide string, the pointer array and a few rectangle helpers against literal
// results. Both tests use local objects only, without a window or a fixture. The string test for
// formatting gathers its results in one table, while the others apply calls in sequence, so a
// later expectation can depend on an earlier change.
TEST(DuiStringTest, FormatTakesWideTextForPercentS) {
    struct Case {
        CDuiString result;
        const wchar_t* expected;
    };
    CDuiString a;
    a.Format(L"{a %s} %s {/a}", L"http://x.cn", L"http://x.cn");
    CDuiString b;
    b.Format(L"%s_%d", L"PicSample", 3);
    CDuiString c;
    c.Format(L"158,%d,0,0", 735);
    CDuiString d;
    d.Format(L"file='%s%s' source='0, 0, 17, 17'", L"/skin/", L"png// gb.png");
    CDuiString e;
    // 2.25 is an exact tie in binary, and the expected 2.2 is that tie going to the even digit.
    // Width five then puts two spaces before it.
    e.Format(L"%c%5.1f%%|%-4s|%ls", L'中', 2.25, L"ab", L"wide");
    CDuiString f;
    // This is 2 to the power 47, so a value cut to 32 bits on its way through would show.
    f.Format(L"ZListView_Body@%ld", 140737488355328L);
    const Case cases[] = {
        {a, L"{a http://x.cn} http://x.cn {/a}"},
        {b, L"PicSample_3"},
        {c, L"158,735,0,0"},
        {d, L"file='/skin/png// gb.png' source='0, 0, 17, 17'"},
        {e, L"中  2.2%|ab  |wide"},
        {f, L"ZListView_Body@140737488355328"},
    };
    for (const Case& k : cases)
        EXPECT_EQ(k.result, k.expected) << narrow(k.result);
    // Output is capped: 70000 characters go in and 65535 are reported.
    CDuiString longText;
    const std::wstring piece(70000, L'x');
    EXPECT_EQ(longText.Format(L"%s", piece.c_str()), 64 * 1024 - 1);
}

TEST(DuiStringTest, ComparingFindingAndCutting) {
    const CDuiString text(L"Res_Edit_Systemui_Page");
    EXPECT_EQ(text.CompareNoCase(L"res_edit_systemui_page"), 0);
    EXPECT_NE(text.Compare(L"res_edit_systemui_page"), 0);
    EXPECT_LT(CDuiString(L"abc").CompareNoCase(L"ABD"), 0);
    EXPECT_TRUE(text == L"Res_Edit_Systemui_Page");
    EXPECT_TRUE(L"Res_Edit_Systemui_Page" == text);
    EXPECT_EQ(text.Find(L"http"), -1);
    EXPECT_EQ(text.Find(L'_'), 3);
    // The search starts at the given index, so the underscore at 3 is skipped and the one at 8
    // found.
    EXPECT_EQ(text.Find(L'_', 4), 8);
    EXPECT_EQ(text.Find(L'_', 99), -1);
    EXPECT_EQ(text.ReverseFind(L'_'), 17);
    EXPECT_EQ(text.Left(3), L"Res");
    EXPECT_EQ(text.Mid(18), L"Page");
    EXPECT_EQ(text.Mid(4, 4), L"Edit");
    EXPECT_EQ(text.Mid(40), L"");
    EXPECT_EQ(text.Right(4), L"Page");
    EXPECT_EQ(text.Right(40), text);
    EXPECT_EQ(text.GetAt(99), L'\0');
    CDuiString replaced = L"a\\b\\\\c";
    EXPECT_EQ(replaced.Replace(L"\\", L"/"), 3);
    EXPECT_EQ(replaced, L"a/b//c");
    // Inserted text is not searched again; otherwise replacing a with aa would never end.
    CDuiString grown = L"aa";
    EXPECT_EQ(grown.Replace(L"a", L"aa"), 2);
    EXPECT_EQ(grown, L"aaaa");
    CDuiString upper = L"MixEd";
    upper.MakeUpper();
    EXPECT_EQ(upper, L"MIXED");
    EXPECT_EQ(CDuiString(L"abc", 2), L"ab");
    EXPECT_EQ(CDuiString(nullptr).GetLength(), 0);
}

TEST(DuiPtrArrayTest, KeepsOrderAndRefusesIndicesOutside) {
    int a = 0;
    int b = 0;
    int c = 0;
    CDuiPtrArray array;
    EXPECT_TRUE(array.Add(&a));
    EXPECT_TRUE(array.Add(&c));
    // Inserting at 1 moves &c up to index 2, giving a, b, c.
    EXPECT_TRUE(array.InsertAt(1, &b));
    EXPECT_FALSE(array.InsertAt(5, &b));
    EXPECT_EQ(array.GetSize(), 3);
    EXPECT_EQ(array[1], &b);
    EXPECT_EQ(array.Find(&c), 2);
    EXPECT_EQ(array.GetAt(3), nullptr);
    EXPECT_TRUE(array.Remove(0));
    // Only one element follows index 0 here, so removing five from index 1 is refused as a whole.
    EXPECT_FALSE(array.Remove(1, 5));
    EXPECT_EQ(array.GetAt(0), &b);
    CDuiRect rect(10, 20, 30, 60);
    EXPECT_EQ(rect.GetWidth(), 20);
    rect.Offset(-10, -20);
    EXPECT_EQ(rect, (RECT{0, 0, 20, 40}));
    RECT common;
    // The rectangles share just the edge x = 10, and right edges are exclusive, so nothing
    // overlaps.
    EXPECT_FALSE(IntersectRect(&common, RECT{0, 0, 10, 10}, RECT{10, 0, 20, 10}));
    EXPECT_TRUE(PtInRect(RECT{0, 0, 10, 10}, POINT{9, 0}));
    EXPECT_FALSE(PtInRect(RECT{0, 0, 10, 10}, POINT{10, 0}));
}

}  // namespace
}  // namespace zth::duilib::test
