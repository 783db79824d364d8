// The simple page's colour side: the set pages' controls routed by their names, a changed colour
// read back from the simple mode and repainted in every preview that shows it, and the highlight
// of an entry's layers while the pointer is over its colour row.
#include <algorithm>

#include "editkit/simple/cDrawPictureCell.h"
#include "editkit/simple/colorAndPictureManagerPage.h"
#include "editkit/simple/colorAndPictureSetPage.h"
#include "editkit/simple/drawPictrue.h"
#include "platform/duilib/tabLayoutUI.h"
#include "platform/sys/utf.h"
#include "ui/notifyTypes.h"

namespace {

// The colour row under the pointer, and the colour its entry's layers are highlighted in.
constexpr DWORD kHoveredRowColor = 0xFFF4F4F4;
// A row gets this colour back when the pointer leaves, whatever it had before, so a colour row has
// to have this background at rest.
constexpr DWORD kRowColor = 0xFFFFFFFF;
constexpr zth::gdiplus::ARGB kEntryHighlight = 0xFF9FCEFF;

// The pieces of a set page's own control and of an entry's control.
constexpr std::size_t kPageControlPieces = 4;

// The preview tables are keyed by wide names, while layers, links and the simple mode use UTF-8
// ones, so names cross between the two forms through this pair.
std::wstring wide(const std::string& text) {
    return zth::sys::utf8ToWide(text);
}
std::string narrow(const std::wstring& text) {
    return zth::sys::wideToUtf8(text);
}

// A layer from now on takes its colour.
void tint(SimpleItem& layer) {
    layer.isColourable = true;
    layer.hasColour = true;
}

// The flag at the end decides which of the two colours the layer uses. Writing the first colour
// therefore also ends a highlight, while writing the second leaves the first as it was.
void setLayerColour(SimpleItem& layer, zth::gdiplus::ARGB colour, bool second) {
    tint(layer);
    if (second)
        layer.alternateColour = colour;
    else
        layer.colour = colour;
    layer.useAlternateColour = second;
}

// The pointer goes into the given vector and holds only until that vector changes. Unlike the
// search in applyEntryColor, this one does not pass over layers marked hiddenFromLookup.
SimpleItem* firstLayerNamed(std::vector<SimpleItem>& layers, const std::string& name) {
    const auto found =
        std::find_if(layers.begin(), layers.end(), [&](const SimpleItem& layer) { return layer.resourceName == name; });
    return found == layers.end() ? nullptr : &*found;
}

}  // namespace

// For example "contacts|dial|title|color|button" gives five pieces, and "contacts" alone gives
// none.
void CColorAndPictureManagerPage::splitControlName(const std::wstring& text, std::vector<std::wstring>& pieces) {
    if (text.empty())
        return;
    pieces.clear();
    std::wstring rest = text;
    // An empty piece ends the splitting and stays in the remainder: "a||b" gives "a" and "|b".
    for (std::size_t bar = rest.find(L'|'); bar != std::wstring::npos && bar > 0; bar = rest.find(L'|')) {
        pieces.push_back(rest.substr(0, bar));
        rest.erase(0, bar + 1);
    }
    // What follows the last bar is a piece too, even an empty one. It is added only when a bar was
    // found, which is why a name without bars yields nothing.
    if (!pieces.empty())
        pieces.push_back(rest);
}

// Previews, set pages and tabs share one order, so a preview's index also finds its set page. Null
// is a normal answer here, and the callers check for it.
CColorAndPictureSetPage* CColorAndPictureManagerPage::setPageAt(int index) const {
    if (_setPageTab == nullptr || index < 0 || static_cast<std::size_t>(index) >= _setPages.size())
        return nullptr;
    return _setPages[index];
}

CCDrawPictureCell* CColorAndPictureManagerPage::previewCellAt(int index) const {
    return dynamic_cast<CCDrawPictureCell*>(listItemAt(index));
}

