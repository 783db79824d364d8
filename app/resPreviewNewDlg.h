// The new-theme dialog: asks for the English and Chinese names, the skin version and the size of a
// new theme, checks them, makes the theme's folder and opens it as the current theme.
#pragma once

#include <string>

#include "ui/duiNames.h"
#include "ui/zBaseDialog.h"

// A frameless dialog with shadow that never maximises. The caller owns the object: it outlives
// its window and is destroyed after the modal run. Nothing is written before the input passed
// every check.
class CResPreviewNewDlg : public ZBaseDialog {
public:
    CResPreviewNewDlg();
    ~CResPreviewNewDlg() override;

    // Creates the window once, centres it, brings it to the front of the windows that are not
    // topmost, gives it its shadow, gives the English name's edit the keyboard and runs it
    // modally. Returns 1 after a theme was created, 2 for the close button, or the code of
    // whatever else closed it.
    UINT showModalCentered(HWND owner, LPCTSTR title);

    void Notify(TNotifyUI& msg) override;

    // The UTF-8 text between its first and last byte that is not a blank (IsBlankChar).
    static std::string trimName(const std::string& text);

protected:
    LPCTSTR GetWindowClassName() const override;
    // The tree of buildLayout.
    CControlUI* createContent() override;
    // 716 x 472, also the minimum; the resize borders and the font of the texts.
    void setupWindowSize() override;
    // Labels the tree once it is attached.
    void InitWindow() override;

private:
    // Title bar, the two name rows, the version and size rows, the size description and the OK
    // button. The hints and the size description get their texts here, the rest in
    // applyLanguageTexts.
    CControlUI* buildLayout();
    void applyLanguageTexts();
    // True when the click was the dialog's to handle.
    bool onClick(CControlUI* sender);
    // Shows the size choice: the chosen option selected and coloured, and its description.
    void selectSize(bool big);
    // Checks the input step by step; the first fault is warned about and gives false.
    bool validateNames();
    // False, with a warning, when a theme folder of that name exists already.
    bool checkNameFree(const std::string& name);
    // Makes the theme from the checked input and opens it; false, with a warning, when the model
    // could not make it. The theme open before stays open then.
    bool createTheme();

    CEditUI* _englishEdit = nullptr;
    CEditUI* _chineseEdit = nullptr;
    COptionUI* _vexo50Option = nullptr;
    COptionUI* _vexo80Option = nullptr;
    COptionUI* _vexo91Option = nullptr;
    // Which version and size were chosen at the last check.
    bool _vexo50Selected = false;
    bool _vexo80Selected = false;
    bool _vexo91Selected = false;
    CTextUI* _sizeText = nullptr;
    COptionUI* _bigOption = nullptr;
    COptionUI* _smallOption = nullptr;
    bool _bigSelected = true;
    bool _smallSelected = false;
    CLabelUI* _titleLabel = nullptr;
    CLabelUI* _englishLabel = nullptr;
    CLabelUI* _chineseLabel = nullptr;
    CLabelUI* _versionLabel = nullptr;
    CLabelUI* _choiceLabel = nullptr;
    CButtonUI* _okButton = nullptr;
    // The English edit's text as read at the last check.
    std::wstring _englishName;
};
