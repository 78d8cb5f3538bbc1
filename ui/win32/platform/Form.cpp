#include "Form.h"

#include <algorithm>
#include <array>
#include <stdexcept>

#include "Application.h"
#include "HandlerGuard.h"
#include "WideText.h"

namespace {

constexpr wchar_t kFormClass[] = L"BransoliForm";

// GetDpiForWindow exists from Windows 10 1607 on; before that, the system DPI.
int windowDpi(HWND window) {
  using GetDpiForWindowFn = UINT(WINAPI*)(HWND);
  static const auto getDpiForWindow =
      reinterpret_cast<GetDpiForWindowFn>(reinterpret_cast<void (*)()>(
          GetProcAddress(GetModuleHandleW(L"user32.dll"), "GetDpiForWindow")));
  if (getDpiForWindow) return static_cast<int>(getDpiForWindow(window));
  HDC screen = GetDC(nullptr);
  const int dpi = GetDeviceCaps(screen, LOGPIXELSY);
  ReleaseDC(nullptr, screen);
  return dpi;
}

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

// The described face where Windows has it, else a proportional Japanese UI font
// that is installed: the first of these that Windows or Wine (through fontconfig)
// offers.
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

void registerFormClass() {
  static const bool registered = [] {
    WNDCLASSEXW windowClass{};
    windowClass.cbSize = sizeof(windowClass);
    windowClass.lpfnWndProc = DefWindowProcW;
    windowClass.hInstance = GetModuleHandleW(nullptr);
    windowClass.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    windowClass.hbrBackground = GetSysColorBrush(COLOR_BTNFACE);
    windowClass.hIcon = applicationIcon(false);
    windowClass.hIconSm = applicationIcon(true);
    windowClass.lpszClassName = kFormClass;
    return RegisterClassExW(&windowClass) != 0;
  }();
  if (!registered) throw std::runtime_error("Cannot register the window class");
}

}  // namespace

