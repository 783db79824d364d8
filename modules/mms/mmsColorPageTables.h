// What tells the messaging colour selection pages apart: their layout, their element-line buttons
// with the colour resource each one edits, how the list is fitted to small screens and which rows
// VEXO5.0 themes lack.
#pragma once

#include "editkit/modulePage/colorSelectPage.h"

// The conversation screen's pages A to E, the message list's page A, and pages A to C of the
// search, settings and smart-message screens.
enum class MmsColorPageId {
    dialogueA, dialogueB, dialogueC, dialogueD, dialogueE, listA,
    searchA, searchB, searchC, settingA, settingB, settingC, smartA, smartB, smartC,
};

const ColorSelectPageSheet& MmsColorPageSheetOf(MmsColorPageId id);
