// The table of the unlock action targets on a click or slide action page: for each target a row
// with its check box, checked while the model holds the target, and the picture of the end
// pendant that opens it. The list reads the model and never writes it; the owning page acts on
// the clicks of its controls, which it tells apart by the list name in their names. The free
// action's twin is this list under its own sheet.
#pragma once

#include <array>
#include <map>
#include <string>
#include <vector>

#include "platform/duilib/containerUI.h"
#include "ui/duiNames.h"
#include "ui/zListViewDataSource.h"

class CDrawPreview;
class CUnlockToApplicationListItem;
class ZListView;

// An action target of the unlockers' Intent "type", in the order every action page shows them.
struct ActionTarget {
    const char* target;
    const wchar_t* labelKey;
};
inline constexpr std::array<ActionTarget, 4> kActionTargets{{
    {"default", L"kTransformation_lock_unlock_SlideToApp_endpendant_lanuch"},
    {"message", L"kTransformation_lock_unlock_SlideToApp_endpendant_mms"},
    {"camera", L"kTransformation_lock_unlock_SlideToApp_endpendant_camera"},
    {"calllog", L"kTransformation_lock_unlock_SlideToApp_endpendant_dialing"},
}};

// What sets a list of the click and slide actions apart from the free action's.
struct TargetListSheet {
    // The list names that have rows: the click page's, then the slide end page's.
    const wchar_t* clickListName;
    const wchar_t* slideListName;
    // The picture buttons are named this + list name + "_" + row.
    const wchar_t* picturePrefix;
};
extern const TargetListSheet kTargetListSheet;

class CUnlockToApplicationList : public CContainerUI, public ZListViewDataSource, public INotifyUI {
public:
    // Without a canvas the list never builds rows. The owning page sets the list's height.
    CUnlockToApplicationList(CDrawPreview* canvas, const std::wstring& name,
                             const TargetListSheet& sheet = kTargetListSheet);
    ~CUnlockToApplicationList() override;

    void DoInit() override;
    // Rebuilds the labels in the current language and every row from the model, the remembered
    // states and the target pictures.
    void reload();
    // Remembers a row's state, shown while no theme is open; a row past the rows is ignored.
    void setRowChecked(int row, bool checked);
    void clearApps() { _pictures.clear(); }
    // The picture of the target's end pendant; an empty path shows the "add" picture again.
    void setApp(const std::string& target, const std::wstring& picture) { _pictures[target] = picture; }

    const std::wstring& listName() const { return _name; }
    // The row's target; empty outside the rows.
    static std::string targetOfRow(int row);
    // The row cell whose check box or picture button this is (by name and tag); null otherwise.
    CUnlockToApplicationListItem* rowOfCheckBox(const CControlUI* control) const;
    CUnlockToApplicationListItem* rowOfPictureButton(const CControlUI* control) const;

    int numberOfSections() override { return 1; }
    int sectionHeaderHeight(int) override { return 1; }
    ZListCell* sectionHeaderView(int) override { return nullptr; }
    int numberOfRows(int) override { return static_cast<int>(_labels.size()); }
    int rowHeight(int, int) override { return 90; }
    ZListCell* cellForRow(int section, int row) override;
    int listHeaderHeight() override { return 45; }
    CControlUI* listHeaderView() override;
    // The captions change with the language only.
    std::string headerSignature() override;

    // The list itself reacts to no notification.
    void Notify(TNotifyUI&) override {}

private:
    // Whether the model holds the row's target, with the area it answered.
    bool targetPresent(const std::string& target) const;
    CUnlockToApplicationListItem* rowOf(const CControlUI* control, const std::wstring& prefix) const;

    const TargetListSheet& _sheet;
    ZListView* _listView;
    std::vector<std::wstring> _labels;
    CDrawPreview* _canvas;
    std::wstring _name;
    std::vector<bool> _rowStates;
    std::map<std::string, std::wstring> _pictures;
};
