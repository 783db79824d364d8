// The fixture of the transform animation page tests: the pendant page fixture with the four pages
// made, added and looked up by their sheets.
#pragma once

#include <string>
#include <vector>

#include "lockscreen/pendants/pendantTransformPage.h"
#include "lockscreen/pendants/resEditChangeUnlockPendantAlpha.h"
#include "lockscreen/pendants/resEditChangeUnlockPendantRotate.h"
#include "lockscreen/pendants/resEditChangeUnlockPendantScale.h"
#include "lockscreen/pendants/resEditChangeUnlockPendantTranslate.h"
#include "pendantPageFixture.h"

namespace zth::test {

enum class TransformKind { Fade, Rotate, Scale, Translate };

inline const char* kindName(TransformKind kind) {
    const char* names[] = {"fade", "rotate", "scale", "translate"};
    return names[static_cast<int>(kind)];
}

class TransformPageTest : public PendantPageTest {
protected:
    static CPendantTransformPage* newPage(TransformKind kind, CPaintManagerUI* manager, int index, bool fromItem) {
        switch (kind) {
        case TransformKind::Fade: return new CResEditChangeUnlockPendantAlpha(manager, index, fromItem);
        case TransformKind::Rotate: return new CResEditChangeUnlockPendantRotate(manager, index, fromItem);
        case TransformKind::Scale: return new CResEditChangeUnlockPendantScale(manager, index, fromItem);
        default: return new CResEditChangeUnlockPendantTranslate(manager, index, fromItem);
        }
    }

    // A page as the edit page makes it: a stored animation's map, or a preview item it comes
    // from, or neither for a new animation; then added to the row and set up by its own
    // notification.
    CPendantTransformPage* addPage(TransformKind kind, int index = 1, const StringMap* stored = nullptr,
                                   CDrawPendant* fromItem = nullptr) {
        CPendantTransformPage* page = newPage(kind, &pm(), index, fromItem != nullptr);
        if (stored != nullptr)
            page->setAnimationAttributes(*stored);
        page->setEditInfo(&info);
        page->setPreviewItem(fromItem);
        addToHost(page);
        return page;
    }

    // The page's control by its name's suffix, renamed or not.
    static CControlUI* control(CPendantTransformPage* page, const std::wstring& suffix) {
        const std::wstring name = std::wstring(L"ResEditUnlockChange") + page->sheet().stem + suffix;
        if (CControlUI* found = page->findControl(name))
            return found;
        return page->findControl(name + L"_" + std::to_wstring(page->pageIndex()));
    }
    static std::wstring textOf(CPendantTransformPage* page, const std::wstring& suffix) {
        CControlUI* found = control(page, suffix);
        return found != nullptr ? found->GetText().str() : L"<missing>";
    }
};

}  // namespace zth::test
