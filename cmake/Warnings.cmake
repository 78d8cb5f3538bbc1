# SPDX-FileCopyrightText: 2026 The Bransoli developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Every target of ours gets the same strict warnings; CI turns them into errors.
add_library(bransoli_warnings INTERFACE)
target_compile_options(bransoli_warnings INTERFACE
  -Wall -Wextra -Wpedantic -Wconversion -Wsign-conversion -Wshadow
  $<$<BOOL:${BRANSOLI_WERROR}>:-Werror>)
