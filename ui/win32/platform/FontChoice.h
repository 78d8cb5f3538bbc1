#pragma once
// The form's font: the described face where Windows has it, else the first installed
// of the proportional Japanese UI fonts that Windows or Wine (through fontconfig)
// offers, at the described height scaled to the window's DPI.

#include <windows.h>

#include "FormDescription.h"

// A new font the caller deletes.
[[nodiscard]] HFONT createFormFont(const form::Form& description, int dpi);
