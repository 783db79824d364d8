// The one road of every colour a page changes, picked in the colour dialog or typed into a row:
// the theme validates and writes it, commits it to its file, and only then does the page show it.
// A colour the theme refused or could not write leaves what the page shows as it was, and the
// designer is told as the page's store says.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "model/nodes/resNode.h"
#include "ui/colorHelpers.h"
#include "ui/duiNames.h"

// What a store answers for a colour text.
struct ColorWrite {
    // The model's answer to the value: 0 when it took it.
    int result = 0;
    // The theme holds the value it took.
    bool held = true;
    // The file that keeps the colour was written.
    bool committed = true;

    bool refused() const { return result != 0 || !held; }
    bool stored() const { return !refused() && committed; }
};

// How the designer hears of a colour the theme did not store.
struct ColorWarnings {
    enum class Refused {
        // Nothing is said of a refused colour.
        silent,
        // `key` is shown.
        warn,
        // The model's warning for its code is shown; `key` where the code has none.
        modelWarning,
    };
    Refused refused = Refused::warn;
    // The page's warning, also of a file that could not be written; null where the store's commit
    // warns of that itself (the lock-screen layout's).
    const wchar_t* key = kColorWriteFailedKey;
};

// Where a page's colour goes: the write that validates, writes and commits a colour text, and
// what a failure tells.
struct ColorStore {
    std::function<ColorWrite(const std::string& text)> write;
    ColorWarnings warnings;
};

using ShowColor = std::function<void(std::uint32_t colour)>;

// Writes the colour text ("#" and its digits) through the store; once the theme took, holds and
// wrote it, `show` gets the colour and it is returned. Nothing, with nothing shown or written,
// without an open theme; nothing, with nothing shown, when the store did not store it (warned as
// its warnings say).
std::optional<std::uint32_t> StoreColor(const std::string& text, const ColorStore& store, const ShowColor& show);

// The colour dialog over `owner`, started from the texts the page loaded into the picker; the
// picked colour goes through StoreColor as "#aarrggbb". Nothing when the dialog was cancelled.
std::optional<std::uint32_t> PickAndStoreColor(HWND owner, const ColorStore& store, const ShowColor& show);

// What a colour resource of another skin version, which the model takes but the theme does not
// hold, counts as.
enum class UnheldColor { stored, refused };

// The store of a colour resource of a theme node: the value set, then the node committed whatever
// the set answered, as every colour edit commits.
ColorStore ResourceColorStore(const NodePath& path, const std::string& resource, ColorWarnings warnings,
                              UnheldColor unheld);
// The colour dialog started from the resource's stored colour, the pick stored in the resource.
std::optional<std::uint32_t> PickResourceColor(HWND owner, const NodePath& path, const std::string& resource,
                                               ColorWarnings warnings, UnheldColor unheld, const ShowColor& show);

// The store of a write that validates, writes and commits at once and warns of a file it could not
// write itself (the lock-screen layout's writes): 0 stored, any other answer refused, untold.
ColorStore CommittedColorStore(std::function<int(const std::string& text)> writeAndCommit);
