// The contacts picture selection pages whose pictures all lie in one node, one class per page, as
// their screen pages create them.
#pragma once

#include "editkit/modulePage/pictureSelectPage.h"
#include "modules/contacts/contactsPictureLists.h"

template <ContactsPicturePageId Id>
class ContactsPicturePage final : public CPictureSelectPage {
public:
    explicit ContactsPicturePage(CPaintManagerUI* manager)
        : CPictureSelectPage(manager, ContactsPicturePageSheetOf(Id)) {}
    using CPictureSelectPage::LoadPictures;
};

using CCResEditContactsAddContactsSelectAPicture = ContactsPicturePage<ContactsPicturePageId::addContacts>;
using CResEditContactsDetailSelectAPicture = ContactsPicturePage<ContactsPicturePageId::detail>;
using CResEditContactsListSelectAPicturer = ContactsPicturePage<ContactsPicturePageId::list>;
using CResEditContactsDialingSelectAPicturer = ContactsPicturePage<ContactsPicturePageId::dialing>;
