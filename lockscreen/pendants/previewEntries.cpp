// The pages' maps of canvas entries.
#include "lockscreen/pendants/previewEntries.h"

void storePreviewEntry(PreviewEntryMap& entries, const std::wstring& name, const LockElementRecord& record) {
    if (record.item == nullptr)
        return;
    // An entry that is already there keeps its other old fields; to store a wholly new record,
    // erase the name first.
    const auto found = entries.find(name);
    if (found != entries.end())
        found->second.item = record.item;
    else
        entries.emplace(name, record);
}
