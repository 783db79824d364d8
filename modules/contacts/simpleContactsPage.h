// The contacts simple page (tab 7 of the module page), the one page of VEXO9.1 themes: four
// sample screens of the dialler and the contacts app (dial, contact list, contact details, new
// contact) on the simple-page base, which colours them from the contacts simple mode and the
// theme, and the colours and pictures that one sample carries over to the others.
#pragma once

#include <string>

#include "editkit/simple/colorAndPictureManagerPage.h"

class CSimpleContactsPage : public CColorAndPictureManagerPage {
public:
    explicit CSimpleContactsPage(CPaintManagerUI* manager) : CColorAndPictureManagerPage(manager) {}

protected:
    void initPreviewItems() override;
    void initPreviewPictures() override;
    void initPictureGroups() override;
    // Carries an edited colour to the items of other samples that show it under other names.
    void onColorChanged(const std::wstring& previewName, const std::wstring& entryName, int previewIndex) override;
    // A replaced dial key switches its slot between its normal and pressed picture; the dial's
    // divider is stored for the phone app too (its code is the result).
    int onPictureChanged(int previewIndex, const std::wstring& entryName, const std::wstring& picturePath,
                         int reserved1, int reserved2) override;
    void onPreviewSelected(int, const std::wstring&) override {}

private:
    // Switches the dial key that shows `oldName` to `newName` (its other state) in the sample's
    // data and its drawn cell; a key already showing `newName` stays.
    void swapDialKeyPicture(int previewIndex, const std::string& sample, const std::string& newName,
                            const std::wstring& path, const std::string& oldName);
    // The divider picture stored for the phone app as well: its code, -1 without a theme.
    static int storeDividerForPhone(const std::string& name, const std::wstring& path);
};
