// The picture list of a simple page: a scrolling column of picture groups, each a caption over a
// grid of picture cells. Only the rows of the groups in view exist; every relayout makes them anew.
// The page that creates the list owns the groups and handles the cells' replace buttons.
#pragma once

#include <string>
#include <vector>

#include "editkit/simple/simplePageRecords.h"
#include "ui/duiNames.h"

class CPictrueArrySetPage : public CContainerUI {
public:
    // The module and its title ("mms", "MMS") go into every entry; the third text is only kept.
    // With a vertical scroll bar and a white background.
    CPictrueArrySetPage(const std::wstring& moduleName, const std::wstring& moduleTitle, const std::wstring& third);

    // Takes the groups (not owned; null or empty changes nothing) and fills each entry's module,
    // module title and tooltip. The owner calls relayout() afterwards.
    void setGroups(std::vector<SimplePictureGroup>* groups);
    // Sets the scroll bar for the groups' total height and makes the rows of the groups in view.
    void relayout();
    // The height of a group of `count` pictures in cells `cellHeight` high, in a list whose content
    // is `contentWidth` wide.
    static int groupHeight(int count, int contentWidth, int cellHeight);
    // The height of every cell: as high as the longest size text of the groups needs in the
    // manager's face (179 in the face the list was laid out in, and without groups).
    int cellHeight() const;

    // Drops the groups and their rows: for an owner whose tables were rebuilt without groups for
    // this list (setGroups keeps the earlier ones when handed none).
    void clearGroups();
    std::vector<SimplePictureGroup>* groups() const { return _groups; }
    // Rows start at the content's left edge (on) or 30 pixels right of it (off, the default).
    void setFlushLeft(bool on) { _flushLeft = on; }
    RECT contentRect() const { return _contentRect; }

    LPCTSTR GetClass() const override;
    // "CPictrueArrySetPage" gives the list, "IContainer" its item list.
    LPVOID GetInterface(LPCTSTR pstrName) override;
    void SetPos(RECT rc, bool bNeedInvalidate = true) override;
    // Gives the vertical scroll bar its thin look.
    void DoInit() override;
    // Moves the shown bars; when one moved, relays out and repaints.
    void SetScrollPos(SIZE szPos) override;

private:
    void updateContentRect();

    std::wstring _moduleName;
    std::wstring _moduleTitle;
    std::wstring _third;
    std::vector<SimplePictureGroup>* _groups = nullptr;
    RECT _contentRect{0, 0, 0, 0};
    bool _flushLeft = false;
};
