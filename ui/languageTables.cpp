// Language table and key map: loaders and lookups.
#include "ui/languageTables.h"

#include <fstream>
#include <map>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/duilib/controlUI.h"
#include "platform/duilib/editMenu.h"
#include "platform/duilib/paintManagerUI.h"
#include "platform/sys/privateProfile.h"
#include "platform/sys/programFolder.h"
#include "platform/sys/systemCodePage.h"
#include "platform/sys/textHash.h"
#include "platform/sys/utf.h"

namespace {

// Skin texts are a few hundred KiB at most; anything far larger is no skin file and is refused
// like a missing one rather than read into memory whole.
constexpr std::size_t kMaxSkinFileBytes = 4u * 1024u * 1024u;

// Written and read on the UI thread only. The texts are only looked up, many times on each
// reload; the key map is walked in order.
std::unordered_map<std::wstring, std::wstring, zth::sys::TextHash, std::equal_to<>> g_languageMap;
std::map<std::wstring, std::vector<std::wstring>> g_keyMap;
// The key map's entries by key with the key's text (null for none or an empty one), for the
// lookups of each reload; made again whenever either table is read.
struct KeyLabels {
    const std::vector<std::wstring>* names = nullptr;
    const std::wstring* text = nullptr;
};
std::unordered_map<std::wstring_view, KeyLabels> g_keyIndex;

void indexKeys() {
    g_keyIndex.clear();
    for (const auto& [key, names] : g_keyMap) {
        const auto text = g_languageMap.find(key);
        const bool shown = text != g_languageMap.end() && !text->second.empty();
        g_keyIndex.emplace(key, KeyLabels{&names, shown ? &text->second : nullptr});
    }
}

int g_languageIndex = 0;
CPaintManagerUI* g_languagePaintManager = nullptr;

enum class SkinFileKind { keyMap, language };

std::string skinFilePath(const char* name) {
    return zth::sys::programFolder() + "skin/ZRThemeDesign/" + name;
}

// Where the designer's last language choice is remembered.
constexpr const char* kLanguageSection = "Special_for_init_select_language";
constexpr const char* kLanguageKey = "kSpecial_for_init_select_language";

// The whole file, or false when it cannot be opened or read or exceeds the bound.
bool readSkinFile(const std::string& path, std::string& content) {
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return false;
    char chunk[64 * 1024];
    while (in.read(chunk, sizeof chunk) || in.gcount() > 0) {
        content.append(chunk, static_cast<std::size_t>(in.gcount()));
        if (content.size() > kMaxSkinFileBytes)
            return false;
    }
    return !in.bad();
}

std::string_view trimmed(std::string_view line) {
    constexpr std::string_view kBlanks(" \t\f\v\0", 5);
    const std::size_t first = line.find_first_not_of(kBlanks);
    if (first == std::string_view::npos)
        return {};
    return line.substr(first, line.find_last_not_of(kBlanks) - first + 1);
}

bool isSectionLine(std::string_view line) {
    return line.size() >= 2 && line.front() == '[' && line.back() == ']';
}

// Calls `entry(key, value)` for every entry line of a skin file, in file order.
template <typename Entry>
void forEachEntry(const std::string& content, SkinFileKind kind, Entry entry) {
    std::size_t start = 0;
    while (start < content.size()) {
        std::size_t end = content.find('\n', start);
        if (end == std::string::npos)
            end = content.size();
        std::string_view line(content.data() + start, end - start);
        if (end < content.size() && !line.empty() && line.back() == '\r')
            line.remove_suffix(1);
        start = end + 1;
        // The key map refuses "#" anywhere (its values are control names); texts may hold one.
        if (kind == SkinFileKind::keyMap && line.find('#') != std::string_view::npos)
            continue;
        line = trimmed(line);
        if (kind == SkinFileKind::language && !line.empty() && line.front() == '#')
            continue;
        if (isSectionLine(line))
            continue;
        const std::size_t equals = line.find('=');
        if (equals == std::string_view::npos)
            continue;
        entry(zth::sys::utf8ToWide(line.substr(0, equals)), zth::sys::utf8ToWide(line.substr(equals + 1)));
    }
}

}  // namespace

bool LoadKeyIni() {
    g_keyIndex.clear();
    g_keyMap.clear();
    std::string content;
    if (!readSkinFile(skinFilePath("Key.ini"), content))
        return false;
    forEachEntry(content, SkinFileKind::keyMap,
                 [](std::wstring key, std::wstring value) { g_keyMap[std::move(key)].push_back(std::move(value)); });
    indexKeys();
    return true;
}

bool LoadLanguageIni() {
    g_languageMap.clear();
    indexKeys();
    // The edits' context menu takes its texts from this table.
    zth::duilib::SetMenuTextLookup(&GetLanguageText);
    const char* name = g_languageIndex == 0 ? "Chinese.ini" : g_languageIndex == 1 ? "English.ini" : nullptr;
    std::string content;
    if (name == nullptr || !readSkinFile(skinFilePath(name), content))
        return false;
    forEachEntry(content, SkinFileKind::language, [](std::wstring key, std::wstring value) {
        g_languageMap.try_emplace(std::move(key), std::move(value));
    });
    indexKeys();
    return true;
}

std::optional<bool> StoredLanguageIsChinese() {
    const std::string choice = zth::sys::readProfileString(skinFilePath("config.ini"), kLanguageSection, kLanguageKey, "");
    if (choice.empty() || choice == "0")
        return zth::sys::GetACP() == zth::sys::kChineseCodePage;
    if (choice == "1" || choice == "2")
        return choice == "1";
    return std::nullopt;
}

void StoreLanguageChoice(bool chinese) {
    zth::sys::writeProfileString(skinFilePath("config.ini"), kLanguageSection, kLanguageKey, chinese ? "1" : "2");
}

int GetUiLanguage() {
    return g_languageIndex;
}

void SetLanguageIndex(int index) {
    g_languageIndex = index;
}

void SetLanguagePaintManager(CPaintManagerUI* manager) {
    g_languagePaintManager = manager;
}

std::wstring GetLanguageText(const std::wstring& key) {
    const auto found = g_languageMap.find(key);
    return found != g_languageMap.end() ? found->second : std::wstring();
}

std::wstring GetKeyMapFirst(const std::wstring& key) {
    const auto found = g_keyMap.find(key);
    return found != g_keyMap.end() && !found->second.empty() ? found->second.front() : std::wstring();
}

std::wstring GetKeyMapText(const std::string& key) {
    const auto found = g_keyMap.find(zth::sys::utf8ToWide(key));
    if (found == g_keyMap.end())
        return {};
    for (const std::wstring& name : found->second) {
        const auto text = g_languageMap.find(name);
        if (text != g_languageMap.end())
            return text->second;
    }
    return {};
}

void ApplyLanguageTextForKey(std::wstring_view key) {
    const auto found = g_keyIndex.find(key);
    if (found == g_keyIndex.end() || found->second.text == nullptr || g_languagePaintManager == nullptr)
        return;
    // Read in place: the page reloads apply their labels' texts on every reload.
    const wchar_t* text = found->second.text->c_str();
    for (const std::wstring& name : *found->second.names) {
        const std::vector<CControlUI*>* controls = g_languagePaintManager->NamedControls(name);
        // By index, so that a control named while the texts are set cannot leave the loop astray.
        for (std::size_t i = 0; controls != nullptr && i < controls->size(); ++i)
            (*controls)[i]->SetText(text);
    }
}

void ApplyLanguageTexts() {
    for (const auto& entry : g_keyMap)
        ApplyLanguageTextForKey(entry.first);
}
