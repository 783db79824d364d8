// A contacts screen page: the example picture of one phone screen, a column of preview items (one
// per area of the screen that can be themed) and a tab of selection pages beside it, one per item.
// Choosing an item shows its example picture large and brings its selection page to the front. The
// page writes nothing to the theme: the module page paints the swatches and assigns the pictures.
#pragma once

#include <vector>

#include "model/utils/stringMap.h"
#include "modules/contacts/contactsScreenPageTables.h"
#include "ui/duiNames.h"
#include "ui/zLayoutPage.h"

class CTabLayoutUI;
class COptionUI;

class CContactsScreenPage : public ZLayoutPage {
public:
    CContactsScreenPage(CPaintManagerUI* manager, const ContactsScreenPageSpec& spec);

    // Hands the theme's picture map to item A's picture selection page (pages that have a loader).
    void LoadPictureMap(const StringMap& pictures);

    // Null before initControls or when the layout lacks them.
    CTabLayoutUI* itemTab() const { return _itemTab; }
    CTabLayoutUI* selectionTab() const { return _selectionTab; }
    CControlUI* picturePage() const { return _picturePage; }

protected:
    // Finds the controls and makes the selection pages, which get this same "windowinit".
    void initControls() override;
    // "click" from a control goes to OnItemClick; "Notify_ReloadDataMsg" without a sender runs the
    // reload.
    void onNotify(TNotifyUI& msg) override;
    virtual void OnItemClick(TNotifyUI& msg);
    // The reload steps in the page's order.
    virtual void onReloadData();

    // Item A chosen, its colour page in front and its picture in the preview.
    void SelectFirstItem();
    // Item `index` chosen: item tab, selection tab, preview; its colour button marked when asked.
    void chooseItem(std::size_t index, bool markColourButton);
    void ApplyItemTooltips();
    // The page's VEXO5.0 rule; every item shown without a theme.
    void ApplyVersionVisibility();

    const ContactsScreenPageSpec& spec() const { return _spec; }
    const std::vector<COptionUI*>& items() const { return _items; }
    // The selection button at `index` of the page's table, or null.
    COptionUI* selectButton(std::size_t index) const;

private:
    const ContactsScreenPageSpec& _spec;
    CTabLayoutUI* _itemTab = nullptr;
    CTabLayoutUI* _selectionTab = nullptr;
    CControlUI* _previewPicture = nullptr;
    CControlUI* _picturePage = nullptr;
    std::vector<COptionUI*> _items;
    std::vector<COptionUI*> _selectButtons;
};

// The dialing page also goes back to item A when the main window's contacts button is clicked.
class CResEditDialingContacts final : public CContactsScreenPage {
public:
    explicit CResEditDialingContacts(CPaintManagerUI* manager);

protected:
    void OnItemClick(TNotifyUI& msg) override;
};

template <ContactsScreenPageId Id>
class ContactsScreenPage final : public CContactsScreenPage {
public:
    explicit ContactsScreenPage(CPaintManagerUI* manager) : CContactsScreenPage(manager, ContactsScreenPageSpecOf(Id)) {}
};

using CResEditContactsListContacts = ContactsScreenPage<ContactsScreenPageId::list>;
using CResEditContactsAddContacts = ContactsScreenPage<ContactsScreenPageId::addContacts>;
using CResEditContactsDetailContacts = ContactsScreenPage<ContactsScreenPageId::detail>;
