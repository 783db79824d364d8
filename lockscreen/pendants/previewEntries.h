// The pages' maps of their canvas entries by name: what they put on the preview canvas, kept so
// that they find and remove it again.
#pragma once

#include <map>
#include <string>

#include "editkit/canvas/lockElementRecord.h"

using PreviewEntryMap = std::map<std::wstring, LockElementRecord>;

// Keeps the record's canvas item under the name: a record without item changes nothing; under a
// present name only the stored item is replaced; otherwise a copy of the record is entered.
void storePreviewEntry(PreviewEntryMap& entries, const std::wstring& name, const LockElementRecord& record);
