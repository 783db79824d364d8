// The list of a lock screen's text elements on its text and clock page (the date, the AM/PM mark
// and the owner information on the amazing lock screen): a row per element where the designer
// chooses its colour, font size and alignment, each written into the layout and committed at
// once, and a preview item per element on the canvas with a sample text, which follows every
// accepted write and is selected with its row.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "model/utils/stringMap.h"
#include "platform/duilib/containerUI.h"
#include "ui/duiNames.h"
#include "ui/zListViewDataSource.h"

class CChangeUnlockTextListItem;
class CDrawPreview;
class CPositionFrame;
class ZListView;
struct TimerPageSheet;

class CChangeUnlockTextList : public CContainerUI, public ZListViewDataSource, public INotifyUI {
public:
    // Creates the list view; DoInit fills it. The canvas and the panel are the host's.
    CChangeUnlockTextList(CPaintManagerUI* manager, CDrawPreview* preview, CPositionFrame* panel,
                          const TimerPageSheet& sheet);
    ~CChangeUnlockTextList() override;

    void DoInit() override;
    // Rebuilds the labels, sample texts, canvas items and rows from the layout; an element the
    // layout lacks keeps its canvas item as it is.
    void reloadData();

    // The sample text of an element on the canvas in the current language and local time.
    static std::wstring previewText(const std::string& key, const std::wstring& nameText);

    // The element's attributes; empty also without a theme.
    static StringMap readTextAttributes(const std::string& key);
    // The model's write, then the commit: 0 when both succeeded, the model's code when it
    // refused, -1 without a theme or when the layout could not be written.
    static int writeTextAttributes(const std::string& key, const StringMap& attributes);
    static int writeTextAttribute(const std::string& key, const std::string& name, const std::string& value);

    ZListView* listView() const { return _listView; }

    int numberOfSections() override { return 1; }
    int sectionHeaderHeight(int) override { return 1; }
    ZListCell* sectionHeaderView(int) override { return nullptr; }
    int numberOfRows(int) override { return static_cast<int>(_keys.size()); }
    int rowHeight(int, int) override { return 56; }
    ZListCell* cellForRow(int section, int row) override;
    int listHeaderHeight() override { return 45; }
    CControlUI* listHeaderView() override;
    // The language, and each row's label and stored attributes, as the last reload read them.
    std::string contentSignature() override { return _rowsSignature; }

    void Notify(TNotifyUI& msg) override;

private:
    // The row of a control of this list that carries it as its tag, with a row number of the
    // list; null otherwise.
    CChangeUnlockTextListItem* rowOf(CControlUI* control) const;
    bool holds(const CControlUI* control) const;
    // Puts the element's text item on the preview unless the one there is made of the same; true
    // when the preview changed.
    bool placeItem(const std::string& key, const StringMap& attributes);
    void selectRow(int row);
    void chooseColor(CChangeUnlockTextListItem& row);
    void chooseAlignment(CChangeUnlockTextListItem& row, CControlUI* button);
    void typeSize(CChangeUnlockTextListItem& row);
    void chooseSize(CChangeUnlockTextListItem& row);
    // Writes "size" into the element; the canvas item follows when the write was accepted.
    bool writeSize(const std::string& key, int size);

    ZListView* _listView;
    std::vector<std::string> _keys;
    std::string _rowsSignature;
    std::map<std::string, std::string> _labels;
    std::map<std::string, std::wstring> _previewTexts;
    CDrawPreview* _preview;
    CPositionFrame* _panel;
    CPaintManagerUI* _manager;
    const TimerPageSheet& _sheet;
};
