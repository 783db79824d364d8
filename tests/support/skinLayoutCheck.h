// For tests of the pages: loads every layout of a skin folder and checks that the control names
// the code looks up exist in the layouts it uses them with.
#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "platform/duilib/containerUI.h"
#include "platform/duilib/dialogBuilder.h"
#include "platform/sys/utf.h"

namespace zth::test {

// The names that code finds (FindControl) in one layout.
struct LayoutNames {
    // The layout file relative to the skin folder, e.g. "res_edit_mms_page.xml".
    std::string layout;
    std::vector<std::wstring> names;
};

namespace detail {

// Tags of the program's own controls become plain containers, so their children still count.
class StandInCallback : public duilib::IDialogBuilderCallback {
public:
    duilib::CControlUI* CreateControl(duilib::LPCTSTR) override { return new duilib::CContainerUI; }
};

inline std::set<std::wstring> namesOf(duilib::CControlUI* root) {
    std::set<std::wstring> names;
    root->FindControl(
        [](duilib::CControlUI* control, duilib::LPVOID data) -> duilib::CControlUI* {
            if (!control->GetName().IsEmpty())
                static_cast<std::set<std::wstring>*>(data)->insert(control->GetName().str());
            return nullptr;
        },
        &names, duilib::UIFIND_ALL);
    return names;
}

}  // namespace detail

// The names of every control that a layout file builds; false (with the builder's message in
// `error`) when it does not build.
inline bool layoutControlNames(const std::string& layoutPath, std::set<std::wstring>* names, std::string* error) {
    detail::StandInCallback callback;
    duilib::CDialogBuilder builder;
    std::unique_ptr<duilib::CControlUI> root(builder.Create(sys::utf8ToWide(layoutPath).c_str(), nullptr, &callback));
    if (root == nullptr) {
        if (error != nullptr)
            *error = sys::wideToUtf8(builder.GetLastErrorMessage().str());
        return false;
    }
    *names = detail::namesOf(root.get());
    return true;
}

// Builds every *.xml under the skin folder (subfolders too) except the files named in
// `notLayouts` (paths relative to the folder), then checks each lookup. Returns one line per
// problem: a layout that does not build, a lookup's layout that does not exist, a name missing
// from its layout. Empty when all is well.
inline std::vector<std::string> checkSkinLayouts(const std::string& skinFolder, const std::vector<LayoutNames>& lookups,
                                                 const std::set<std::string>& notLayouts = {}) {
    namespace fs = std::filesystem;
    std::vector<std::string> problems;
    std::map<std::string, std::set<std::wstring>> layouts;
    std::error_code ec;
    for (fs::recursive_directory_iterator it(skinFolder, ec), end; !ec && it != end; it.increment(ec)) {
        if (!it->is_regular_file() || it->path().extension() != ".xml")
            continue;
        const std::string relative = fs::relative(it->path(), skinFolder).generic_string();
        if (notLayouts.count(relative) != 0)
            continue;
        std::string error;
        if (!layoutControlNames(it->path().string(), &layouts[relative], &error))
            problems.push_back(relative + ": " + error);
    }
    if (ec)
        problems.push_back(skinFolder + ": " + ec.message());
    for (const LayoutNames& lookup : lookups) {
        const auto found = layouts.find(lookup.layout);
        if (found == layouts.end()) {
            problems.push_back(lookup.layout + ": no such layout");
            continue;
        }
        for (const std::wstring& name : lookup.names) {
            if (found->second.count(name) == 0)
                problems.push_back(lookup.layout + ": no control named \"" + sys::wideToUtf8(name) + "\"");
        }
    }
    return problems;
}

}  // namespace zth::test
