// The fixture of the lock-screen tests: a theme made from a template of the program folder whose
// amazing layout the test writes, opened as the program's open theme, the layout file read back
// after each commit, text typed into an edit box as a user types it, and files dropped on the
// window broadcast as the main window does.
#pragma once

#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "lockscreen/pendants/amazingLayoutAccess.h"
#include "lockscreen/pendants/resPendantDlg.h"
#include "model/amazing/amazingChild.h"
#include "model/amazingFixtures.h"
#include "model/theme/themeResource.h"
#include "platform/duilib/uiEvents.h"
#include "platform/win/winTypes.h"
#include "support/pageFixture.h"
#include "support/tempDir.h"
#include "ui/languageTables.h"
#include "ui/notifyTypes.h"

namespace zth::test {

// Turns the window's dropped files into the main window's "Notify_Drag_File" broadcast.
class DropBroadcast : public IMessageFilterUI {
public:
    explicit DropBroadcast(CPaintManagerUI* manager) : _manager(manager) {}
    LRESULT MessageHandler(UINT message, WPARAM wParam, LPARAM, bool&) override {
        if (message == win::WM_DROPFILES)
            _manager->SendNotify(nullptr, kNotifyDragFile, wParam, 0);
        return 0;
    }

private:
    CPaintManagerUI* _manager;
};

class LockScreenTest : public PageTest {
protected:
    // The template theme of the version in the folder of that name ("t" unless said) with a
    // layout of these elements, opened anew so that the model reads it.
    ThemeResource* openLayout(int version, const std::string& body, const std::string& name = "t") {
        if (openTemplateTheme(version, false, true, name) == nullptr)
            return nullptr;
        writeProgramFile("res/" + name + "/unlock/layout-hdpi/layout1.xml", layoutXml(body));
        delete g_currentTheme;
        g_currentTheme = ThemeResource::open(name, true, "").release();
        EXPECT_NE(g_currentTheme, nullptr);
        return g_currentTheme;
    }

    // The layout file as it stands.
    std::string layoutText() const { return TempDir::read(programFolder() + kLayoutFile); }

    // Pads the layout file, as a save of the open layout writes it, to one byte less than the
    // bound it is read back with, and opens the theme again from it: any change that lengthens the
    // layout is then refused, and the layout as it was read is written as it is.
    void padLayoutToOneByteUnderTheBound() {
        // The theme's own save writes the layout out whether it changed or not (a page's commit
        // writes only a changed one).
        const NodePath amazing{"unlock", "amazing"};
        ASSERT_TRUE(g_currentTheme->commit(amazing));
        const std::string written = layoutText();
        const std::size_t end = written.rfind("</layout>");
        ASSERT_NE(end, std::string::npos);
        // The padding is weighed as the model writes it: the fill follows what a commit wrote.
        std::size_t fill = kMaxLayoutFileBytes - 1 - written.size() - 16;
        for (int attempt = 0; attempt < 3 && layoutText().size() != kMaxLayoutFileBytes - 1; ++attempt) {
            std::string text = written;
            text.insert(end, "    <g pad=\"" + std::string(fill, 'p') + "\"/>\n");
            writeProgramFile(kLayoutFile, text);
            delete g_currentTheme;
            g_currentTheme = ThemeResource::open("t", true, "").release();
            ASSERT_NE(g_currentTheme, nullptr);
            ASSERT_TRUE(g_currentTheme->commit(amazing));
            fill += kMaxLayoutFileBytes - 1 - layoutText().size();
        }
        ASSERT_EQ(layoutText().size(), kMaxLayoutFileBytes - 1);
    }

    // A picture file of the designer's, outside the theme.
    std::string designerPicture(const std::string& name) const {
        return writeProgramFile("designer/" + name, "picture " + name);
    }

    // Types into an edit box as a user does, replacing its text, and leaves it.
    void typeInto(CControlUI* edit, const std::wstring& text) {
        ASSERT_NE(edit, nullptr);
        click(edit);
        key(win::VK_END);
        for (std::size_t i = edit->GetText().str().size(); i > 0; --i)
            key(win::VK_BACK);
        type(text);
        click(POINT{2, 2});
    }

    // What the pendant picker that opens while `action` runs says in its grid's place (empty when
    // it offers pendants); none when no picker opened. The picker is saved as the picture of the
    // name when one is given, then closed with OK.
    template <class Action>
    std::optional<std::wstring> pickerReason(Action action, const std::string& pictureName = {}) {
        std::optional<std::wstring> reason;
        backend->expectModal([&](HWND window) {
            auto* dialog = dynamic_cast<CResPendantDlg*>(
                reinterpret_cast<CWindowWnd*>(win::GetWindowLongPtrW(window, win::GWLP_USERDATA)));
            ASSERT_NE(dialog, nullptr) << "another window than the pendant picker opened";
            backend->pumpUntilIdle();
            if (!pictureName.empty())
                savePicture(window, pictureName);
            CControlUI* shown = dialog->paintManager().FindControl(L"ResPendantDlgEmptyReason");
            reason = shown != nullptr && shown->IsVisible() ? shown->GetText().str() : std::wstring();
            CControlUI* ok = dialog->paintManager().FindControl(L"ResPendantDlgOKBtn");
            ASSERT_NE(ok, nullptr);
            clickIn(window, centre(ok));
        });
        action();
        backend->pumpUntilIdle();
        backend->clearModalActions();
        return reason;
    }