Form::Form(Application* owner, const form::Form& description)
    : owner_(owner), description_(description) {
  registerFormClass();
  const form::Bounds& outer = description.outer;
  handle_ = CreateWindowExW(
      WS_EX_CONTROLPARENT, kFormClass, widetext::fromUtf8(description.caption).c_str(),
      WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_THICKFRAME | WS_MINIMIZEBOX | WS_HSCROLL |
          WS_VSCROLL,
      outer.left, outer.top, outer.width, outer.height, owner ? owner->handle() : nullptr, nullptr,
      GetModuleHandleW(nullptr), nullptr);
  if (!handle_) throw std::runtime_error("Cannot create the window");
  SetWindowLongPtrW(handle_, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
  SetWindowLongPtrW(handle_, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&Form::windowProc));
  // No maximise in the system menu either.
  HMENU systemMenu = GetSystemMenu(handle_, FALSE);
  DeleteMenu(systemMenu, SC_MAXIMIZE, MF_BYCOMMAND);
  dpi_ = windowDpi(handle_);
  SetWindowPos(handle_, nullptr, 0, 0, scaleToDpi(outer.width, dpi_),
               scaleToDpi(outer.height, dpi_), SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

// The window and its controls' windows go first: destroying them sends messages
// (WM_KILLFOCUS, WM_IME_SETCONTEXT, WM_DESTROY) that the controls' procedures still
// handle, so the objects behind them must outlive them.
Form::~Form() {
  if (IsWindow(handle_)) {
    SetWindowLongPtrW(handle_, GWLP_USERDATA, 0);
    DestroyWindow(handle_);
  }
  controls_.clear();
  if (font_) DeleteObject(font_);
}

void Form::controlsCreated() {
  // The tab order, and the z-order that matches it: Windows' accessibility names a
  // box after the label just before it in z-order.
  std::vector<HWND> zOrder;
  for (std::string_view name : description_.tabOrder) {
    Control* control = named(name);
    tabOrder_.push_back(control);
    const std::string_view label = control->described().labelledBy;
    if (!label.empty()) zOrder.push_back(named(label)->handle());
    for (HWND part : control->parts()) zOrder.push_back(part);
  }
  for (const auto& control : controls_) {
    for (HWND part : control->parts()) {
      if (std::ranges::find(zOrder, part) == zOrder.end()) zOrder.push_back(part);
    }
  }
  for (HWND window : zOrder) {
    SetWindowPos(window, HWND_BOTTOM, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
  }
  applyFont();
  updateScrollBars();
  layout();
}

Form* Form::fromHandle(HWND window) {
  wchar_t className[32] = {};
  if (!window || !GetClassNameW(window, className, 32) || std::wstring(className) != kFormClass) {
    return nullptr;
  }
  return reinterpret_cast<Form*>(GetWindowLongPtrW(window, GWLP_USERDATA));
}

Control* Form::named(std::string_view name) const {
  const auto found = std::ranges::find_if(
      controls_, [&](const auto& control) { return control->described().name == name; });
  if (found == controls_.end()) throw std::out_of_range("No control " + std::string(name));
  return found->get();
}

Control* Form::controlOwning(HWND window) const {
  for (const auto& control : controls_) {
    if (control->owns(window)) return control.get();
  }
  return nullptr;
}

void Form::applyFont() {
  HFONT old = font_;
  font_ =
      CreateFontW(-scaleToDpi(description_.fontHeight, dpi_), 0, 0, 0, FW_NORMAL, FALSE, FALSE,
                  FALSE, SHIFTJIS_CHARSET, OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY,
                  VARIABLE_PITCH | FF_SWISS, formFace(description_.fontName).c_str());
  for (const auto& control : controls_) control->setFont(font_);
  if (old) DeleteObject(old);
}

void Form::layout() {
  for (const auto& control : controls_) control->place(dpi_, scroll_);
  InvalidateRect(handle_, nullptr, TRUE);
}

void Form::updateScrollBars() {
  if (updatingScrollBars_) return;
  updatingScrollBars_ = true;
  const form::Bounds extent = form::extent(description_);
  // Showing one bar narrows the client area, which can call for the other: twice.
  for (int pass = 0; pass < 2; ++pass) {
    RECT client{};
    GetClientRect(handle_, &client);
    const std::array<std::pair<int, int>, 2> bars{
        std::pair{SB_HORZ, scaleToDpi(extent.width, dpi_)},
        std::pair{SB_VERT, scaleToDpi(extent.height, dpi_)}};
    for (const auto& [bar, size] : bars) {
      const int page = bar == SB_HORZ ? client.right : client.bottom;
      SCROLLINFO info{};
      info.cbSize = sizeof(info);
      info.fMask = SIF_RANGE | SIF_PAGE | SIF_POS;
      info.nMin = 0;
      info.nMax = size - 1;
      info.nPage = static_cast<UINT>(std::max(page, 0));
      LONG& offset = bar == SB_HORZ ? scroll_.x : scroll_.y;
      offset = std::clamp<LONG>(offset, 0, std::max(0, size - page));
      info.nPos = offset;
      SetScrollInfo(handle_, bar, &info, TRUE);
    }
  }
  updatingScrollBars_ = false;
}

void Form::scroll(int bar, WORD request) {
  SCROLLINFO info{};
  info.cbSize = sizeof(info);
  info.fMask = SIF_ALL;
  GetScrollInfo(handle_, bar, &info);
  const int line = scaleToDpi(8, dpi_);
  int position = info.nPos;
  switch (request) {
    case SB_LINEUP:
      position -= line;
      break;
    case SB_LINEDOWN:
      position += line;
      break;
    case SB_PAGEUP:
      position -= static_cast<int>(info.nPage);
      break;
    case SB_PAGEDOWN:
      position += static_cast<int>(info.nPage);
      break;
    case SB_THUMBTRACK:
    case SB_THUMBPOSITION:
      position = info.nTrackPos;
      break;
    case SB_TOP:
      position = info.nMin;
      break;
    case SB_BOTTOM:
      position = info.nMax;
      break;
    default:
      return;
  }
  position = std::clamp(position, 0, std::max(0, info.nMax - static_cast<int>(info.nPage) + 1));
  info.fMask = SIF_POS;
  info.nPos = position;
  SetScrollInfo(handle_, bar, &info, TRUE);
  (bar == SB_HORZ ? scroll_.x : scroll_.y) = position;
  layout();
}

void Form::show() {
  ShowWindow(handle_, SW_SHOWNORMAL);
  UpdateWindow(handle_);
}

bool Form::handleDialogKey(const MSG& message) {
  if (message.message != WM_KEYDOWN || message.wParam != VK_TAB) return false;
  if (message.hwnd != handle_ && !IsChild(handle_, message.hwnd)) return false;
  if (GetKeyState(VK_CONTROL) < 0 || GetKeyState(VK_MENU) < 0) return false;
  moveFocus(GetKeyState(VK_SHIFT) < 0);
  return true;
}

void Form::moveFocus(bool backwards) {
  const auto n = static_cast<std::ptrdiff_t>(tabOrder_.size());
  if (n == 0) return;
  Control* current = controlOwning(GetFocus());
  std::ptrdiff_t at = std::ranges::find(tabOrder_, current) - tabOrder_.begin();
  if (at == n) at = backwards ? 0 : n - 1;
  for (std::ptrdiff_t step = 1; step <= n; ++step) {
    const std::ptrdiff_t next = ((at + (backwards ? -step : step)) % n + n) % n;
    HWND target = tabOrder_[static_cast<std::size_t>(next)]->tabStop();
    if (target && IsWindowVisible(target) && IsWindowEnabled(target)) {
      SetFocus(target);
      return;
    }
  }
}

void Form::rememberFocus() {
  HWND focus = GetFocus();
  if (focus && IsChild(handle_, focus)) lastFocus_ = focus;
}

void Form::restoreFocus() {
  if (lastFocus_ && IsWindow(lastFocus_) && IsChild(handle_, lastFocus_)) {
    SetFocus(lastFocus_);
    return;
  }
  for (Control* control : tabOrder_) {
    if (HWND target = control->tabStop()) {
      SetFocus(target);
      return;
    }
  }
}

LRESULT CALLBACK Form::windowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  auto* self = reinterpret_cast<Form*>(GetWindowLongPtrW(window, GWLP_USERDATA));
  if (!self) return DefWindowProcW(window, message, wParam, lParam);
  LRESULT result = 0;
  if (!runGuarded([&] { result = self->handleMessage(message, wParam, lParam); })) return 0;
  return result;
}

LRESULT Form::handleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_COMMAND:
      if (lParam) {
        const auto from = reinterpret_cast<HWND>(lParam);
        if (Control* control = controlOwning(from)) control->command(from, HIWORD(wParam));
      }
      return 0;
    case WM_DRAWITEM: {
      const auto* item = reinterpret_cast<const DRAWITEMSTRUCT*>(lParam);
      if (item->CtlType == ODT_STATIC) Panel::draw(*item);
      return TRUE;
    }
    case WM_ACTIVATE:
      if (LOWORD(wParam) == WA_INACTIVE) {
        rememberFocus();
      } else if (!HIWORD(wParam)) {
        restoreFocus();
      }
      return 0;
    case WM_SYSCOMMAND:
      switch (wParam & 0xFFF0) {
        case SC_MAXIMIZE:
          return 0;
        case SC_MINIMIZE:
          if (owner_) {
            owner_->minimize();
            return 0;
          }
          break;
        default:
          break;
      }
      break;
    case WM_SIZE:
      updateScrollBars();
      layout();
      return 0;
    case WM_HSCROLL:
      scroll(SB_HORZ, LOWORD(wParam));
      return 0;
    case WM_VSCROLL:
      scroll(SB_VERT, LOWORD(wParam));
      return 0;
    case WM_DPICHANGED: {
      dpi_ = HIWORD(wParam);
      const auto* suggested = reinterpret_cast<const RECT*>(lParam);
      applyFont();
      SetWindowPos(handle_, nullptr, suggested->left, suggested->top,
                   suggested->right - suggested->left, suggested->bottom - suggested->top,
                   SWP_NOZORDER | SWP_NOACTIVATE);
      updateScrollBars();
      layout();
      return 0;
    }
    case WM_CLOSE:
      DestroyWindow(handle_);
      return 0;
    case WM_DESTROY:
      if (quitOnDestroy_) PostQuitMessage(0);
      return 0;
    default:
      break;
  }
  return DefWindowProcW(handle_, message, wParam, lParam);
}
