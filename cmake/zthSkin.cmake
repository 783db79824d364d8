# The skin folder of the program folder: every file under skin/ is copied as it is, except SVG
# pictures, which rsvg-convert renders to a PNG of the same name at the size the SVG states and
# to one named with "@2x" at twice that size, which displays scaled to 200% draw from. The SVG
# pictures of programRoot/ are rendered, at their size only, into the program folder's root.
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
      add_custom_command(OUTPUT ${output} ${twice}
        COMMAND ${CMAKE_COMMAND} -E make_directory ${folder}
        COMMAND ${RSVG_CONVERT} --format=png --output=${output} ${source}
        COMMAND ${RSVG_CONVERT} --format=png --zoom=2 --output=${twice} ${source}
        DEPENDS ${source} VERBATIM)
      list(APPEND outputs ${twice})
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
