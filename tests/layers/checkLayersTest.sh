#!/usr/bin/env bash
# The layer check refuses every include that runs against the layer order, and accepts the
# includes that follow it: each case builds a one-file tree in a temporary folder and runs the check.
set -uo pipefail
checker=$1
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
failures=0

run_case() {  # expected (pass|fail), file, included header
  local expected=$1 file=$2 header=$3 tree="$scratch/tree"
  rm -rf "$tree"
  mkdir -p "$tree/$(dirname "$file")"
  printf '#include <string>\n#include "%s"\n' "$header" > "$tree/$file"
  local got=pass
  "$checker" "$tree" > "$scratch/out" 2>&1 || got=fail
  if [[ $got != "$expected" ]]; then
    echo "FAILED: $file including $header: expected $expected, got $got"
    cat "$scratch/out"
    failures=$((failures + 1))
  fi
}

run_code_case() {  # expected (pass|fail), file, line of code
  local expected=$1 file=$2 code=$3 tree="$scratch/tree"
  rm -rf "$tree"
  mkdir -p "$tree/$(dirname "$file")"
  printf '%s\n' "$code" > "$tree/$file"
  local got=pass
  "$checker" "$tree" > "$scratch/out" 2>&1 || got=fail
  if [[ $got != "$expected" ]]; then
    echo "FAILED: $file with $code: expected $expected, got $got"
    cat "$scratch/out"
    failures=$((failures + 1))
  fi
}

# Every direction the order forbids.
run_case fail platform/sys/a.cpp platform/gdiplus/image.h
run_case fail platform/gdiplus/a.cpp platform/win/window.h
run_case fail platform/win/a.cpp platform/duilib/controlUI.h
run_case fail platform/duilib/a.cpp ui/zBaseDialog.h
run_case fail platform/duilib/a.cpp model/nodes/resNode.h
run_case fail model/nodes/a.cpp platform/win/window.h
run_case fail model/nodes/a.cpp platform/duilib/controlUI.h
run_case fail model/utils/a.cpp platform/gdiplus/image.h
run_case fail model/theme/a.h ui/languageTables.h
run_case fail ui/a.cpp editkit/pictures/zResPicturePage.h
run_case fail ui/a.cpp app/mainWnd.h
run_case fail editkit/a.cpp export/resExportDlg.h
run_case fail editkit/a.cpp modules/mms/resEditMmsPage.h
run_case fail editkit/a.cpp lockscreen/host/resEditUnlockPage.h
run_case fail export/a.cpp modules/contacts/resEditContactsPage.h
run_case fail modules/contacts/a.cpp modules/mms/resEditMmsPage.h
run_case fail modules/mms/a.cpp lockscreen/host/resEditUnlockPage.h
run_case fail modules/global_icons/a.cpp export/resExportDlg.h
run_case fail modules/launcher_wallpaper_systemui/a.cpp app/resEditPage.h
run_case fail lockscreen/amazing/a.cpp modules/contacts/resEditContactsPage.h
run_case fail lockscreen/a.cpp app/resEditPage.h
run_case fail tests/model/a.cpp ui/languageTables.h
run_case fail tests/ui/a.cpp app/resPreviewNewDlg.h
run_case fail editkit/canvas/a.cpp lockscreen/host/resEditUnlockPage.h
run_case fail lockscreen/pendants/a.cpp modules/mms/resEditMmsPage.h
run_case fail tests/editkit/simple/a.cpp modules/mms/resEditMmsPage.h
# The rooms of the lock-screen layer against their order, and the generator against pages.
run_case fail lockscreen/shared/a.cpp lockscreen/host/resEditUnlockPage.h
run_case fail lockscreen/pendants/a.cpp lockscreen/shared/lockPositionPanel.h
run_case fail lockscreen/actions/a.cpp lockscreen/reminders/resEditChangeUnlockMsg.h
run_case fail lockscreen/amazing/a.cpp lockscreen/host/resEditChangeUnlock.h
run_case fail templates/generator/a.cpp lockscreen/host/resEditUnlockPage.h
run_case fail templates/generator/a.cpp ui/zLayoutPage.h
run_case fail modules/mms/simpleMmsTables.h ui/zLayoutPage.h
# What the order allows.
run_case pass lockscreen/host/a.cpp lockscreen/amazing/b.h
run_case pass lockscreen/reminders/a.cpp lockscreen/actions/endPendantItems.h
run_case pass lockscreen/shared/a.cpp lockscreen/pendants/amazingLayoutAccess.h
run_case pass tests/lockscreen/pendants/a.cpp lockscreen/host/resEditUnlockPage.h
run_case pass templates/generator/a.cpp modules/mms/simpleMmsTables.h
run_case pass templates/generator/a.cpp model/utils/fileUtils.h
run_case pass model/nodes/a.cpp platform/gdiplus/imageEncoders.h
run_case pass model/theme/a.cpp model/utils/fileUtils.h
run_case pass ui/a.cpp platform/duilib/controlUI.h
run_case pass editkit/a.cpp ui/zBaseDialog.h
run_case pass modules/mms/a.cpp editkit/pictures/zResPicturePage.h
run_case pass lockscreen/amazing/a.cpp lockscreen/b.h
run_case pass lockscreen/amazing/a.cpp lockscreen/pendants/b.h
run_case pass editkit/canvas/a.cpp editkit/pictures/pictureItemInfo.h
run_case pass editkit/pictures/a.cpp editkit/modulePage/resEditModulePage.h
run_case pass tests/editkit/canvas/a.cpp editkit/simple/simplePageFixture.h
run_case pass app/a.cpp modules/contacts/resEditContactsPage.h
run_case pass tests/ui/a.cpp support/tempDir.h
run_case pass ui/a.cpp gtest/gtest.h

# The lock-screen layout reached around its accessor, and the calls that stay allowed.
run_code_case fail lockscreen/amazing/a.cpp 'int n = g_currentTheme->amazing()->pendantCount();'
run_code_case fail app/a.cpp 'ThemeResource* theme = g_currentTheme; theme->amazing()->getUnlockMode();'
run_code_case fail editkit/canvas/a.cpp 'StringMap m = g_currentTheme -> amazing ()->chargeImageAt(0);'
run_code_case fail bench/a.cpp 'g_currentTheme->commit({"unlock", "amazing"});'
run_code_case fail tests/lockscreen/host/aTest.cpp 'EXPECT_EQ(g_currentTheme->amazing()->getUnlockMode(), 1);'
run_code_case pass lockscreen/pendants/amazingLayoutAccessWallpaper.cpp 'AmazingUnlockNode* node = g_currentTheme->amazing();'
run_code_case pass model/theme/a.cpp 'return theme.amazing()->pendantCount();'
run_code_case pass tests/model/theme/aTest.cpp 'EXPECT_EQ(g_currentTheme->amazing()->pendantCount(), 0);'
run_code_case pass tests/lockscreen/actions/aTest.cpp 'EXPECT_EQ(stored()->amazing()->getUnlockMode(), 2);'
run_code_case pass lockscreen/host/a.cpp 'AmazingLayoutAccess().commit(); CResEditChangeUnlock* page = host->amazingPage();'

[[ $failures -eq 0 ]] && echo "layer check: every case as expected"
exit $((failures > 0))
