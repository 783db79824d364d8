// A swatch's colour road: the colour dialog opened on the resource's stored colour, the picked
// colour set and committed in the theme, and what the swatches may then show.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "model/nodes/resNode.h"
#include "ui/duiNames.h"

// What a colour the theme refuses or does not hold leads to.
enum class RefusedColour { silent, warn };

// The picked colour once the theme took it, holds it and wrote its colour file; nothing when the
// dialog was cancelled or no theme is open, when the theme refused the value or does not hold it
// (as `refused` says), or when the colour file could not be written (with a warning).
std::optional<std::uint32_t> PickAndStoreColor(HWND owner, const NodePath& path, const std::string& resource,
                                               RefusedColour refused = RefusedColour::silent);
