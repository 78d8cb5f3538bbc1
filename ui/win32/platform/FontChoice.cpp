#include "FontChoice.h"

#include <array>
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

std::wstring formFace(std::string_view described) {
  static const std::array<std::wstring, 7> japaneseGothics = {widetext::fromUtf8(described),
                                                              L"MS PGothic",
                                                              L"Meiryo UI",
                                                              L"Yu Gothic UI",
                                                              L"IPAPGothic",
                                                              L"IPAexGothic",
                                                              L"Noto Sans CJK JP"};
  for (const std::wstring& face : japaneseGothics) {
    if (fontInstalled(face)) return face;
  }
  return japaneseGothics.front();  // the font mapper picks a Shift-JIS face
}

}  // namespace

HFONT createFormFont(const form::Form& description, int dpi) {
  return CreateFontW(-scaleToDpi(description.fontHeight, dpi), 0, 0, 0, FW_NORMAL, FALSE, FALSE,
                     FALSE, SHIFTJIS_CHARSET, OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS,
                     DEFAULT_QUALITY, VARIABLE_PITCH | FF_SWISS,
                     formFace(description.fontName).c_str());
}
