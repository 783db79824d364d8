// Lines of a page shown or hidden by the open theme's version: the rule as a table, and applying
// it to a page's controls.
#pragma once

#include <array>
#include <span>

#include "ui/duiNames.h"

// What a version rule does to its lines.
enum class LineChange { keep, show, hide };

// Lines shown or hidden by the open theme's version: rows of a list by child index, or controls
// by name, changed as `byVersion` says for VEXO5.0, VEXO8.0, VEXO9.1 and no theme, in that order;
// the `opposite` controls the other way round (hidden where the others show).
struct VersionLineRule {
    std::span<const int> rows;
    std::span<const wchar_t* const> names;
    std::array<LineChange, 4> byVersion;
    std::span<const wchar_t* const> opposite = {};
};

// Applies the rule for the open theme's version; `list` holds the rows (null: rows are skipped),
// the named controls are found through `manager`. A missing row or control is skipped.
void ApplyVersionLineRule(const VersionLineRule& rule, CControlUI* list, CPaintManagerUI* manager);
