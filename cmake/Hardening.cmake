# SPDX-FileCopyrightText: 2026 The Bransoli developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Release builds, and so the Debian package, take Debian's hardening flags as
# dpkg-buildflags gives them here: _FORTIFY_SOURCE, the strong stack protector,
# format-string checks, PIE (the compiler's default) and a GOT made read-only and
# bound at start (-z relro -z now). Optimisation and debug info stay the build
# type's, so its -O and -g are left out. Without dpkg-buildflags (another
# distribution) nothing is added. The sanitizer and fuzz trees keep their own flags:
# _FORTIFY_SOURCE gets in the way of their instrumentation. The Windows edition is
# no Debian binary and takes its own set, below (mingw-w64's g++ 12 fails on
# -fstack-clash-protection with an internal error, so that one is left out).
option(BRANSOLI_HARDEN "Release builds take Debian's hardening flags from dpkg-buildflags" ON)
if(BRANSOLI_HARDEN AND NOT (BRANSOLI_SANITIZE OR BRANSOLI_FUZZ OR WIN32))
  find_program(DPKG_BUILDFLAGS dpkg-buildflags)
endif()

# bransoli_buildflags(<CPPFLAGS|CXXFLAGS|LDFLAGS> <out list>)
function(bransoli_buildflags name out)
  execute_process(
    COMMAND ${CMAKE_COMMAND} -E env DEB_BUILD_MAINT_OPTIONS=hardening=+all
            ${DPKG_BUILDFLAGS} --get ${name}
    WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}  # its -ffile-prefix-map maps the sources to "."
    OUTPUT_VARIABLE flags OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
  separate_arguments(flags UNIX_COMMAND "${flags}")
  list(FILTER flags EXCLUDE REGEX "^-(O|g)")
  set(${out} ${flags} PARENT_SCOPE)
endfunction()

if(DPKG_BUILDFLAGS)
  bransoli_buildflags(CPPFLAGS cpp_flags)
  bransoli_buildflags(CXXFLAGS cxx_flags)
  bransoli_buildflags(LDFLAGS ld_flags)
  # Debian 13's dpkg-buildflags adds these two on amd64 as well; Debian 12's does not.
  include(CheckCXXCompilerFlag)
  foreach(flag -fstack-clash-protection -fcf-protection)
    string(MAKE_C_IDENTIFIER "HAVE${flag}" have_flag)
    check_cxx_compiler_flag(${flag} ${have_flag})
    if(${have_flag})
      list(APPEND cxx_flags ${flag})
    endif()
  endforeach()
  list(REMOVE_DUPLICATES cxx_flags)
  add_compile_options("$<$<CONFIG:Release>:${cpp_flags};${cxx_flags}>")
  add_link_options("$<$<CONFIG:Release>:${ld_flags}>")
  message(STATUS "Release hardening: ${cpp_flags};${cxx_flags};${ld_flags}")
endif()

# The Windows edition: the strong stack protector and _FORTIFY_SOURCE (both backed by
# mingw-w64's libssp, linked statically); ASLR with high entropy, relocations and
# NX, which the linker sets by default, spelt out so they stay; no time stamp in the
# PE header and no build path in the code, so the same source gives the same exe.
if(WIN32 AND BRANSOLI_HARDEN AND NOT (BRANSOLI_SANITIZE OR BRANSOLI_FUZZ))
  add_compile_options("$<$<CONFIG:Release>:-fstack-protector-strong;-D_FORTIFY_SOURCE=2>"
                      -ffile-prefix-map=${PROJECT_SOURCE_DIR}=.)
  add_link_options("$<$<CONFIG:Release>:-fstack-protector-strong>"
                   -Wl,--dynamicbase,--high-entropy-va,--nxcompat,--no-insert-timestamp)
  message(STATUS "Windows hardening: stack protector, _FORTIFY_SOURCE, ASLR, NX, no time stamp")
endif()
