// SPDX-FileCopyrightText: 2026 The Bransoli developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "WindowTest.h"

#include <commctrl.h>
#include <gtest/gtest.h>
#include <imm.h>

#include <cstdio>
#include <cstdlib>
#include <sstream>

#include "FaultWatch.h"
#include "platform/WideText.h"

namespace {
Application* theApplication = nullptr;
DialogWatcher* activeWatcher = nullptr;
}  // namespace

Application& app() { return *theApplication; }

void pump() {
  MSG message{};
  for (int round = 0; round < 3; ++round) {
    while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) app().dispatch(message);
  }
}

LPARAM keyData(WORD virtualKey, bool released) {
  const LPARAM scan = static_cast<LPARAM>(MapVirtualKeyW(virtualKey, MAPVK_VK_TO_VSC)) << 16;
  return scan | 1 | (released ? static_cast<LPARAM>(0xC0000000) : 0);
}

void pressKey(WORD virtualKey, bool shift) {
  BYTE state[256] = {};
  GetKeyboardState(state);
  state[VK_SHIFT] = shift ? 0x80 : 0;
  SetKeyboardState(state);
  HWND target = GetFocus();
  PostMessageW(target, WM_KEYDOWN, virtualKey, keyData(virtualKey));
  pump();
  PostMessageW(target, WM_KEYUP, virtualKey, keyData(virtualKey, true));
  pump();
  state[VK_SHIFT] = 0;
  SetKeyboardState(state);
}

void typeText(std::u32string_view text) {
  for (char32_t c : text) {
    for (wchar_t unit : widetext::fromU32(std::u32string(1, c))) {
      PostMessageW(GetFocus(), WM_CHAR, static_cast<WPARAM>(unit), 1);
    }
    pump();
  }
}

ShownForm::ShownForm() {
  form.show();
  SetForegroundWindow(form.handle());
  SetActiveWindow(form.handle());
  pump();
}

ShownForm::~ShownForm() { pump(); }

std::wstring textOf(HWND window) { return widetext::windowText(window); }

boxmodel::State boxState(HWND box) {
  const std::wstring wide = textOf(box);
  DWORD start = 0;
  DWORD end = 0;
  SendMessageW(box, EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
  const auto points = [&](DWORD units) { return widetext::toU32(wide.substr(0, units)).size(); };
  boxmodel::State state;
  state.text = widetext::toU32(wide);
  state.selStart = points(start);
  state.selEnd = points(end);
  state.cursor = state.selEnd;
  POINT caret{};
  if (start != end && GetFocus() == box && GetCaretPos(&caret)) {
    const auto at = static_cast<short>(LOWORD(SendMessageW(box, EM_POSFROMCHAR, start, 0)));
    if (std::abs(at - caret.x) <= 1) state.cursor = state.selStart;
  }
  return state;
}

void setClipboard(std::u32string_view text) {
  const std::wstring wide = widetext::fromU32(text);
  if (!OpenClipboard(nullptr)) return;
  EmptyClipboard();
  HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE, (wide.size() + 1) * sizeof(wchar_t));
  auto* data = static_cast<wchar_t*>(GlobalLock(memory));
  wide.copy(data, wide.size());
  data[wide.size()] = L'\0';
  GlobalUnlock(memory);
  SetClipboardData(CF_UNICODETEXT, memory);
  CloseClipboard();
}

namespace {
// Notes that the box's composition ended, whether the message was sent or posted.
LRESULT CALLBACK watchCompositionEnd(HWND window, UINT message, WPARAM wParam, LPARAM lParam,
                                     UINT_PTR, DWORD_PTR ended) {
  if (message == WM_IME_ENDCOMPOSITION) *reinterpret_cast<bool*>(ended) = true;
  return DefSubclassProc(window, message, wParam, lParam);
}
}  // namespace

// The input context hands the commit to the box in messages of its own, which under
// load may still be on their way once what is queued now has been handled, and a key
// posted next would overtake them. The commit is in once the box has seen its
// composition end.
void commitComposition(HWND box, std::u32string_view text) {
  bool ended = false;
  ASSERT_TRUE(SetWindowSubclass(box, &watchCompositionEnd, 0, reinterpret_cast<DWORD_PTR>(&ended)));
  HIMC context = ImmGetContext(box);
  EXPECT_NE(context, nullptr);
  std::wstring wide = widetext::fromU32(text);
  EXPECT_TRUE(ImmSetCompositionStringW(context, SCS_SETSTR, wide.data(),
                                       static_cast<DWORD>(wide.size() * sizeof(wchar_t)), nullptr,
                                       0));
  ImmNotifyIME(context, NI_COMPOSITIONSTR, CPS_COMPLETE, 0);
  ImmReleaseContext(box, context);
  const ULONGLONG deadline = GetTickCount64() + 10000;
  pump();
  while (!ended && GetTickCount64() < deadline) {
    MsgWaitForMultipleObjects(0, nullptr, FALSE, 100, QS_ALLINPUT);
    pump();
  }
  RemoveWindowSubclass(box, &watchCompositionEnd, 0);
  EXPECT_TRUE(ended) << "the box never saw the composition of \""
                     << widetext::toUtf8(widetext::fromU32(text)) << "\" end";
}

