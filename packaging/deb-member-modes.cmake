# SPDX-FileCopyrightText: 2026 The Bransoli developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Run by CPack after it has made the .deb (CPACK_POST_BUILD_SCRIPTS): CPack's ar
# writer gives each member (debian-binary, control.tar.gz, data.tar.gz) the mode of
# the file it wrote under the umask, so one build under umask 0002 differs from one
# under 0022. Every member becomes rw-r--r--, as dpkg-deb writes it.
foreach(package IN LISTS CPACK_PACKAGE_FILES)
  if(NOT package MATCHES "\\.deb$")
    continue()
  endif()
  file(SIZE "${package}" length)
  file(WRITE "${CPACK_TOPLEVEL_DIRECTORY}/ar-mode" "100644  ")
  set(offset 8)  # after "!<arch>\n"
  while(offset LESS length)
    # A member's header: name 16, time 12, owner 6, group 6, mode 8, size 10, "`\n".
    file(READ "${package}" header OFFSET ${offset} LIMIT 60)
    string(SUBSTRING "${header}" 48 10 size)
    string(STRIP "${size}" size)
    math(EXPR mode_at "${offset} + 40")
    execute_process(COMMAND dd "of=${package}" bs=1 seek=${mode_at} conv=notrunc status=none
                    INPUT_FILE "${CPACK_TOPLEVEL_DIRECTORY}/ar-mode" COMMAND_ERROR_IS_FATAL ANY)
    math(EXPR offset "${offset} + 60 + ${size} + (${size} % 2)")  # members are 2-aligned
  endwhile()
endforeach()