// Two shapes of name arrive here: module|preview|kind|type for a page's own control and
// module|preview|entry|kind|type for an entry's control. The module piece is not looked at again,
// as onSenderNotify has already matched the start of the name.
void CColorAndPictureManagerPage::onColorListEvent(const std::vector<std::wstring>& pieces, TNotifyUI& msg) {
    if (pieces.size() < kPageControlPieces)
        return;
    const std::wstring& previewName = pieces[1];
    const int index = previewIndexOf(previewName);
    if (index < 0)
        return;
    // Fewer than four pieces were turned away above, so a name that is not a page control has at
    // least five and pieces[4] exists.
    const bool pageControl = pieces.size() == kPageControlPieces;
    const std::wstring entry = pageControl ? std::wstring() : pieces[2];
    const std::wstring& kind = pageControl ? pieces[2] : pieces[3];
    const std::wstring& controlType = pageControl ? pieces[3] : pieces[4];
    const std::wstring type = msg.sType.str();
    if (type == DUI_MSGTYPE_CLICK) {
        if (controlType == L"option") {
            // The option carries the tab it switches as a pointer in its tag. The cast cannot
            // check the type, so nothing but a CTabLayoutUI may be stored there; a zero tag is
            // ignored. Colours are tab 0, every other kind is tab 1.
            if (auto* tab = reinterpret_cast<CTabLayoutUI*>(msg.pSender->GetTag()))
                tab->SelectItem(kind == L"color" ? 0 : 1);
        } else if (controlType == L"button") {
            // Without an entry only the "preview" button does something. With one, "color" opens
            // the colour choice and any other kind replaces the picture.
            if (entry.empty()) {
                if (kind == L"preview")
                    showPreview(previewName, index);
            } else if (kind == L"color") {
                onColorButton(msg.pSender, previewName, entry, index);
            } else {
                std::wstring chosen;
                replacePicture(msg.pSender, previewName, entry, index, chosen);
            }
        }
    } else if (type == DUI_MSGTYPE_TEXTCHANGED) {
        onColorText(msg.pSender, previewName, entry, index);
    }
}

// The picked colour is not handed on: applyEntryColor reads it again from the simple mode, so the
// set page has to have stored it by the time pickEntryColor returns.
void CColorAndPictureManagerPage::onColorButton(CControlUI* sender, const std::wstring& previewName,
                                                const std::wstring& entryName, int previewIndex) {
    CColorAndPictureSetPage* setPage = setPageAt(previewIndex);
    if (setPage == nullptr)
        return;
    setPage->pickEntryColor(sender, entryName, previewIndex);
    onColorChanged(previewName, entryName, previewIndex);
    applyEntryColor(previewName, entryName, previewIndex);
}

void CColorAndPictureManagerPage::onColorText(CControlUI* sender, const std::wstring& previewName,
                                              const std::wstring& entryName, int previewIndex) {
    CColorAndPictureSetPage* setPage = setPageAt(previewIndex);
    // An empty answer from the set page means there is no colour to show, and the previews keep
    // what they have.
    if (setPage == nullptr || setPage->entryColorText(sender, entryName, previewIndex).empty())
        return;
    onColorChanged(previewName, entryName, previewIndex);
    applyEntryColor(previewName, entryName, previewIndex);
}

void CColorAndPictureManagerPage::applyEntryColor(const std::wstring& previewName, const std::wstring& entryName,
                                                  int previewIndex) {
    const auto data = _previewData.find(previewName);
    if (data == _previewData.end())
        return;
    const std::string entry = narrow(entryName);
    std::vector<SimpleItem>& layers = data->second.items;
    // A name can belong to several layers; the first one not hidden from lookup is the one that
    // follows the edit.
    const auto layer = std::find_if(layers.begin(), layers.end(), [&](const SimpleItem& item) {
        return item.resourceName == entry && !item.hiddenFromLookup;
    });
    if (layer != layers.end()) {
        // Without a stored value the layer's colour stays as it was, and that same colour is then
        // repainted.
        simpleModeColor(layer->colour, _moduleKey, narrow(previewName), entry);
        if (CCDrawPictureCell* cell = previewCellAt(previewIndex)) {
            // The drawn cell is reached through its own picture, so changing the layer in the
            // preview data alone would not show.
            applyColorToPoints(cell, {entry}, layer->colour, false);
            cell->invalidatePicture();
        }
    }
    // The links are followed even when this preview has no such layer itself, as another preview
    // may still show the entry.
    propagateLinkedColor(data->second, previewName, entryName);
}

// Each link names another preview and the entries it shares. If the links of A hold B with
// "title", editing "title" in A recolours it in B. The links of B are not followed in turn, so two
// previews linked to each other cannot go round in circles.
void CColorAndPictureManagerPage::propagateLinkedColor(const DrawPictureInfo& data, const std::wstring& previewName,
                                                       const std::wstring& entryName) {
    const std::string entry = narrow(entryName);
    for (const auto& [other, names] : data.links) {
        for (const std::string& name : names) {
            if (name != entry)
                continue;
            const auto otherData = _previewData.find(wide(other));
            if (otherData == _previewData.end())
                continue;
            SimpleItem* layer = firstLayerNamed(otherData->second.items, entry);
            if (layer == nullptr)
                continue;
            tint(*layer);
            // Stored once, under the preview where it was edited.
            simpleModeColor(layer->colour, _moduleKey, narrow(previewName), entry);
            // This writes the colour to the linked preview's data once more and, with it, to the
            // drawn cell.
            applyColor(other, {entry}, layer->colour, false);
        }
    }
}

