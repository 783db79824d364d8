# The font configurations that the tests, the window runs and the benchmarks run with (through
# FONTCONFIG_FILE), written to the build folder's fonts/: each shows the program only the families
# it lists and hides every other font of the machine, so that a verdict does not hang on the fonts
# a machine happens to have. Their font caches stay in fonts/cache/.
#   ZTH_FONTS_PROJECT: the fonts scripts/install-deps.sh installs for the program (DejaVu and
#   WenQuanYi Micro Hei), what every test run uses.
#   ZTH_FONTS_NOTO: Noto Sans and Noto Sans CJK, fontconfig's first choice wherever they are
#   installed (as on most desktops with Chinese), with DejaVu for the symbols Noto Sans lacks; the
#   layout sweeps run under it too when ZTH_NOTO_SWEEPS is on.
set(ZTH_FONTS_DIR ${CMAKE_BINARY_DIR}/fonts)
find_program(ZTH_FC_LIST fc-list)
option(ZTH_NOTO_SWEEPS "Run the layout sweeps under the Noto fonts as well (ctest label noto)" ON)

# zth_font_config(VARIABLE NAME FAMILIES family... [NEEDED family... PACKAGES package...]):
# writes fonts/NAME.conf, which shows the FAMILIES only, and sets VARIABLE to its path. With NEEDED,
# the configuration fails unless each of those families is installed, naming the PACKAGES that
# bring them.
function(zth_font_config variable name)
  cmake_parse_arguments(ARG "" "" "FAMILIES;NEEDED;PACKAGES" ${ARGN})
  set(file ${ZTH_FONTS_DIR}/${name}.conf)
  # The build folder's cache folder comes first: fontconfig writes new caches to the first it can.
  string(CONCAT content "<?xml version=\"1.0\"?>\n<!DOCTYPE fontconfig SYSTEM \"urn:fontconfig:fonts.dtd\">\n<fontconfig>\n"
              "  <cachedir>${ZTH_FONTS_DIR}/cache</cachedir>\n"
              "  <include ignore_missing=\"yes\">/etc/fonts/fonts.conf</include>\n"
              # Every font is refused but those of the families (an accepting pattern outranks a
              # refusing one).
              "  <selectfont>\n"
              "    <rejectfont><pattern><patelt name=\"scalable\"><bool>true</bool></patelt></pattern></rejectfont>\n"
              "    <rejectfont><pattern><patelt name=\"scalable\"><bool>false</bool></patelt></pattern></rejectfont>\n")
  foreach(family IN LISTS ARG_FAMILIES)
    string(APPEND content
           "    <acceptfont><pattern><patelt name=\"family\"><string>${family}</string></patelt></pattern></acceptfont>\n")
  endforeach()
  string(APPEND content "  </selectfont>\n</fontconfig>\n")
  # Written only when it changes.
  file(CONFIGURE OUTPUT ${file} CONTENT "${content}" @ONLY)
  set(${variable} ${file} PARENT_SCOPE)
  if(NOT ARG_NEEDED OR NOT ZTH_FC_LIST)
    return()
  endif()
  # One line a font, its family names separated by commas.
  execute_process(COMMAND ${CMAKE_COMMAND} -E env FONTCONFIG_FILE=${file} ${ZTH_FC_LIST} : family
                  OUTPUT_VARIABLE listed RESULT_VARIABLE status)
  string(REPLACE "\n" "," listed "${listed}")
  string(REPLACE "," ";" listed "${listed}")
  set(missing)
  foreach(family IN LISTS ARG_NEEDED)
    if(NOT family IN_LIST listed)
      list(APPEND missing "${family}")
    endif()
  endforeach()
  if(missing)
    list(JOIN missing ", " missing)
    list(JOIN ARG_PACKAGES " " packages)
    message(FATAL_ERROR "The ${name} fonts of the test runs are missing (${missing}): apt-get install ${packages} "
                        "(scripts/install-deps.sh installs them)")
  endif()
endfunction()

zth_font_config(ZTH_FONTS_PROJECT project
                FAMILIES "DejaVu Sans" "DejaVu Sans Mono" "DejaVu Serif" "WenQuanYi Micro Hei" "WenQuanYi Micro Hei Mono"
                NEEDED "DejaVu Sans" "WenQuanYi Micro Hei" PACKAGES fonts-dejavu-core fonts-wqy-microhei)
set(noto_needed)
if(ZTH_NOTO_SWEEPS)
  set(noto_needed NEEDED "Noto Sans" "Noto Sans CJK SC" "DejaVu Sans" PACKAGES fonts-noto-core fonts-noto-cjk
                  fonts-dejavu-core)
endif()
zth_font_config(ZTH_FONTS_NOTO noto
                FAMILIES "Noto Sans" "Noto Sans Mono" "Noto Serif" "Noto Sans CJK SC" "Noto Sans CJK TC" "Noto Sans CJK JP"
                         "Noto Sans CJK KR" "Noto Sans CJK HK" "DejaVu Sans" "DejaVu Sans Mono" "DejaVu Serif"
                ${noto_needed})
