# One static library per layer folder: every .cpp below the folder belongs to it.
# A layer whose folder holds no sources yet is skipped, so layers can be added one by one. CONTROLS:
# the layer reads the control library and the theme manager, which it gets precompiled. OPTIMISED:
# its loops are optimised in debug builds too, with a precompiled header of its own.
function(zth_layer target dir)
  cmake_parse_arguments(ARG "CONTROLS;OPTIMISED" "" "DEPS" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/${dir}/*.cpp)
  # A layer's main.cpp is the entry of a program, built into that program's executable.
  list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
  if(NOT sources)
    return()
  endif()
  add_library(${target} STATIC ${sources})
  set_property(GLOBAL APPEND PROPERTY ZTH_LAYERS ${target})
  target_include_directories(${target} PUBLIC ${CMAKE_SOURCE_DIR})
  if(ARG_OPTIMISED)
    target_compile_options(${target} PRIVATE $<$<CONFIG:Debug>:-O2>)
    zth_precompile(${target} OWN)
  elseif(ARG_CONTROLS)
    zth_precompile(${target} CONTROLS)
  else()
    zth_precompile(${target})
  endif()
  foreach(dep IN LISTS ARG_DEPS)
    if(TARGET ${dep} OR dep MATCHES "::")
      target_link_libraries(${target} PUBLIC ${dep})
    endif()
  endforeach()
endfunction()

# One GoogleTest executable per test folder (tests/<layer>, sub-folders included), named
# test_<layer with '_' for '/'>. Its cases run in SHARDS processes (GoogleTest's sharding), each one
# test of ctest named <executable>/<index>: starting a sanitized program costs near a second, more
# than most cases, so one process per case would spend most of the run starting programs. Each shard
# leaves its cases' results and times in tests/results/ of the build folder. COST, the seconds a shard
# takes, lets ctest start the longest shards first on a fresh build folder, which has no times yet.
# The suites run with the project's own fonts (ZTH_FONTS_PROJECT, cmake/zthFonts.cmake). NOTO_SHARDS:
# the suite's layout sweeps (the cases ZTH_NOTO_SWEEP_CASES selects) run again under the Noto fonts in
# that many shards, <executable>.noto/<index>, labelled noto and disabled unless ZTH_NOTO_SWEEPS is on.
function(zth_test_suite dir)
  cmake_parse_arguments(ARG "" "SHARDS;COST;NOTO_SHARDS" "DEPS" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/${dir}/*.cpp)
  if(NOT sources)
    return()
  endif()
  string(REPLACE "/" "_" name "test_${dir}")
  add_executable(${name} ${sources})
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests)
  target_link_libraries(${name} PRIVATE zth_test_support GTest::gtest GTest::gmock)
  foreach(dep IN LISTS ARG_DEPS)
    if(TARGET ${dep} OR dep MATCHES "::")
      target_link_libraries(${name} PRIVATE ${dep})
    endif()
  endforeach()
  # The suites on the page fixture read the control library and the theme manager.
  if("zth_test_pages" IN_LIST ARG_DEPS)
    zth_precompile(${name} TESTS CONTROLS)
  else()
    zth_precompile(${name} TESTS)
  endif()
  if(NOT ARG_SHARDS)
    set(ARG_SHARDS 1)
  endif()
  if(NOT ARG_COST)
    set(ARG_COST 0)
  endif()
  math(EXPR last "${ARG_SHARDS} - 1")
  foreach(index RANGE ${last})
    add_test(NAME ${name}/${index} COMMAND ${name} --gtest_color=no
             WORKING_DIRECTORY ${CMAKE_BINARY_DIR}/tests)
    set_tests_properties(${name}/${index} PROPERTIES TIMEOUT 1800 COST ${ARG_COST}
      ENVIRONMENT "FONTCONFIG_FILE=${ZTH_FONTS_PROJECT};GTEST_TOTAL_SHARDS=${ARG_SHARDS};GTEST_SHARD_INDEX=${index};GTEST_OUTPUT=xml:${CMAKE_BINARY_DIR}/tests/results/${name}-${index}.xml")
  endforeach()
  if(NOT ARG_NOTO_SHARDS)
    return()
  endif()
  set(disabled ON)
  if(ZTH_NOTO_SWEEPS)
    set(disabled OFF)
  endif()
  math(EXPR last "${ARG_NOTO_SHARDS} - 1")
  foreach(index RANGE ${last})
    add_test(NAME ${name}.noto/${index} COMMAND ${name} --gtest_color=no --gtest_filter=${ZTH_NOTO_SWEEP_CASES}
             WORKING_DIRECTORY ${CMAKE_BINARY_DIR}/tests)
    set_tests_properties(${name}.noto/${index} PROPERTIES TIMEOUT 1800 LABELS noto DISABLED ${disabled}
      ENVIRONMENT "FONTCONFIG_FILE=${ZTH_FONTS_NOTO};GTEST_TOTAL_SHARDS=${ARG_NOTO_SHARDS};GTEST_SHARD_INDEX=${index};GTEST_OUTPUT=xml:${CMAKE_BINARY_DIR}/tests/results/${name}.noto-${index}.xml")
  endforeach()
endfunction()
