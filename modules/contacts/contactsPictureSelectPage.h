// A contacts picture selection page: the theme pictures of one phone screen in a picture grid,
// each replaceable by a file of the designer's own. The page hands the grid its entries, and when
// the grid reports a replace it checks the chosen file, writes it into the theme and reports the
// result on the grid. Pages neither add nor delete pictures.
#pragma once

#include <string>
#include <vector>

#include "editkit/pictureItemInfo.h"
#include "model/utils/stringMap.h"
#include "modules/contacts/contactsPictureLists.h"
#include "ui/duiNames.h"
#include "ui/zLayoutPage.h"

class ZResPicturePage;

class CContactsPictureSelectPage : public ZLayoutPage {
public:
    CContactsPictureSelectPage(CPaintManagerUI* manager, const ContactsPicturePageSpec& spec);

    // What WritePicture answers when no theme is open.
    static constexpr int kNoThemeOpen = 1;

    // Writes the chosen file for the entry into the theme: 0 written, 1 no theme open, otherwise
    // the model's code. Nothing is committed: the picture node copies the file at once.
    virtual int WritePicture(const PictureItemInfo& entry, const std::string& sourcePath);

    // Null before initControls.
    ZResPicturePage* grid() const { return _grid; }
    // The page's own copy of what it handed the grid; it catches up with a replace at the next
    // load or tooltip refresh.
    const std::vector<PictureItemInfo>& entries() const { return _entries; }

protected:
    // Finds the grid's container, makes the grid with the page's placeholders.
    void initControls() override;
    // "Notify_ReloadDataMsg" without a sender runs the page's reload; the grid's
    // "Replace_Picture_Notify" to this page writes the chosen file.
    void onNotify(TNotifyUI& msg) override;
    // The page's reload steps.
    virtual void onReloadData();
    // After a replace was handled (or found no entry).
    virtual void afterReplace() {}

    // The entries from the children (file name to picture path) of the page's node, in the
    // list's order, skipping what the theme lacks; nothing changes for an empty map.
    void LoadPictures(const StringMap& children);
    // An entry for the list entry, shown from the picture file; when that does not exist, from the
    // default picture of the node, marked missing.
    PictureItemInfo makeEntry(const ContactsPictureList& list, const ContactsPictureEntry& picture,
                              const std::string& value, int index) const;
    // The entries to the grid and the grid reloaded; nothing when there are none.
    void showEntries();
    // The entries become the grid's, each with its tooltip from the language table.
    void refreshTooltips();

    const ContactsPicturePageSpec& spec() const { return _spec; }
    std::vector<PictureItemInfo>& entryList() { return _entries; }

private:
    void buildPlaceholderItems();
    // The format lines reset from the language table (the module-global page's size lines too).
    void resetPictureLabels();
    // LoadPictures with the open theme's children of the page's node.
    void reloadPictures();
    void replacePicture(LPARAM index);
    const ContactsPictureEntry* entryNamed(const std::string& name) const;

    const ContactsPicturePageSpec& _spec;
    CControlUI* _layout = nullptr;
    ZResPicturePage* _grid = nullptr;
    std::vector<PictureItemInfo> _entries;
};

// The pages whose pictures all lie in one node, as their screen pages create them.
template <ContactsPicturePageId Id>
class ContactsPicturePage final : public CContactsPictureSelectPage {
public:
    explicit ContactsPicturePage(CPaintManagerUI* manager)
        : CContactsPictureSelectPage(manager, ContactsPicturePageSpecOf(Id)) {}
    using CContactsPictureSelectPage::LoadPictures;
};

using CCResEditContactsAddContactsSelectAPicture = ContactsPicturePage<ContactsPicturePageId::addContacts>;
using CResEditContactsDetailSelectAPicture = ContactsPicturePage<ContactsPicturePageId::detail>;
using CResEditContactsListSelectAPicturer = ContactsPicturePage<ContactsPicturePageId::list>;
using CResEditContactsDialingSelectAPicturer = ContactsPicturePage<ContactsPicturePageId::dialing>;
