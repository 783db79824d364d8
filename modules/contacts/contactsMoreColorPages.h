// The colour selection pages of the contacts More screen, one class over a table: unlike the other
// contacts colour pages they serve their own swatches, painting them from {"contacts","text"} and
// answering their clicks with the colour dialog.
#pragma once

#include "editkit/modulePage/colorSelectPage.h"

enum class ContactsMoreColorPageId { itemA, itemB, itemC, itemD };

const ColorSelectPageSheet& ContactsMoreColorPageSheetOf(ContactsMoreColorPageId id);

template <ContactsMoreColorPageId Id>
class ContactsMoreColorPage final : public CColorSelectPage {
public:
    explicit ContactsMoreColorPage(CPaintManagerUI* manager)
        : CColorSelectPage(manager, ContactsMoreColorPageSheetOf(Id)) {}
};

using CResEditContactsMoreSelectAColor = ContactsMoreColorPage<ContactsMoreColorPageId::itemA>;
using CResEditContactsMoreSelectBColor = ContactsMoreColorPage<ContactsMoreColorPageId::itemB>;
using CResEditContactsMoreSelectCColor = ContactsMoreColorPage<ContactsMoreColorPageId::itemC>;
using CResEditContactsMoreSelectDColor = ContactsMoreColorPage<ContactsMoreColorPageId::itemD>;
