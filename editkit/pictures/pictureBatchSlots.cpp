// Matching a batch of picture files to the slots of a numbered set.
#include "editkit/pictures/pictureBatchSlots.h"

#include <algorithm>
#include <filesystem>
#include <list>
#include <system_error>

#include "model/utils/textUtils.h"
#include "platform/sys/utf.h"
#include "ui/checkUploadImage.h"

namespace {

constexpr int kLevelSlots = 10;
constexpr int kDigitSlots = 11;
// The digit set's narrow picture, for a name without a digit.
constexpr int kNarrowSlot = 10;
// Every picture of a batch stays within this size.
constexpr int kBatchLimitKB = 1024;
constexpr int kNarrowMaxWidth = 60;
constexpr int kDigitMaxWidth = 200;
constexpr int kDigitMaxHeight = 400;
// The importer's rule for the digit pictures: smaller than the record's width and height.
constexpr int kDigitSizeRule = kSizeRuleSmaller;

// The levels in the order they are looked for: "100" before "10", which it contains.
constexpr const wchar_t* kLevels[] = {L"100", L"90", L"80", L"70", L"60", L"50", L"40", L"30", L"20", L"10"};

// The slot a name asks for, or -1.
int slotOfName(BatchSlotMode mode, const std::wstring& name) {
    if (mode == BatchSlotMode::Level) {
        for (const wchar_t* level : kLevels)
            if (name.find(level) != std::wstring::npos)
                return std::stoi(level) == 100 ? 0 : std::stoi(level) / 10;
        return -1;
    }
    for (wchar_t digit = L'9'; digit >= L'0'; --digit)
        if (name.find(digit) != std::wstring::npos)
            return digit - L'0';
    return kNarrowSlot;
}

bool withinLimits(BatchSlotMode mode, int slot, const BatchMeasure& m) {
    if (m.sizeKB > kBatchLimitKB)
        return false;
    if (mode == BatchSlotMode::Level)
        return true;
    const int maxWidth = slot == kNarrowSlot ? kNarrowMaxWidth : kDigitMaxWidth;
    return m.width <= maxWidth && m.height <= kDigitMaxHeight;
}

PictureImportInfo recordFor(BatchSlotMode mode, int slot, int tag, const std::wstring& path) {
    PictureImportInfo record;
    record.tag = tag;
    record.path = path;
    record.limitKB = kBatchLimitKB;
    if (mode == BatchSlotMode::Digit) {
        record.width = slot == kNarrowSlot ? kNarrowMaxWidth : kDigitMaxWidth;
        record.height = kDigitMaxHeight;
        record.sizeRule = kDigitSizeRule;
    }
    return record;
}

// Keyed as the importer looks its targets up.
void addRecord(BatchSlotPlan& plan, std::wstring name, PictureImportInfo record) {
    plan.files.push_back(record.path);
    ToLowerW(name);
    plan.records[name] = std::move(record);
}

}  // namespace

BatchMeasure MeasureBatchFile(const BatchFile& file) {
    BatchMeasure m;
    if (HasDoubleByteChar(zth::sys::wideToUtf8(file.name).c_str()) != 0)
        return m;
    std::error_code error;
    const auto bytes = std::filesystem::file_size(std::filesystem::path(zth::sys::wideToUtf8(file.path)), error);
    if (error)
        return m;
    m.sizeKB = static_cast<int>(bytes / 1024);
    if (m.sizeKB < kBatchLimitKB)
        ReadPictureFileSize(file.path, m.width, m.height);
    return m;
}

BatchSlotPlan PlanBatchSlots(BatchSlotMode mode, const std::vector<BatchFile>& files) {
    const int slotCount = mode == BatchSlotMode::Level ? kLevelSlots : kDigitSlots;
    std::vector<const BatchFile*> slots(static_cast<std::size_t>(slotCount), nullptr);
    std::list<const BatchFile*> rest;
    for (const BatchFile& file : files) {
        const int slot = slotOfName(mode, file.name);
        if (slot < 0) {
            rest.push_back(&file);
            continue;
        }
        const bool free = slots[static_cast<std::size_t>(slot)] == nullptr;
        if (free && withinLimits(mode, slot, MeasureBatchFile(file)))
            slots[static_cast<std::size_t>(slot)] = &file;
        else if (slot == kNarrowSlot && mode == BatchSlotMode::Digit)
            // A name without a digit may still fill a digit slot left free.
            rest.push_back(&file);
    }

    BatchSlotPlan plan;
    plan.slotsMatched = std::any_of(slots.begin(), slots.end(), [](const BatchFile* f) { return f != nullptr; });
    if (!plan.slotsMatched) {
        if (mode == BatchSlotMode::Digit) {
            const std::size_t count = std::min(files.size(), static_cast<std::size_t>(kDigitSlots));
            for (std::size_t i = 0; i < count; ++i) {
                // The first picture is taken as the narrow one.
                const int slot = i == 0 ? kNarrowSlot : 0;
                addRecord(plan, files[i].name, recordFor(mode, slot, static_cast<int>(i), files[i].path));
            }
        }
        return plan;
    }

    // What is left and within the mode's widest limits fills the free slots in slot order.
    rest.remove_if([mode](const BatchFile* f) { return !withinLimits(mode, 0, MeasureBatchFile(*f)); });
    for (std::size_t slot = 0; slot < slots.size() && !rest.empty(); ++slot) {
        if (slots[slot] != nullptr)
            continue;
        slots[slot] = rest.front();
        rest.pop_front();
    }
    for (std::size_t slot = 0; slot < slots.size(); ++slot)
        if (slots[slot] != nullptr)
            addRecord(plan, slots[slot]->name,
                      recordFor(mode, static_cast<int>(slot), static_cast<int>(slot), slots[slot]->path));
    return plan;
}

int BatchTargetEntry(BatchSlotMode mode, bool slotsMatched, int tag) {
    if (!slotsMatched)
        return tag;
    if (mode == BatchSlotMode::Level)
        return tag == 0 ? kLevelSlots - 1 : tag - 1;
    return tag == kNarrowSlot ? 0 : tag + 1;
}