DialogWatcher::DialogWatcher(Answer answer, HWND watched, std::function<std::wstring()> probe)
    : answer_(answer),
      watched_(watched),
      probe_(std::move(probe)),
      hook_(SetWindowsHookExW(WH_CBT, &DialogWatcher::hook, nullptr, GetCurrentThreadId())),
      movesHook_(SetWindowsHookExW(WH_CALLWNDPROCRET, &DialogWatcher::watchMoves, nullptr,
                                   GetCurrentThreadId())) {
  activeWatcher = this;
}

DialogWatcher::~DialogWatcher() {
  UnhookWindowsHookEx(hook_);
  UnhookWindowsHookEx(movesHook_);
  activeWatcher = nullptr;
}

// The box is being activated: once its modal loop runs, and it has its text and
// place, a timer reads it and answers it. When the activation leaves the open box,
// as it closes, what could take it is noted.
LRESULT CALLBACK DialogWatcher::hook(int code, WPARAM wParam, LPARAM lParam) {
  DialogWatcher* self = activeWatcher;
  if (code == HCBT_ACTIVATE && self) {
    const auto window = reinterpret_cast<HWND>(wParam);
    wchar_t className[32] = {};
    GetClassNameW(window, className, 32);
    if (std::wstring(className) == L"#32770" && window != self->dialog_) {
      self->dialog_ = window;
      SetTimer(nullptr, 0, 50, &DialogWatcher::answer);
    } else if (window != self->dialog_ && IsWindow(self->dialog_) && !self->seen.empty() &&
               !self->seen.back().activationLeft) {
      SeenDialog& seen = self->seen.back();
      seen.activationLeft = true;
      HWND owner = GetWindow(self->dialog_, GW_OWNER);
      seen.ownerEnabledAsItCloses = owner && IsWindowEnabled(owner);
      seen.watchedEnabledAsItCloses = self->watched_ && IsWindowEnabled(self->watched_);
    }
  }
  return CallNextHookEx(nullptr, code, wParam, lParam);
}

namespace {
std::string describe(const RECT& r) {
  std::ostringstream text;
  text << r.left << "," << r.top << " to " << r.right << "," << r.bottom;
  return text.str();
}
}  // namespace

// Each place a dialog box of the thread takes, with the time, from its creation on.
LRESULT CALLBACK DialogWatcher::watchMoves(int code, WPARAM wParam, LPARAM lParam) {
  DialogWatcher* self = activeWatcher;
  const auto* sent = reinterpret_cast<const CWPRETSTRUCT*>(lParam);
  if (code == HC_ACTION && self && sent->message == WM_WINDOWPOSCHANGED) {
    wchar_t className[32] = {};
    GetClassNameW(sent->hwnd, className, 32);
    if (std::wstring(className) == L"#32770") {
      RECT r{};
      GetWindowRect(sent->hwnd, &r);
      std::ostringstream move;
      move << " " << GetTickCount64() % 100000 << " ms: " << describe(r) << ";";
      self->moves_ += move.str();
    }
  }
  return CallNextHookEx(nullptr, code, wParam, lParam);
}

void CALLBACK DialogWatcher::answer(HWND, UINT, UINT_PTR timer, DWORD) {
  KillTimer(nullptr, timer);
  DialogWatcher* self = activeWatcher;
  if (!self || !IsWindow(self->dialog_)) return;
  HWND dialog = self->dialog_;
  SeenDialog seen;
  seen.caption = textOf(dialog);
  seen.text = textOf(GetDlgItem(dialog, 0xFFFF));
  // The icon's id: 0x14 on Windows, 0x440 on Wine.
  HWND icon = GetDlgItem(dialog, 0x14) ? GetDlgItem(dialog, 0x14) : GetDlgItem(dialog, 0x440);
  seen.icon = icon && IsWindowVisible(icon) && SendMessageW(icon, STM_GETICON, 0, 0) != 0;
  seen.ownerEnabled = self->watched_ ? IsWindowEnabled(self->watched_) != FALSE : true;
  RECT r{};
  GetWindowRect(dialog, &r);
  const long dx = (r.left + r.right) / 2 - GetSystemMetrics(SM_CXSCREEN) / 2;
  const long dy = (r.top + r.bottom) / 2 - GetSystemMetrics(SM_CYSCREEN) / 2;
  seen.centred = dx * dx <= 4 && dy * dy <= 2500;
  RECT work{};
  SystemParametersInfoW(SPI_GETWORKAREA, 0, &work, 0);
  std::ostringstream placement;
  placement << "at " << describe(r) << " read " << GetTickCount64() % 100000 << " ms; screen "
            << GetSystemMetrics(SM_CXSCREEN) << "x" << GetSystemMetrics(SM_CYSCREEN)
            << ", work area " << describe(work) << "; moved to" << self->moves_;
  seen.placement = placement.str();
  self->moves_.clear();
  seen.owner = GetWindow(dialog, GW_OWNER);
  seen.ownTaskBarEntry =
      !seen.owner || (GetWindowLongPtrW(dialog, GWL_EXSTYLE) & WS_EX_APPWINDOW) != 0;
  if (self->probe_) seen.resultWhileOpen = self->probe_();
  self->seen.push_back(seen);
  switch (self->answer_) {
    case Answer::Escape:
      PostMessageW(dialog, WM_KEYDOWN, VK_ESCAPE, 1);
      break;
    case Answer::Enter:
      PostMessageW(dialog, WM_KEYDOWN, VK_RETURN, 1);
      break;
    case Answer::Click:
      PostMessageW(GetDlgItem(dialog, IDOK), BM_CLICK, 0, 0);
      break;
  }
}

