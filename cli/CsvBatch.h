// SPDX-FileCopyrightText: 2026 The Bransoli developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The tax of every row of a staff list. The list goes out as it came, each record
// with a tax field appended ("tax", or "税額" when the salary's header is
// Japanese): every record gives exactly one record, in the same order, its fields
// byte for byte, in the list's encoding with its byte order mark and its line
// endings (a last line without one gets the list's). A row that cannot be read
// keeps its place with an empty tax and one line on the error sink; the run goes
// on. Blank rows (every field empty) pass with an empty tax and no complaint.

#include <cstddef>

#include "ByteStreams.h"

namespace taxcli {

// Exit code: 0 when every row was computed; 1 when a row could not be read, or the
// list has no header or no salary column (then nothing is written). Messages go to
// errors as UTF-8 lines. IoError from either stream passes through. bufferSize:
// the reader's first buffer, which grows for a longer record.
int runCsvBatch(ByteSource& input, ByteSink& output, ByteSink& errors,
                std::size_t bufferSize = std::size_t{1} << 20);

}  // namespace taxcli
