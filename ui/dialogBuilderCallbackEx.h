// The program's control factory: while a layout is built it makes the program's own controls for
// the layout's custom tags, the pages from the page table that the shell installs at start-up, the
// floating box kept inside its parent and the animated GIF button. Every page and window that
// builds a layout file builds it through one.
#pragma once

#include <span>

#include "platform/duilib/dialogBuilder.h"
#include "ui/duiNames.h"

// How a layout's tag has to match a page table entry: as written, or ignoring case.
enum class TagMatch { exact, withoutCase };

// A page that layouts name by its tag. `create` makes it with `new`, handing it the owner paint
// manager; the page then belongs to the tree being built.
struct PageCreator {
    const wchar_t* tag;
    TagMatch match;
    CControlUI* (*create)(CPaintManagerUI* owner);
};

// The creator of a page class whose constructor takes the owner paint manager.
template <class Page>
CControlUI* CreatePageOf(CPaintManagerUI* owner) {
    return new Page(owner);
}

// Makes `table` the page table of every factory. The pages live in the layers above the kit,
// which the kit never includes: the shell installs the table at start-up, tests install their
// own. The table is not copied and must stay alive while layouts are built; an empty one makes
// no pages.
void InstallPageCreators(std::span<const PageCreator> table);

class CDialogBuilderCallbackEx : public IDialogBuilderCallback {
public:
    CDialogBuilderCallbackEx() = default;

    // The paint manager handed to every page made; only the first call stores one.
    void setOwner(CPaintManagerUI* owner);
    CPaintManagerUI* owner() const { return _owner; }

    // A page, the kept-inside box or the GIF button for the tag, in that order of trial;
    // null for a tag this program does not know.
    CControlUI* CreateControl(LPCTSTR pstrClass) override;

private:
    CControlUI* createPage(LPCTSTR tag) const;
    // "KeptInsideLayout", with its case.
    CControlUI* createExtraControl(LPCTSTR tag) const;
    // "ButtonGif", with its case.
    CControlUI* createGifButton(LPCTSTR tag) const;

    CPaintManagerUI* _owner = nullptr;
};