namespace {

// Each test's structured exceptions, named after the test; any of them fails the run,
// at the end of the tests and again once the application object is gone.
std::vector<std::string> faultsSeen;

class FaultLog : public ::testing::EmptyTestEventListener {
  void OnTestEnd(const ::testing::TestInfo& test) override {
    for (const std::string& fault : faultwatch::take()) {
      faultsSeen.push_back(std::string(test.test_suite_name()) + "." + test.name() + ": " + fault);
    }
  }
};

// A modal dialog that opens while no DialogWatcher is there to answer it fails the
// running test at once, by name, and is closed: a fault that makes the command fail
// costs milliseconds, not ctest's time-out.
class DialogWatchdog : public ::testing::EmptyTestEventListener {
  void OnTestStart(const ::testing::TestInfo&) override {
    hook_ = SetWindowsHookExW(WH_CBT, &DialogWatchdog::hook, nullptr, GetCurrentThreadId());
  }
  void OnTestEnd(const ::testing::TestInfo&) override {
    UnhookWindowsHookEx(hook_);
    hook_ = nullptr;
  }

  static LRESULT CALLBACK hook(int code, WPARAM wParam, LPARAM lParam) {
    if (code == HCBT_ACTIVATE && !activeWatcher) {
      const auto dialog = reinterpret_cast<HWND>(wParam);
      wchar_t className[32] = {};
      GetClassNameW(dialog, className, 32);
      if (std::wstring(className) == L"#32770" && dialog != unclaimed_) {
        unclaimed_ = dialog;
        // Read and closed once its modal loop runs.
        SetTimer(nullptr, 0, 10, &DialogWatchdog::close);
      }
    }
    return CallNextHookEx(nullptr, code, wParam, lParam);
  }

  static void CALLBACK close(HWND, UINT, UINT_PTR timer, DWORD) {
    KillTimer(nullptr, timer);
    if (!IsWindow(unclaimed_)) return;
    const ::testing::TestInfo* test = ::testing::UnitTest::GetInstance()->current_test_info();
    ADD_FAILURE() << "a modal dialog that nothing answers opened in "
                  << (test ? std::string(test->test_suite_name()) + "." + test->name()
                           : std::string("no test"))
                  << ": \"" << widetext::toUtf8(textOf(unclaimed_)) << "\" \""
                  << widetext::toUtf8(textOf(GetDlgItem(unclaimed_, 0xFFFF))) << "\"; closed it";
    EndDialog(unclaimed_, IDCANCEL);
  }

  HHOOK hook_ = nullptr;
  static inline HWND unclaimed_ = nullptr;
};

class FaultCheck : public ::testing::Environment {
  void TearDown() override {
    for (const std::string& fault : faultwatch::take())
      faultsSeen.push_back("between tests: " + fault);
    for (const std::string& fault : faultsSeen)
      ADD_FAILURE() << "structured exception in " << fault;
  }
};

}  // namespace

int main(int argc, char** argv) {
  faultwatch::install();
  ::testing::InitGoogleTest(&argc, argv);
  // CTest lists the cases, one test each, before any display or prefix is there.
  if (::testing::GTEST_FLAG(list_tests)) return RUN_ALL_TESTS();
  ::testing::UnitTest::GetInstance()->listeners().Append(new FaultLog);
  ::testing::UnitTest::GetInstance()->listeners().Append(new DialogWatchdog);
  ::testing::AddGlobalTestEnvironment(new FaultCheck);
  int result = 0;
  {
    Application application;
    application.setTitle(form::kApplicationTitle);
    theApplication = &application;
    result = RUN_ALL_TESTS();
  }
  for (const std::string& fault : faultwatch::take()) {
    std::fprintf(stderr, "structured exception after the tests: %s\n", fault.c_str());
    result = 1;
  }
  return result;
}
