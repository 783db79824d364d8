# The module-global pages of messaging, the notification panel and the launcher have the contacts
# module-global page's layouts under their own control names: the build writes them into the
# program folder's skin from the contacts layouts, renaming "Contacts" and "contacts" to the
# module's words (and the one picture container that the contacts layout names otherwise). The
# global-settings sub-page's selection pages are the same layouts under the global settings'
# names (WORD "GlobalSetting"); its sub-page layout, with the cover, is written by hand. Run as a
# script with SOURCE, OUTPUT, WORD (capitalised) and word; or included for zth_renamed_layouts.

function(zth_renamed_layouts target)
  set(skin ${CMAKE_SOURCE_DIR}/skin/ZRThemeDesign)
  file(GLOB sources CONFIGURE_DEPENDS ${skin}/res_edit_contacts_moduleglobal_*.xml
                                      ${skin}/res_edit_contacts_modulegoble_page.xml)
  set(outputs)
  # module word, capitalised word, file name word of the selection pages, of the sub-page
  foreach(module IN ITEMS "mms;Mms;mms;mms" "systemui;Systemui;Systemui;systemui"
                          "launcher;Launcher;launcher;launcher")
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
  foreach(source IN LISTS sources)
    get_filename_component(name ${source} NAME)
    if(NOT name MATCHES "^res_edit_contacts_moduleglobal_")
      continue()
    endif()
    string(REPLACE "res_edit_contacts_moduleglobal_" "res_edit_goble_goblesetting_" name ${name})
    set(output ${ZTH_PROGRAM_DIR}/skin/ZRThemeDesign/${name})
    add_custom_command(OUTPUT ${output}
      COMMAND ${CMAKE_COMMAND} -DSOURCE=${source} -DOUTPUT=${output} -DWORD=GlobalSetting -Dword=globalsetting
              -P ${CMAKE_SOURCE_DIR}/cmake/zthRenamedLayouts.cmake
      DEPENDS ${source} ${CMAKE_SOURCE_DIR}/cmake/zthRenamedLayouts.cmake VERBATIM)
    list(APPEND outputs ${output})
  endforeach()
  add_custom_target(${target} ALL DEPENDS ${outputs})
endfunction()

if(CMAKE_SCRIPT_MODE_FILE AND WORD STREQUAL "GlobalSetting")
  file(READ ${SOURCE} layout)
  # Longest names first: each pair renames what the pairs after it would rename otherwise.
  foreach(pair IN ITEMS
      "ResEditContacts_ModuleGlobal_SelectItem_A_Picture_AppListLayout>ResEditGoble_SelectItem_A_Picture_AppListLayout"
      "listelement_gloabalsettingcontacts>listelement_gloabalsetting"
      "listelement_ContactsGlobalModule>listelement_gloabalsetting"
      "listelementContactsGlobalModule>listelementgloabalsetting"
      "listContactsGlobalModule>listgloabalsetting"
      "gobleSettingContactsCbtn>gobleSettingCbtn"
      "contacts_globle_c_blackbg>globle_globle_c_blackbg"
      "Contacts colours>Global setting colours"
      "Contacts pictures>Global setting pictures")
    string(REPLACE ">" ";" pair "${pair}")
    list(GET pair 0 from)
    list(GET pair 1 to)
    string(REPLACE "${from}" "${to}" layout "${layout}")
  endforeach()
  file(WRITE ${OUTPUT} "${layout}")
elseif(CMAKE_SCRIPT_MODE_FILE)
  file(READ ${SOURCE} layout)
  string(REPLACE "ResEditContacts_ModuleGlobal_SelectItem_A_Picture_AppListLayout"
                 "ResEdit${WORD}GlobalModule_SelectItem_A_Picture_AppListLayout" layout "${layout}")
  string(REPLACE "Contacts" "${WORD}" layout "${layout}")
  string(REPLACE "contacts" "${word}" layout "${layout}")
  file(WRITE ${OUTPUT} "${layout}")
endif()
