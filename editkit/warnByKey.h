// The warning of the picture actions: a message box with the text of a language key, the title
// "kDialog_Title_Waning_Info", the main window as owner and an OK button only.
#pragma once

#include <string>

void WarnByKey(const std::wstring& key);
