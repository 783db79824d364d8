// The font-size combo of the canvas text pages.
#include "editkit/colours/fontSizeCombo.h"

#include <charconv>
#include <string>

#include "platform/duilib/comboUI.h"
#include "platform/duilib/listLabelElementUI.h"
#include "ui/shellState.h"

namespace {

// Fills a combo from the program's size list and turns typed text into a size.
constexpr int kEntryHeight = 16;

}  // namespace

void fillFontSizeCombo(CComboUI* combo) {
    if (combo == nullptr)
        return;
    // Existing entries stay, so a second call on the same combo lists the sizes twice.
    for (const int size : g_fontSizes) {
        auto* entry = new CListLabelElementUI;
        entry->SetFixedHeight(kEntryHeight);
        entry->SetTag(static_cast<UINT_PTR>(size));
        entry->SetText(std::to_wstring(size).c_str());
        combo->Add(entry);
    }
}

int TypedFontSize(const std::string& text) {
    int size = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), size);
    // "12" gives 12, while "12px" stops early, "" fails to parse and "-3" is not positive, so
    // these give 0.
    return error == std::errc() && end == text.data() + text.size() && size > 0 ? size : 0;
}
