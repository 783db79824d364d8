// What a sectioned list view asks of the page that fills it: counts, heights and freshly made
// row controls. Sections and rows count from 0.
#pragma once

#include <string>

#include "ui/duiNames.h"

class ZListCell;

// The controls that the view gets from `sectionHeaderView`, `cellForRow` and `listHeaderView` are
// made anew for each call and belong to the view from then on. Heights must be answered without
// making controls: the view adds up every height on each rebuild.
class ZListViewDataSource {
public:
    virtual int numberOfSections() = 0;
    virtual int sectionHeaderHeight(int section) = 0;
    // Null: the section shows no header.
    virtual ZListCell* sectionHeaderView(int section) = 0;
    virtual int numberOfRows(int section) = 0;
    virtual int rowHeight(int section, int row) = 0;
    // Null: the row takes no room, the rows below move up into its place.
    virtual ZListCell* cellForRow(int section, int row) = 0;
    virtual int listHeaderHeight() = 0;
    // Null: the list has no header.
    virtual CControlUI* listHeaderView() = 0;
    // What the header and the rows are made of, in text: a reload that finds the same (not empty)
    // keeps the controls it built and repaints nothing. Empty: they are built anew on each reload.
    virtual std::string contentSignature() { return {}; }
    // What the list header alone is made of, in text: a reload that builds the rows anew keeps the
    // header it built from the same (not empty). Empty: the header is built anew with the rows.
    virtual std::string headerSignature() { return {}; }

protected:
    // A source is never destroyed through this interface.
    ~ZListViewDataSource() = default;
};
