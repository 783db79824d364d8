// How the module pages dress their controls once the layout is built: tooltips from the language
// table for the controls that edit a theme resource, a tooltip that repeats a control's own text,
// line breaks in language texts, and example pictures that follow the UI language.
#pragma once

#include <map>
#include <string>

#include "ui/duiNames.h"

// A page's controls by name (UTF-8) with the theme resource (UTF-8) that each one edits.
using ElementButtonMap = std::map<std::string, std::string>;
// A page's example picture controls by name, each with its pairs of pictures (the one for the
// Chinese UI mapped to the one for the English UI), relative to the program folder.
using PreviewPictureMap = std::map<std::wstring, std::map<std::wstring, std::wstring>>;

// Each control of the table that the paint manager holds gets the language text of its resource
// name followed by "_context" as its tooltip (empty for a key without a text).
void ApplyTooltips(const ElementButtonMap& table, CPaintManagerUI* manager);
// The first control of the table (by name) that edits `resource` gets the text of `prefix`, the
// resource name and "_context" as its tooltip; the later ones that share the resource keep theirs.
void ApplyContextTooltips(const ElementButtonMap& table, CPaintManagerUI* manager, const std::string& resource,
                          const std::string& prefix);
// The control's tooltip becomes its own text (for labels whose text may not fit); nothing for null.
void SetTooltipFromText(CControlUI* control);
// Every "<n>" of a language text becomes a CR LF line break.
void ReplaceLineBreakTags(std::wstring& text);
// Each control of the table that the paint manager holds gets the program folder followed by its
// Chinese or English picture as its background, by the UI language; of several pairs the last wins.
void SetLocalizedBkImage(const PreviewPictureMap& table, CPaintManagerUI* manager);
