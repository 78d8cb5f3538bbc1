# SPDX-FileCopyrightText: 2026 The Bransoli developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Every target, tests included, with ASan and UBSan; any finding stops the program.
# The fuzz tree adds libFuzzer's coverage feedback to every object as well.
add_compile_options(-fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
add_link_options(-fsanitize=address,undefined)
if(BRANSOLI_FUZZ)
  add_compile_options(-fsanitize=fuzzer-no-link)
endif()
