# SPDX-FileCopyrightText: 2026 The Bransoli developers
# SPDX-License-Identifier: GPL-3.0-or-later
# bransoli_add_test(<name> SOURCES <files...> LIBS <targets...> [OWN_MAIN]
#                   [LABELS <labels...>] [ENVIRONMENT <k=v...>] [FILTER <gtest filter>])
# One GoogleTest executable whose cases CTest lists one by one. OWN_MAIN: the
# sources bring main() (the window tests create the application object there).
# FILTER: the cases CTest lists, as --gtest_filter takes them.
# Cross-built for Windows, GoogleTest comes from Debian's sources and each case is
# a test of its own under Wine too (cmake/WineTesting.cmake).
include(GoogleTest)
if(CMAKE_CROSSCOMPILING)
  if(NOT TARGET gtest)
    set(BUILD_GMOCK OFF CACHE BOOL "" FORCE)
    set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
    add_subdirectory(/usr/src/googletest ${PROJECT_BINARY_DIR}/googletest EXCLUDE_FROM_ALL)
  endif()
  if(NOT TARGET GTest::gtest)
    add_library(GTest::gtest ALIAS gtest)
    add_library(GTest::gtest_main ALIAS gtest_main)
  endif()
else()
  find_package(GTest REQUIRED)
endif()

function(bransoli_add_test name)
  cmake_parse_arguments(ARG "OWN_MAIN" "FILTER" "SOURCES;LIBS;LABELS;ENVIRONMENT" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  if(ARG_OWN_MAIN)
    target_link_libraries(${name} PRIVATE GTest::gtest)
  else()
    target_link_libraries(${name} PRIVATE GTest::gtest_main)
  endif()
  target_link_libraries(${name} PRIVATE ${ARG_LIBS} bransoli_warnings)
  set(props LABELS "${ARG_LABELS}")
  if(ARG_ENVIRONMENT)
    list(APPEND props ENVIRONMENT "${ARG_ENVIRONMENT}")
  endif()
  if(CMAKE_CROSSCOMPILING)
    bransoli_wine_gtest(${name} "${ARG_LABELS}")
  else()
    set(filter)
    if(ARG_FILTER)
      set(filter TEST_FILTER ${ARG_FILTER})
    endif()
    gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST NO_PRETTY_VALUES ${filter}
                         PROPERTIES ${props})
  endif()
endfunction()
