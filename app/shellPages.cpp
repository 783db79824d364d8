// The shell's page table: each tag of the layouts with its comparison and its page class. Tags of
// pages not written yet are missing; a layout that names one gets no control for it.
#include "app/shellPages.h"

#include "app/resPreviewEmptyThemePage.h"
#include "app/resPreviewPage.h"
#include "ui/dialogBuilderCallbackEx.h"

namespace {

constexpr PageCreator kShellPages[] = {
    {L"resPreviewPage", TagMatch::exact, &CreatePageOf<CResPreviewPage>},
    {L"res_preview_emptytheme_page", TagMatch::withoutCase, &CreatePageOf<CResPreviewEmptyThemePage>},
};

}  // namespace

void InstallShellPages() { InstallPageCreators(kShellPages); }
