# The skin folder of the program folder: every file under skin/ is copied as it is, except SVG
# pictures, which rsvg-convert renders to a PNG of the same name at the size the SVG states and
# to one named with "@2x" at twice that size, which displays scaled to 200% draw from. An example
# phone screen (an SVG of 1080 x 1920 or 1080 x 2160 under skin/ZRThemeDesign/, laid over the theme's
# pictures on the preview canvases) has no "@2x" picture, which nothing draws: beside the PNG at
# its size, which captures draw, zth_shown_screen_gen writes it at the sizes the previews show it
# (editkit/pictures/shownScreenVersions.h). The SVG pictures of programRoot/ are rendered, at
# their size only, into the program folder's root.
find_program(RSVG_CONVERT rsvg-convert REQUIRED)

function(zth_skin target)
  file(GLOB_RECURSE files CONFIGURE_DEPENDS RELATIVE ${CMAKE_SOURCE_DIR}/skin ${CMAKE_SOURCE_DIR}/skin/*)
  set(outputs)
  foreach(relative IN LISTS files)
    set(source ${CMAKE_SOURCE_DIR}/skin/${relative})
    get_filename_component(folder ${ZTH_PROGRAM_DIR}/skin/${relative} DIRECTORY)
    if(relative MATCHES "\\.svg$")
      string(REGEX REPLACE "\\.svg$" ".png" output ${ZTH_PROGRAM_DIR}/skin/${relative})
      string(REGEX REPLACE "\\.svg$" "@2x.png" twice ${ZTH_PROGRAM_DIR}/skin/${relative})
      file(READ ${source} start LIMIT 200)
      if(relative MATCHES "^ZRThemeDesign/" AND start MATCHES "width=\"1080\" height=\"(1920|2160)\"")
        string(REGEX REPLACE "^ZRThemeDesign/" "" screen ${relative})
        string(REGEX REPLACE "\\.svg$" ".png" screen ${screen})
        set(shown ${ZTH_PROGRAM_DIR}/skin/ZRThemeDesign/shown1x/${screen} ${ZTH_PROGRAM_DIR}/skin/ZRThemeDesign/shown2x/${screen})
        add_custom_command(OUTPUT ${output} ${shown}
          COMMAND ${CMAKE_COMMAND} -E make_directory ${folder}
          COMMAND ${RSVG_CONVERT} --format=png --output=${output} ${source}
          COMMAND zth_shown_screen_gen ${output} ${shown}
          DEPENDS ${source} zth_shown_screen_gen VERBATIM)
        list(APPEND outputs ${shown})
      else()
        add_custom_command(OUTPUT ${output} ${twice}
          COMMAND ${CMAKE_COMMAND} -E make_directory ${folder}
          COMMAND ${RSVG_CONVERT} --format=png --output=${output} ${source}
          COMMAND ${RSVG_CONVERT} --format=png --zoom=2 --output=${twice} ${source}
          DEPENDS ${source} VERBATIM)
        list(APPEND outputs ${twice})
      endif()
    else()
      set(output ${ZTH_PROGRAM_DIR}/skin/${relative})
      add_custom_command(OUTPUT ${output}
        COMMAND ${CMAKE_COMMAND} -E copy ${source} ${output}
        DEPENDS ${source} VERBATIM)
    endif()
    list(APPEND outputs ${output})
  endforeach()
  file(GLOB rootPictures CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/programRoot/*.svg)
  foreach(source IN LISTS rootPictures)
    get_filename_component(name ${source} NAME_WE)
    set(output ${ZTH_PROGRAM_DIR}/${name}.png)
    add_custom_command(OUTPUT ${output}
      COMMAND ${RSVG_CONVERT} --format=png --output=${output} ${source}
      DEPENDS ${source} VERBATIM)
    list(APPEND outputs ${output})
  endforeach()
  add_custom_target(${target} ALL DEPENDS ${outputs})
endfunction()