    static constexpr const char* kLayoutFile = "res/t/unlock/layout-hdpi/layout1.xml";
};

// Top-level elements nested 30 deep: a few hundred kilobytes as read, past the 4 MiB the layout
// is read back with as printed, so that every save of a layout holding them is refused.
inline std::string chainsPrintedPastTheReadBound() {
    std::string chains;
    for (int chain = 0; chain < 1100; ++chain) {
        for (int level = 0; level < 30; ++level)
            chains += "<g>";
        for (int level = 0; level < 30; ++level)
            chains += "</g>";
    }
    return chains + "\n";
}

// The signature and the reminders' texts, which the pages read from their defaults into the
// program's layout where the layout lacks them: a layout holding them compares with its file byte
// for byte once the pages have read it.
inline std::string textsThePagesDefault() {
    std::string texts;
    for (const char* key : {"system.ownerinfo.text", "system.message.text", "system.call.text", "system.charge.text"})
        texts += std::string("<text src=\"") + key + "\" x=\"45\" y=\"1500\" w=\"1000\" h=\"70\" size=\"14\"/>\n";
    return texts;
}

// A clock of the layout from (x, y): hour digits 90 x 180, the colon 40 x 180, the minute digits of
// the size given (a theme made elsewhere may size them apart from the hours).
inline std::string clockAt(int x, int y, int minuteWidth = 90, int minuteHeight = 180) {
    const auto image = [y](const std::string& src, int left, int w, int h) {
        return "<image src=\"" + src + "\" x=\"" + std::to_string(left) + "\" y=\"" + std::to_string(y) + "\" w=\"" +
               std::to_string(w) + "\" h=\"" + std::to_string(h) + "\"/>\n";
    };
    return image(digitSrc("hour1"), x, 90, 180) + image(digitSrc("hour2"), x + 90, 90, 180) +
           image("colon.png", x + 180, 40, 180) + image(digitSrc("min1"), x + 220, minuteWidth, minuteHeight) +
           image(digitSrc("min2"), x + 220 + minuteWidth, minuteWidth, minuteHeight);
}

// The first whole number written in the text (0 without one): the figure a warning names.
inline std::uint64_t firstNumberIn(const std::wstring& text) {
    const std::size_t start = text.find_first_of(L"0123456789");
    return start == std::wstring::npos ? 0 : std::stoull(text.substr(start));
}

// What the open layout holds of the pendant: its attributes, "y" in pixels.
inline StringMap layoutPendant(int displayIndex) {
    StringMap summary;
    StringMap attrs;
    std::uint32_t kindBits = 0;
    std::int32_t animationCount = 0;
    AmazingLayoutAccess().getPendantSummaryAt(displayIndex, summary, attrs, kindBits, animationCount);
    return attrs;
}

// The open theme's layout and the layout read afresh from its file, each as the writer writes
// it: equal when nothing the file does not hold stayed in the program.
inline std::pair<std::string, std::string> layoutAndFile() {
    const auto written = [](const AmazingUnlockNode& node) {
        std::vector<const AmazingChild*> list;
        for (const AmazingUnlockNode::ElementPtr& element : node.elementsToStore())
            list.push_back(element.get());
        return AmazingUnlockNode::layoutText(list);
    };
    ThemeResource* const theme = g_currentTheme;
    const AmazingUnlockNode* program = theme->amazing();
    const AmazingUnlockNode fromFile(program->parent());
    return {written(*program), written(fromFile)};
}

// Whether the program's layout equals the one read afresh from its file (layoutAndFile); a
// failure shows where the two part, in place of a diff of two texts of some MiB, which would take
// the test minutes to print.
inline ::testing::AssertionResult LayoutIsItsFile() {
    const auto [program, file] = layoutAndFile();
    if (program == file)
        return ::testing::AssertionSuccess();
    const std::size_t at = static_cast<std::size_t>(
        std::mismatch(program.begin(), program.end(), file.begin(), file.end()).first - program.begin());
    return ::testing::AssertionFailure() << "the program's layout (" << program.size() << " bytes) parts from its file ("
                                         << file.size() << " bytes) at byte " << at << ":\n  program: "
                                         << program.substr(at, 1000) << "\n  file:    " << file.substr(at, 1000);
}

// The warning of a commit of a layout file refused on reading, which names the code's cause.
inline std::wstring notSavedBecause(int32_t code) {
    std::wstring text = GetLanguageText(L"kWarn_LockLayout_NotSavedBecause");
    text.replace(text.find(L"%s"), 2, GetLanguageText(std::to_wstring(code)));
    return text;
}

}  // namespace zth::test
