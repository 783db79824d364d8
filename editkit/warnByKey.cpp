// The picture actions' warning box.
#include "editkit/warnByKey.h"

#include "ui/messageBoxByKeys.h"
#include "ui/shellState.h"

namespace {

constexpr int kOkButtonOnly = 1;

}  // namespace

// g_mainWindowHandle is read at each call, so the box gets whichever main window is current then.
void WarnByKey(const std::wstring& key) {
    ShowMessageBoxByKeys(key, L"kDialog_Title_Waning_Info", g_mainWindowHandle, kOkButtonOnly, 0, L"", L"");
}
