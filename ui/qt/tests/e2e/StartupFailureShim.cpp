// SPDX-FileCopyrightText: 2026 The Bransoli developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Preloaded into the real program by startup_failure.sh: the window fails while it
// builds its controls, as when its form description cannot be read. QLabel::setBuddy
// is called only there (each input box is its label's buddy), so the shim's own
// definition, which the dynamic linker finds first, throws at that point and no
// other.

#include <QLabel>
#include <stdexcept>

void QLabel::setBuddy(QWidget*) { throw std::runtime_error("Resource TForm1 not found"); }
