// The reminder lists' shared register of preview items and their message rows' styles.
#include "lockscreen/reminders/reminderPreviewItems.h"

PreviewItemRegistry g_reminderPreviewItems;
std::vector<bool> g_reminderPictureStyles{true, true};

void setReminderPreviewItem(const std::string& key, CDrawItem* item) {
    g_reminderPreviewItems.set(key, item);
}

void setReminderPictureStyle(const std::wstring& rowName, bool pictures) {
    if (rowName == L"UnReadMms")
        g_reminderPictureStyles[0] = pictures;
    else if (rowName == L"UnReadPhone")
        g_reminderPictureStyles[1] = pictures;
}
