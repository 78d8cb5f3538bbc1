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
function(bransoli_under_wine)
  foreach(test ${ARGN})
    get_test_property(${test} LABELS labels)
    if(NOT labels)
      set(labels "")
    endif()
    list(APPEND labels windows client)
    set_tests_properties(${test} PROPERTIES
      LABELS "${labels}" FIXTURES_REQUIRED wine_prefix RESOURCE_LOCK wine
      ENVIRONMENT "BRANSOLI_WINEPREFIX=${BRANSOLI_WINEPREFIX}")
  endforeach()
endfunction()
