// SPDX-FileCopyrightText: 2026 The Bransoli developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "FontChoice.h"

#include <string>

#include "Control.h"
#include "WideText.h"

namespace {

int CALLBACK fontFound(const LOGFONTW*, const TEXTMETRICW*, DWORD, LPARAM found) {
  *reinterpret_cast<bool*>(found) = true;
  return 0;
}

bool fontInstalled(const std::wstring& face) {
  LOGFONTW query{};
  query.lfCharSet = DEFAULT_CHARSET;
  face.copy(query.lfFaceName, LF_FACESIZE - 1);
  bool found = false;
  HDC screen = GetDC(nullptr);
  EnumFontFamiliesExW(screen, &query, fontFound, reinterpret_cast<LPARAM>(&found), 0);
  ReleaseDC(nullptr, screen);
  return found;
}

std::wstring formFace(const form::Description& description) {
  const std::wstring described = widetext::fromUtf8(description.fontName);
  if (fontInstalled(described)) return described;
  for (std::string_view fallback : description.fontFallbacks) {
    std::wstring face = widetext::fromUtf8(fallback);
    if (fontInstalled(face)) return face;
  }
  return described;  // the font mapper picks a Shift-JIS face
}

}  // namespace

HFONT createFormFont(const form::Description& description, int dpi) {
  return CreateFontW(-scaleToDpi(description.fontHeight, dpi), 0, 0, 0, FW_NORMAL, FALSE, FALSE,
                     FALSE, SHIFTJIS_CHARSET, OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS,
                     DEFAULT_QUALITY, VARIABLE_PITCH | FF_SWISS, formFace(description).c_str());
}
