// The colours the messaging pages write on a theme of each version: every swatch a page offers
// edits a resource the version lists, and the module's colour file then holds the version's
// resources alone, as the exported theme does.
#include <gtest/gtest.h>

#include <cstdio>
#include <map>
#include <regex>
#include <set>
#include <string>
#include <utility>

#include "mmsPageFixture.h"
// After the fixture, which brings the window calls the checks use.
#include "editkit/simple/simpleTableChecks.h"
#include "model/nodes/moduleColorTables.h"
#include "model/nodes/simpleModeTables.h"
#include "modules/mms/mmsColorSelectPage.h"
#include "ui/shellState.h"

namespace zth::test {
namespace {

const NodePath kColourNode{"mms", "text"};
constexpr const char* kColourFile = "com.android.mms/theme.xml";
constexpr MmsColorPageId kAllPages[] = {
    MmsColorPageId::dialogueA, MmsColorPageId::dialogueB, MmsColorPageId::dialogueC, MmsColorPageId::dialogueD,
    MmsColorPageId::dialogueE, MmsColorPageId::listA,     MmsColorPageId::searchA,   MmsColorPageId::searchB,
    MmsColorPageId::searchC,   MmsColorPageId::settingA,  MmsColorPageId::settingB,  MmsColorPageId::settingC,
    MmsColorPageId::smartA,    MmsColorPageId::smartB,    MmsColorPageId::smartC,
};

// A colour file's entries: resource name to the text it holds.
std::map<std::string, std::string> entriesOf(const std::string& path) {
    static const std::regex entry("name=\"([^\"]+)\">([^<]*)<");
    const std::string text = TempDir::read(path);
    std::map<std::string, std::string> entries;
    for (auto at = std::sregex_iterator(text.begin(), text.end(), entry); at != std::sregex_iterator(); ++at)
        entries[(*at)[1]] = (*at)[2];
    return entries;
}

std::set<std::string> listedFor(int version) {
    static constexpr uint32_t kVersionBits[] = {kFlagVexo50, kFlagVexo80, kFlagVexo91};
    std::set<std::string> names;
    for (const ColorResource& resource : mmsColors())
        if (maskHasBits(resource.versions, kVersionBits[version]))
            names.insert(resource.name);
    return names;
}

class MmsVersionColoursTest : public MmsPageTest {
protected:
    // The control's page brought to the front of every tab above it; whether the control shows.
    bool shownInFront(CControlUI* control) {
        for (CControlUI *child = control, *parent = control->GetParent(); parent != nullptr;
             child = parent, parent = parent->GetParent()) {
            if (auto* tabs = dynamic_cast<CTabLayoutUI*>(parent))
                tabs->SelectItem(child);
        }
        backend->pumpUntilIdle();
        return control->IsVisible();
    }

    // Every swatch the detailed pages show takes a colour of its own, which the theme holds.
    void pickOnEveryDetailedPage() {
        int next = 1;
        for (MmsColorPageId id : kAllPages) {
            const ColorSelectPageSheet& sheet = MmsColorPageSheetOf(id);
            for (std::size_t k = 1; k <= sheet.resources.size(); ++k) {
                const std::string resource = sheet.resources[k - 1];
                CControlUI* button = named(sys::utf8ToWide(sheet.buttonPrefix + std::to_string(k)));
                ASSERT_NE(button, nullptr) << resource;
                if (!shownInFront(button))
                    continue;
                char text[16];
                std::snprintf(text, sizeof text, "ff%06x", next++ * 0x010305);
                pick(button, sys::utf8ToWide(text).c_str());
                EXPECT_EQ(g_currentTheme->getValue(kColourNode, resource), std::string("#") + text)
                    << "offered but not stored: " << resource;
            }
        }
        EXPECT_GT(next, 40);
    }

    // Every colour row of the simple page's samples takes a basic colour.
    void pickOnTheSimplePage() {
        int picked = 0;
        for (const SimpleModeModuleKeys& module : simpleModeModules()) {
            if (std::string(module.key) != "mms")
                continue;
            for (const SimpleModeLeafKeys& leaf : module.leaves) {
                EXPECT_TRUE(
                    simpletable::pickBasicColour(*backend, *simple(), *manager, leaf.group, leaf.label, picked++ % 48))
                    << leaf.group << " / " << leaf.label;
            }
        }
        EXPECT_GT(picked, 5);
    }
};

// A theme used to keep every version's resources in its colour file on each commit, the defaults
// of other versions included, which its exported package leaves out.
TEST_F(MmsVersionColoursTest, PagesWriteOnlyTheVersionsResourcesAndTheExportKeepsThemAll) {
    hostPage({1920, 1080}, {1800, 1000});
    g_bigThemeMode = true;
    for (int version : {kVersionVexo50, kVersionVexo80, kVersionVexo91}) {
        SCOPED_TRACE(version);
        const std::string name = "v" + std::to_string(version);
        ThemeResource* theme = openTheme(version, false, name);
        ASSERT_NE(theme, nullptr);
        openModule();
        if (version == kVersionVexo91)
            pickOnTheSimplePage();
        else
            pickOnEveryDetailedPage();

        const std::map<std::string, std::string> stored =
            entriesOf(programFolder() + "res/" + name + "/" + kColourFile);
        const std::set<std::string> listed = listedFor(version);
        for (const auto& [resource, text] : stored)
            EXPECT_TRUE(listed.contains(resource)) << "not of this version: " << resource;
        EXPECT_EQ(stored.size(), listed.size());

        const std::string exported = files / ("exported" + name + "/");
        ASSERT_TRUE(theme->saveTo(exported));
        EXPECT_EQ(entriesOf(exported + kColourFile), stored);
    }
}

}  // namespace
}  // namespace zth::test
