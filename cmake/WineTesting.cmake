# SPDX-FileCopyrightText: 2026 The Bransoli developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Tests of the Windows build run under Wine (the toolchain's emulator,
# cmake/wine-run.sh) in the build tree's own prefix. The test wine_prefix makes it
# afresh at the start of every run; every Wine test requires it, so CTest runs it
# first, and labels them "windows" and "client" (a slow real client, which the
# sanitizer tree skips).
set(BRANSOLI_WINEPREFIX ${PROJECT_BINARY_DIR}/wineprefix)
add_test(NAME wine_prefix
  COMMAND ${PROJECT_SOURCE_DIR}/cmake/wine-prefix.sh ${BRANSOLI_WINEPREFIX})
set_tests_properties(wine_prefix PROPERTIES
  FIXTURES_SETUP wine_prefix LABELS "windows;client" TIMEOUT 180)

# bransoli_under_wine(<tests...>): labels, prefix and fixture for tests that run
# Windows programs. They share the prefix's wineserver and the display, so they run
# one at a time (the lock "wine"); the exe's checks that need no Wine run beside them.
set(BRANSOLI_UNDER_WINE FIXTURES_REQUIRED wine_prefix RESOURCE_LOCK wine
    ENVIRONMENT "BRANSOLI_WINEPREFIX=${BRANSOLI_WINEPREFIX}")
function(bransoli_under_wine)
  foreach(test ${ARGN})
    get_test_property(${test} LABELS labels)
    if(NOT labels)
      set(labels "")
    endif()
    list(APPEND labels windows client)
    set_tests_properties(${test} PROPERTIES LABELS "${labels}" ${BRANSOLI_UNDER_WINE})
  endforeach()
endfunction()

# bransoli_wine_gtest(<target> <labels>): each case of a GoogleTest program one test
# under Wine, so that `ctest -R` runs one alone. CTest lists the cases as the run
# starts (the program under Wine, in a prefix of the listing's own, made on first
# use), as it does for the Linux build's programs.
function(bransoli_wine_gtest target labels)
  set_property(TARGET ${target} PROPERTY CROSSCOMPILING_EMULATOR
               ${PROJECT_SOURCE_DIR}/cmake/wine-run.sh
               --prefix-if-unset=${PROJECT_BINARY_DIR}/wineprefix-list)
  gtest_discover_tests(${target} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 120 NO_PRETTY_VALUES
    EXTRA_ARGS --gtest_color=no TEST_LIST ${target}_cases
    PROPERTIES ${BRANSOLI_UNDER_WINE})
  # The labels, a list, in a script of their own that CTest reads after the cases:
  # PROPERTIES passes a list on as separate words.
  list(APPEND labels windows client)
  set(labelling ${CMAKE_CURRENT_BINARY_DIR}/${target}_labels.cmake)
  file(WRITE ${labelling}
       "set_tests_properties(\${${target}_cases} PROPERTIES LABELS \"${labels}\")\n")
  set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES ${labelling})
endfunction()
