// The way every page warns or asks: the program's message box with its title and message looked
// up by language key.
#pragma once

#include <string>

#include "ui/duiNames.h"

// Shows the box modally over `owner` with the texts of the two keys (an unknown title key gives
// an empty title; an unknown text key is shown as it is, so a caller may pass a ready text). The
// style and button texts are those of ZMessageBoxDlg::showModal; a non-zero `autoClose` closes the
// box after 1500 ms. Returns the box's result (1 OK, 2 Cancel, 3 close button, 0 closed by itself),
// or 0 without showing anything when the text key is empty and has no text.
int ShowMessageBoxByKeys(const std::wstring& textKey, const std::wstring& titleKey, HWND owner, int style,
                         int autoClose, const std::wstring& okText, const std::wstring& cancelText);
// The same with `detail` and one blank put in front of the message.
int ShowMessageBoxByKeysWithDetail(const std::wstring& textKey, const std::wstring& detail,
                                   const std::wstring& titleKey, HWND owner, int style, int autoClose,
                                   const std::wstring& okText, const std::wstring& cancelText);
// The plain warning: the text of `key` under the title "kDialog_Title_Waning_Info", an OK button
// only, over the main window.
void WarnByKey(const std::wstring& key);
