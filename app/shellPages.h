// The pages that the shell's layouts name by tag, handed to the control factory at start-up.
#pragma once

// Installs the shell's page table into every control factory (CDialogBuilderCallbackEx). The
// program's start calls it before the main window builds its layout; so do the tests of pages.
void InstallShellPages();
