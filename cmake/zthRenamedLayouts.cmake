# The module-global pages of messaging and the notification panel have the contacts module-global
# page's layouts under their own control names: the build writes them into the program folder's
# skin from the contacts layouts, renaming "Contacts" and "contacts" to the module's words (and the
# one picture container that the contacts layout names otherwise). Run as a script with SOURCE,
# OUTPUT, WORD (capitalised) and word; or included for zth_renamed_layouts.

function(zth_renamed_layouts target)
  set(skin ${CMAKE_SOURCE_DIR}/skin/ZRThemeDesign)
  file(GLOB sources CONFIGURE_DEPENDS ${skin}/res_edit_contacts_moduleglobal_*.xml
                                      ${skin}/res_edit_contacts_modulegoble_page.xml)
  set(outputs)
  # module word, capitalised word, file name word of the selection pages, of the sub-page
  foreach(module IN ITEMS "mms;Mms;mms;mms" "systemui;Systemui;Systemui;systemui")
    list(GET module 0 word)
    list(GET module 1 Word)
    list(GET module 2 pageFileWord)
    list(GET module 3 mainFileWord)
    foreach(source IN LISTS sources)
      get_filename_component(name ${source} NAME)
      string(REPLACE "res_edit_contacts_moduleglobal_" "res_edit_${pageFileWord}_moduleglobal_" name ${name})
      string(REPLACE "res_edit_contacts_modulegoble_" "res_edit_${mainFileWord}_modulegoble_" name ${name})
      set(output ${ZTH_PROGRAM_DIR}/skin/ZRThemeDesign/${name})
      add_custom_command(OUTPUT ${output}
        COMMAND ${CMAKE_COMMAND} -DSOURCE=${source} -DOUTPUT=${output} -DWORD=${Word} -Dword=${word}
                -P ${CMAKE_SOURCE_DIR}/cmake/zthRenamedLayouts.cmake
        DEPENDS ${source} ${CMAKE_SOURCE_DIR}/cmake/zthRenamedLayouts.cmake VERBATIM)
      list(APPEND outputs ${output})
    endforeach()
  endforeach()
  add_custom_target(${target} ALL DEPENDS ${outputs})
endfunction()

if(CMAKE_SCRIPT_MODE_FILE)
  file(READ ${SOURCE} layout)
  string(REPLACE "ResEditContacts_ModuleGlobal_SelectItem_A_Picture_AppListLayout"
                 "ResEdit${WORD}GlobalModule_SelectItem_A_Picture_AppListLayout" layout "${layout}")
  string(REPLACE "Contacts" "${WORD}" layout "${layout}")
  string(REPLACE "contacts" "${word}" layout "${layout}")
  file(WRITE ${OUTPUT} "${layout}")
endif()