void CColorAndPictureManagerPage::applyColor(const std::string& previewName, const std::vector<std::string>& layerNames,
                                             zth::gdiplus::ARGB colour, bool second) {
    // The data comes first and is recoloured even while there is no grid; only the cell's repaint
    // depends on one.
    updatePointColors(wide(previewName), layerNames, colour, second);
    if (_previewGrid == nullptr)
        return;
    const int index = previewIndexOf(wide(previewName));
    if (CCDrawPictureCell* cell = previewCellAt(index)) {
        applyColorToPoints(cell, layerNames, colour, second);
        cell->invalidatePicture();
    }
}

void CColorAndPictureManagerPage::updatePointColors(const std::wstring& previewName,
                                                    const std::vector<std::string>& layerNames,
                                                    zth::gdiplus::ARGB colour, bool second) {
    const auto data = _previewData.find(previewName);
    if (data == _previewData.end())
        return;
    // Names without a layer in this preview are passed over, and of several layers with one name
    // only the first is recoloured.
    for (const std::string& name : layerNames)
        if (SimpleItem* layer = firstLayerNamed(data->second.items, name))
            setLayerColour(*layer, colour, second);
}

void CColorAndPictureManagerPage::applyColorToPoints(CCDrawPictureCell* cell, const std::vector<std::string>& layerNames,
                                                     zth::gdiplus::ARGB colour, bool second) {
    CDrawPictrue* picture = cell != nullptr ? cell->picture() : nullptr;
    if (picture == nullptr)
        return;
    for (const std::string& name : layerNames)
        if (SimpleItem* layer = picture->findItemByName(name))
            setLayerColour(*layer, colour, second);
    // The flag is cleared even if no name matched. The repaint itself is left to the caller, which
    // calls invalidatePicture afterwards.
    picture->drawnFlag() = false;
}

// For a row named "color|contacts|dial|title|color list name" the key passed on is
// "contacts|dial|title|color list name". A row with another first piece only changes its
// background.
void CColorAndPictureManagerPage::onColorRowEnter(TNotifyUI& msg) {
    msg.pSender->SetBkColor(kHoveredRowColor);
    const std::wstring name = msg.pSender->GetName().str();
    const std::size_t bar = name.find(L'|');
    if (bar != std::wstring::npos && name.substr(0, bar) == L"color")
        hoverColorEntry(name.substr(bar + 1), msg, false);
}

// On leave the caller passes an empty key and the entry comes from _hoveredEntry instead, so the
// highlight that is removed is the one that was recorded.
void CColorAndPictureManagerPage::hoverColorEntry(std::wstring key, TNotifyUI& msg, bool leave) {
    if (leave) {
        // The background is restored before the test for a highlight, because a row that never
        // highlighted an entry was darkened too.
        if (msg.pSender != nullptr)
            msg.pSender->SetBkColor(kRowColor);
        if (_hoveredEntry.empty())
            return;
        key = _hoveredEntry;
    }
    // module|preview|entry; a row's key goes on with its role, which is not part of the entry.
    std::vector<std::wstring> pieces;
    // The key kept in _hoveredEntry has no role and splits into exactly three pieces, so enter and
    // leave go the same way from here.
    splitControlName(key, pieces);
    if (pieces.size() < 3)
        return;
    const auto data = _previewData.find(pieces[1]);
    if (data == _previewData.end())
        return;
    const std::string entry = narrow(pieces[2]);
    const auto appearances = data->second.appearances.find(entry);
    if (appearances == data->second.appearances.end())
        return;
    const std::vector<SimpleColorEntry> shown = appearances->second;
    paintEntryHover(shown, entry, pieces[0] + L"|" + pieces[1] + L"|" + pieces[2], pieces[0], leave);
}

void CColorAndPictureManagerPage::paintEntryHover(const std::vector<SimpleColorEntry>& appearances,
                                                  const std::string& entryName, const std::wstring& key,
                                                  const std::wstring& module, bool leave) {
    if (appearances.empty())
        return;
    const std::string& firstPreview = appearances.front().previewName;
    // The colour to return to is found in steps: 0, then the colour of the entry's layer in the
    // first preview, then the simple mode's value if there is one. That single colour is used for
    // all the appearances.
    zth::gdiplus::ARGB stored = 0;
    const auto first = _previewData.find(wide(firstPreview));
    if (first != _previewData.end())
        if (const SimpleItem* layer = firstLayerNamed(first->second.items, entryName))
            stored = layer->colour;
    simpleModeColor(stored, narrow(module), firstPreview, entryName);
    if (leave)
        _hoveredEntry.clear();
    else
        _hoveredEntry = key;
    // The highlight lives in the second colour: the stored colour is never touched.
    for (const SimpleColorEntry& shown : appearances)
        applyColor(shown.previewName, shown.resourceNames, leave ? stored : kEntryHighlight, true);
}
