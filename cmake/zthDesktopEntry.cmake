# The program as a desktop lists it: its icon in the program folder's icons/ (an icon theme's
# layout, icons/hicolor/NxN/apps/zthTool.png), drawn by rsvg-convert from the about window's logo
# at the sizes a desktop asks for, and its desktop entry zthTool.desktop, which starts the program
# of this program folder. The README says how to install both for the user.
set(ZTH_ICON_SIZES 16 24 32 48 64 128 256)

# The Exec value that starts `program`: the path quoted as a desktop entry's command line wants it
# (a backslash, a double quote, a backquote and a dollar sign escaped inside the quotes), then
# escaped as any of its string values ("\\" for a backslash), with "%%" for a per cent sign, which
# would otherwise start a field code.
function(zth_desktop_exec program result)
  set(quoted "${program}")
  string(REPLACE "\\" "\\\\" quoted "${quoted}")
  string(REPLACE "\"" "\\\"" quoted "${quoted}")
  string(REPLACE "`" "\\`" quoted "${quoted}")
  string(REPLACE "$" "\\$" quoted "${quoted}")
  string(REPLACE "\\" "\\\\" quoted "${quoted}")
  string(REPLACE "%" "%%" quoted "${quoted}")
  set(${result} "\"${quoted}\"" PARENT_SCOPE)
endfunction()

set(ZTH_DESKTOP_TEMPLATE ${CMAKE_CURRENT_LIST_DIR}/../programRoot/zthTool.desktop.in)

# Writes the desktop entry that starts `program` to `output`.
function(zth_write_desktop_entry program output)
  zth_desktop_exec("${program}" ZTH_DESKTOP_EXEC)
  configure_file(${ZTH_DESKTOP_TEMPLATE} "${output}" @ONLY)
endfunction()

function(zth_desktop_entry target)
  set(logo ${CMAKE_SOURCE_DIR}/skin/ZRThemeDesign/aboutLogo.svg)
  set(outputs)
  foreach(size IN LISTS ZTH_ICON_SIZES)
    set(folder ${ZTH_PROGRAM_DIR}/icons/hicolor/${size}x${size}/apps)
    add_custom_command(OUTPUT ${folder}/zthTool.png
      COMMAND ${CMAKE_COMMAND} -E make_directory ${folder}
      COMMAND ${RSVG_CONVERT} --format=png --width=${size} --height=${size} --output=${folder}/zthTool.png ${logo}
      DEPENDS ${logo} VERBATIM)
    list(APPEND outputs ${folder}/zthTool.png)
  endforeach()
  add_custom_target(${target} ALL DEPENDS ${outputs})
  zth_write_desktop_entry(${ZTH_PROGRAM_DIR}/zthTool ${ZTH_PROGRAM_DIR}/zthTool.desktop)
endfunction()
