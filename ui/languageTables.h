// The program's texts: the language table and the key map read from the skin folder, and the
// re-labelling of the main window's controls when the language changes.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "ui/duiNames.h"

// Reads <programFolder>skin/ZRThemeDesign/Key.ini into the key map (key to the names of the
// controls, or other keys, it stands for). False when the file cannot be read; the map is then empty.
bool LoadKeyIni();
// Reads the language file of the current index (Chinese.ini for 0, English.ini for 1) into the
// language table. False when there is no such file or it cannot be read; the table is then empty.
bool LoadLanguageIni();
// The language the designer chose last, remembered in skin/ZRThemeDesign/config.ini: Chinese for
// "1", English for "2", the system's for "0" or none (Chinese on a system of the Chinese code
// page); none for any other value.
std::optional<bool> StoredLanguageIsChinese();
// Remembers the choice there ("1" or "2").
void StoreLanguageChoice(bool chinese);
// The language index: 0 Chinese, 1 English.
int GetUiLanguage();
void SetLanguageIndex(int index);
// The paint manager whose controls ApplyLanguageTexts and ApplyLanguageTextForKey re-label.
void SetLanguagePaintManager(CPaintManagerUI* manager);

// The key's text in the current language; empty when the key is unknown.
std::wstring GetLanguageText(const std::wstring& key);
// The first name the key map lists for the key; empty when the key is not in the map.
std::wstring GetKeyMapFirst(const std::wstring& key);
// The text of the first name listed for the key (UTF-8) that is a key of the language table, even
// when that text is empty; empty when no listed name is.
std::wstring GetKeyMapText(const std::string& key);

// Sets the key's text on every control the key map lists for it; missing controls and an empty
// text change nothing.
void ApplyLanguageTextForKey(std::wstring_view key);
// The same for every key of the key map.
void ApplyLanguageTexts();

// The message that tells the main window to re-label its controls (10001).
constexpr UINT kRelabelLanguageMessage = 10001;
