// The system language's code page: Chinese only for a Chinese locale, taken from the variable
// that governs text.
#include "platform/sys/systemCodePage.h"

#include <gtest/gtest.h>

#include "support/scopedEnv.h"

namespace zth::sys {
namespace {

using test::ScopedEnv;

TEST(SystemCodePage, IsChineseOnlyWhenTheGoverningLocaleIsChinese) {
    struct Case {
        const char* lcAll;
        const char* lcCtype;
        const char* lang;
        unsigned expected;
    };
    const Case cases[] = {
        {nullptr, nullptr, "zh_CN.UTF-8", kChineseCodePage},
        {nullptr, nullptr, "zh_TW.UTF-8", kChineseCodePage},
        {nullptr, nullptr, "en_US.UTF-8", kUtf8CodePage},
        {nullptr, nullptr, nullptr, kUtf8CodePage},
        {nullptr, nullptr, "C", kUtf8CodePage},
        // LC_ALL overrides the other two, LC_CTYPE overrides LANG; an empty one does not count.
        {"en_GB.UTF-8", "zh_CN.UTF-8", "zh_CN.UTF-8", kUtf8CodePage},
        {"zh_CN.GBK", nullptr, "en_US.UTF-8", kChineseCodePage},
        {nullptr, "zh_CN.UTF-8", "en_US.UTF-8", kChineseCodePage},
        {"", "", "zh_CN.UTF-8", kChineseCodePage},
        {nullptr, "de_DE.UTF-8", "zh_CN.UTF-8", kUtf8CodePage},
    };
    for (const Case& c : cases) {
        ScopedEnv all("LC_ALL", c.lcAll);
        ScopedEnv ctype("LC_CTYPE", c.lcCtype);
        ScopedEnv lang("LANG", c.lang);
        EXPECT_EQ(GetACP(), c.expected) << (c.lcAll ? c.lcAll : "-") << " / " << (c.lcCtype ? c.lcCtype : "-") << " / "
                                        << (c.lang ? c.lang : "-");
    }
}

TEST(SystemCodePage, AnOverrideWinsUntilItIsTakenBack) {
    ScopedEnv all("LC_ALL", "en_US.UTF-8");
    EXPECT_EQ(overrideSystemCodePage(kChineseCodePage), std::nullopt);
    EXPECT_EQ(GetACP(), kChineseCodePage);
    EXPECT_EQ(overrideSystemCodePage(std::nullopt), kChineseCodePage);
    EXPECT_EQ(GetACP(), kUtf8CodePage);
}

}  // namespace
}  // namespace zth::sys
