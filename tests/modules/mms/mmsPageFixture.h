// What the messaging page tests share: the module page fixture on the messaging module page.
#pragma once

#include "modules/mms/mmsModulePageTable.h"
#include "modules/mms/resEditMmsPage.h"
#include "modules/mms/simpleMmsPage.h"
#include "support/modulePageFixture.h"

namespace zth::test {

class MmsPageTest : public ModulePageTest<CResEditMmsPage, CSimpleMmsPage, MmsModulePageSheet> {};

}  // namespace zth::test
