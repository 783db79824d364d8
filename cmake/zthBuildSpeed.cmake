# What keeps the build short without changing what it builds: a compiler cache where one is
# installed, lld where it is installed, and precompiled headers for what nearly every file reads.

# ccache, unless the caller chose a launcher. Precompiled headers are cached only when ccache may
# ignore their time stamps and the macros they define; paths are taken relative to the clone's root
# (the folder above this file's, which the fuzz build shares with the main build). The build's folder
# stays in the hash: a precompiled header names the headers it holds by their absolute paths, so one
# taken from a clone elsewhere would make a file of this clone that includes the same header define
# it twice. The cache keys on the headers' bytes as listed by the compiler's dependency output
# (depend mode), never on preprocessed text: a header changed only in a comment preprocesses the
# same, but a precompiled header checks the bytes of what it holds, so one taken for the old bytes
# makes every file that includes that header again define it twice. Set for the compiler calls of
# this build alone.
find_program(ZTH_CCACHE ccache)
get_filename_component(zth_clone_root ${CMAKE_CURRENT_LIST_DIR}/.. ABSOLUTE)
if(ZTH_CCACHE AND NOT CMAKE_CXX_COMPILER_LAUNCHER)
  set(launcher ${CMAKE_COMMAND} -E env
      "CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime"
      "CCACHE_BASEDIR=${zth_clone_root}" CCACHE_DEPEND=1 ${ZTH_CCACHE})
  set(CMAKE_C_COMPILER_LAUNCHER ${launcher})
  set(CMAKE_CXX_COMPILER_LAUNCHER ${launcher})
endif()

# lld links the large sanitized test programs several times faster than the default linker.
find_program(ZTH_LLD ld.lld)
if(ZTH_LLD AND CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
  add_link_options(-fuse-ld=lld)
endif()

# The standard headers that most files include.
set(ZTH_PCH_STANDARD <algorithm> <filesystem> <functional> <map> <memory> <optional> <string>
    <string_view> <vector>)
# What the control library and every layer above it read: its paint manager, containers and the
# theme manager.
set(ZTH_PCH_CONTROLS "${CMAKE_SOURCE_DIR}/platform/duilib/paintManagerUI.h"
    "${CMAKE_SOURCE_DIR}/platform/duilib/containerUI.h" "${CMAKE_SOURCE_DIR}/model/theme/themeResource.h")

# zth_precompile(target [CONTROLS] [TESTS] [OWN]): the standard headers, with CONTROLS the control
# library's and the theme manager's, with TESTS GoogleTest's. The first target of each choice of
# headers compiles them; the later ones take its precompiled header, so each choice is compiled once
# a build. OWN: the target's compile options differ from the others' (its optimisation, say), which
# a precompiled header must match, so it compiles its own.
function(zth_precompile target)
  cmake_parse_arguments(ARG "CONTROLS;TESTS;OWN" "" "" ${ARGN})
  set(headers ${ZTH_PCH_STANDARD})
  set(choice STANDARD)
  if(ARG_CONTROLS)
    list(APPEND headers ${ZTH_PCH_CONTROLS})
    string(APPEND choice _CONTROLS)
  endif()
  if(ARG_TESTS)
    list(APPEND headers <gtest/gtest.h>)
    string(APPEND choice _TESTS)
  endif()
  get_property(first GLOBAL PROPERTY ZTH_PCH_${choice})
  if(first AND NOT ARG_OWN)
    target_precompile_headers(${target} REUSE_FROM ${first})
    return()
  endif()
  target_precompile_headers(${target} PRIVATE ${headers})
  if(NOT first AND NOT ARG_OWN)
    set_property(GLOBAL PROPERTY ZTH_PCH_${choice} ${target})
  endif()
endfunction()

# Unity builds: the sources of each library and program compiled a few to one translation unit, so
# the headers they share are parsed and their templates instantiated once per batch, not once per
# file. A source that defines a file-local name that another source of its target defines too is
# compiled on its own: it is listed in cmake/zthUnityAlone.cmake (a unity build that fails with
# "redefinition of" or "conflicting declaration" names the file to add there, or to rename in).
option(ZTH_UNITY "Compile the sources of each target in batches (unity builds)" ON)
if(ZTH_UNITY)
  set(CMAKE_UNITY_BUILD ON)
  set(CMAKE_UNITY_BUILD_BATCH_SIZE 8)
  # A test fixture in an anonymous namespace is fine in its own file; in a batch, GCC takes the
  # file for a header and warns that the test classes derived from it use the anonymous namespace.
  if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    add_compile_options($<$<COMPILE_LANGUAGE:CXX>:-Wno-subobject-linkage>)
  endif()
endif()
include(${CMAKE_CURRENT_LIST_DIR}/zthUnityAlone.cmake)

# zth_unity_alone(directories...): marks the sources of ZTH_UNITY_ALONE as compiled on their own for
# the targets of the given source directories (a source property is set per directory).
function(zth_unity_alone)
  set(files)
  foreach(file IN LISTS ZTH_UNITY_ALONE)
    list(APPEND files ${zth_clone_root}/${file})
  endforeach()
  if(files)
    set_source_files_properties(${files} DIRECTORY ${ARGN} PROPERTIES SKIP_UNITY_BUILD_INCLUSION ON)
  endif()
endfunction()
