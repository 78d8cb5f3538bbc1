// SPDX-FileCopyrightText: 2026 The Bransoli developers
// SPDX-License-Identifier: GPL-3.0-or-later
// What other programs hand the window, checked in its own process: the clipboard's
// text from an owner that left the null out (a real owner, and a block put in front of
// the paste through the imports, as Wine cannot hand one over), the accessible objects as a client
// in the same process gets them (no marshalling in between), and the activation after the failure
// message with another program's window next in line.

#include <windows.h>
// windows.h first
#include <gtest/gtest.h>
#include <oleacc.h>

#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "AccessibleIdentity.h"
#include "ImportHook.h"
#include "WindowTest.h"
#include "platform/WideText.h"

namespace {

// A clipboard owner that puts exactly the units of text, with no null after them.
void setClipboardWithoutNull(std::wstring_view text) {
  ASSERT_TRUE(OpenClipboard(nullptr));
  EmptyClipboard();
  HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE, text.size() * sizeof(wchar_t));
  ASSERT_NE(memory, nullptr);
  text.copy(static_cast<wchar_t*>(GlobalLock(memory)), text.size());
  GlobalUnlock(memory);
  SetClipboardData(CF_UNICODETEXT, memory);
  CloseClipboard();
}

// Two pages, the second a guard page: a block put at the end of the first ends where
// the guard begins. A read of the guard page is reported once, and the read then goes
// on, finding zeros; `touched` says whether one happened. The fault watch has written
// the report down by then.
class GuardedBlock {
 public:
  GuardedBlock()
      : handler_(AddVectoredExceptionHandler(0, &goOnAfterGuard)),  // after the fault watch
        pages_(static_cast<char*>(
            VirtualAlloc(nullptr, 2 * pageSize(), MEM_RESERVE | MEM_COMMIT, PAGE_READWRITE))) {
    touched_ = false;
  }
  ~GuardedBlock() {
    if (pages_) VirtualFree(pages_, 0, MEM_RELEASE);
    if (handler_) RemoveVectoredExceptionHandler(handler_);
  }
  GuardedBlock(const GuardedBlock&) = delete;
  GuardedBlock& operator=(const GuardedBlock&) = delete;

  bool ready() const { return handler_ && pages_; }
  static bool touched() { return touched_; }

  // The units of text, with no null after them, and the guard set again.
  wchar_t* put(std::wstring_view text) {
    auto* end = reinterpret_cast<wchar_t*>(pages_ + pageSize());
    start_ = end - text.size();
    text.copy(start_, text.size());
    DWORD before = 0;
    VirtualProtect(pages_ + pageSize(), pageSize(), PAGE_READWRITE | PAGE_GUARD, &before);
    return start_;
  }
  wchar_t* start() const { return start_; }
  std::size_t bytes() const {
    return static_cast<std::size_t>(pages_ + pageSize() - reinterpret_cast<char*>(start_));
  }

 private:
  static std::size_t pageSize() {
    SYSTEM_INFO system{};
    GetSystemInfo(&system);
    return system.dwPageSize;
  }
  static LONG CALLBACK goOnAfterGuard(EXCEPTION_POINTERS* exception) {
    if (exception->ExceptionRecord->ExceptionCode != STATUS_GUARD_PAGE_VIOLATION) {
      return EXCEPTION_CONTINUE_SEARCH;
    }
    touched_ = true;
    return EXCEPTION_CONTINUE_EXECUTION;
  }

  static inline bool touched_ = false;
  void* handler_;
  char* pages_;
  wchar_t* start_ = nullptr;
};

TEST(Edges, ClipboardTextWithoutANullIsReadToTheEndOfItsBlockAndNoFurther) {
  GuardedBlock block;
  ASSERT_TRUE(block.ready());
  wchar_t* start = block.put(L"123");
  EXPECT_EQ(widetext::fromBlock(start, 3 * sizeof(wchar_t)), L"123") << "the whole block";
  EXPECT_EQ(widetext::fromBlock(start, 2 * sizeof(wchar_t) + 1), L"12") << "an odd byte is no unit";
  start[1] = L'\0';
  EXPECT_EQ(widetext::fromBlock(start, 3 * sizeof(wchar_t)), L"1") << "up to the null";
  EXPECT_FALSE(GuardedBlock::touched()) << "read beyond the block";

  // Pasted into the salary box, which holds 8 bytes, at its start and in its middle,
  // from a real clipboard owner.
  ShownForm shown;
  HWND box = shown.form.Edit_Kyuuyo->handle();
  SetFocus(box);
  SetWindowTextW(box, L"");
  setClipboardWithoutNull(L"1234567890");
  typeText(U"\x16");  // what Ctrl+V types
  EXPECT_EQ(textOf(box), L"12345678") << "cut to the room";
  SetWindowTextW(box, L"56");
  SendMessageW(box, EM_SETSEL, 1, 1);
  setClipboardWithoutNull(L"34");
  typeText(U"\x16");
  // Windows hands the block over as it is; Wine 8 writes a null over its last unit.
  const std::wstring pasted = textOf(box);
  EXPECT_TRUE(pasted == L"5346" || pasted == L"536") << widetext::toUtf8(pasted);
}

// The paste's block handed to the box in place of the clipboard's, through this
// program's imports: under Wine no owner can leave the null out of what the box reads.
GuardedBlock* pasteBlock = nullptr;
HANDLE pasteHandle() { return reinterpret_cast<HANDLE>(pasteBlock); }  // no real handle's value
decltype(&GlobalLock) realGlobalLock = nullptr;
decltype(&GlobalSize) realGlobalSize = nullptr;
decltype(&GlobalUnlock) realGlobalUnlock = nullptr;

HANDLE WINAPI blockForClipboard(UINT format) {
  return format == CF_UNICODETEXT ? pasteHandle() : nullptr;
}
LPVOID WINAPI lockBlock(HGLOBAL memory) {
  return memory == pasteHandle() ? pasteBlock->start() : realGlobalLock(memory);
}
SIZE_T WINAPI sizeOfBlock(HGLOBAL memory) {
  return memory == pasteHandle() ? pasteBlock->bytes() : realGlobalSize(memory);
}
BOOL WINAPI unlockBlock(HGLOBAL memory) {
  return memory == pasteHandle() ? FALSE : realGlobalUnlock(memory);
}

TEST(Edges, APasteOfABlockWithoutANullTakesItToItsEndAndNoFurther) {
  GuardedBlock block;
  ASSERT_TRUE(block.ready());
  pasteBlock = &block;
  const ImportHook clipboard("user32.dll", "GetClipboardData",
                             reinterpret_cast<void*>(&blockForClipboard));
  const ImportHook lock("kernel32.dll", "GlobalLock", reinterpret_cast<void*>(&lockBlock));
  const ImportHook size("kernel32.dll", "GlobalSize", reinterpret_cast<void*>(&sizeOfBlock));
  const ImportHook unlock("kernel32.dll", "GlobalUnlock", reinterpret_cast<void*>(&unlockBlock));
  // The block reaches the box through the first two; a paste that never asks the
  // block's size imports no GlobalSize.
  ASSERT_TRUE(clipboard.hooked() && lock.hooked());
  realGlobalLock = lock.original<decltype(&GlobalLock)>();
  realGlobalSize = size.original<decltype(&GlobalSize)>();
  realGlobalUnlock = unlock.original<decltype(&GlobalUnlock)>();

  // The salary box holds 8 bytes.
  struct Case {
    const wchar_t* box;
    WPARAM caret;
    const wchar_t* block;
    const wchar_t* after;
  };
  ShownForm shown;
  HWND box = shown.form.Edit_Kyuuyo->handle();
  SetFocus(box);
  for (const Case& c : {Case{L"", 0, L"1234567890", L"12345678"}, Case{L"56", 0, L"34", L"3456"},
                        Case{L"56", 1, L"34", L"5346"}}) {
    SCOPED_TRACE(widetext::toUtf8(c.block) + " into " + widetext::toUtf8(c.box));
    SetWindowTextW(box, c.box);
    SendMessageW(box, EM_SETSEL, c.caret, static_cast<LPARAM>(c.caret));
    block.put(c.block);
    typeText(U"\x16");  // what Ctrl+V types
    EXPECT_EQ(textOf(box), c.after);
    EXPECT_FALSE(GuardedBlock::touched()) << "read beyond the block";
  }
  pasteBlock = nullptr;
}

// Another program, played by a thread of its own: what `enter` does there holds from
// the constructor's return until the destructor, which has the thread run `leave` and
// end. The thread answers its messages meanwhile.
class AnotherProgram {
 public:
  AnotherProgram(std::function<void()> enter, std::function<void()> leave)
      : enter_(std::move(enter)),
        leave_(std::move(leave)),
        ready_(CreateEventW(nullptr, TRUE, FALSE, nullptr)),
        thread_(CreateThread(nullptr, 0, &run, this, 0, &threadId_)) {
    if (thread_) WaitForSingleObject(ready_, 10000);
  }
  ~AnotherProgram() {
    PostThreadMessageW(threadId_, WM_QUIT, 0, 0);
    if (thread_) WaitForSingleObject(thread_, 10000);
    for (HANDLE handle : {thread_, ready_}) {
      if (handle) CloseHandle(handle);
    }
  }
  AnotherProgram(const AnotherProgram&) = delete;
  AnotherProgram& operator=(const AnotherProgram&) = delete;

 private:
  static DWORD WINAPI run(void* parameter) {
    auto* self = static_cast<AnotherProgram*>(parameter);
    self->enter_();
    MSG message;
    PeekMessageW(&message, nullptr, 0, 0, PM_NOREMOVE);  // the queue WM_QUIT is posted to
    SetEvent(self->ready_);
    while (GetMessageW(&message, nullptr, 0, 0) > 0) DispatchMessageW(&message);
    self->leave_();
    return 0;
  }

  std::function<void()> enter_;
  std::function<void()> leave_;
  HANDLE ready_;
  DWORD threadId_ = 0;
  HANDLE thread_;
};

// Another program holding the clipboard open for as long as the object lives.
struct ClipboardHeldOpen {
  bool held = false;
  AnotherProgram program{[this] { held = OpenClipboard(nullptr) != FALSE; },
                         [this] {
                           if (held) CloseClipboard();
                         }};
};

// A paste the clipboard refuses is a refused insertion: the box stays as it was and
// the alert sounds, as when the text does not fit.
TEST(Edges, APasteWhileAnotherProgramHoldsTheClipboardAlerts) {
  ShownForm shown;
  EditBox* salary = shown.form.Edit_Kyuuyo;
  int alerts = 0;
  salary->alert = [&alerts] { ++alerts; };
  HWND box = salary->handle();
  SetFocus(box);
  SetWindowTextW(box, L"1");
  SendMessageW(box, EM_SETSEL, 1, 1);
  setClipboard(U"2");
  {
    ClipboardHeldOpen other;
    ASSERT_TRUE(other.held);
    typeText(U"\x16");  // what Ctrl+V types
    EXPECT_EQ(textOf(box), L"1");
    EXPECT_EQ(alerts, 1);
  }
  typeText(U"\x16");
  EXPECT_EQ(textOf(box), L"12") << "the same paste once the clipboard is free";
  EXPECT_EQ(alerts, 1);
}

// Another program's window, visible and enabled, for as long as the object lives: the
// window the system would activate if the form could not take the activation back.
struct AnotherProgramsWindow {
  HWND window = nullptr;
  AnotherProgram program{[this] {
                           window = CreateWindowExW(0, L"STATIC", L"Another program",
                                                    WS_OVERLAPPEDWINDOW, 40, 40, 300, 200, nullptr,
                                                    nullptr, nullptr, nullptr);
                           if (window) ShowWindow(window, SW_SHOWNOACTIVATE);
                         },
                         [this] {
                           if (window) DestroyWindow(window);
                         }};
};

// Windows hands the activation of a closing box to its owner only if the box found
// the owner enabled; else to the next window in z-order, here the other program's.
// Wine enables the owner whatever it found and leaves the choice to the window
// manager, which may pick the other window a moment later; so the check is on what
// the program sets: the windows' states as the activation leaves the box, and the
// active window and the focus once the key that opened the box is handled.
TEST(Edges, AfterTheFailureMessageTheFormIsActiveAgainPastAnotherProgramsWindow) {
  const AnotherProgramsWindow other;
  ASSERT_NE(other.window, nullptr);
  ShownForm shown;
  TForm1& form = shown.form;
  ASSERT_EQ(GetActiveWindow(), form.handle());
  SetFocus(form.Edit_Kyuuyo->handle());
  SetWindowTextW(form.Edit_Kyuuyo->handle(), L"-5");
  DialogWatcher watcher(DialogWatcher::Answer::Enter, form.handle());
  // Enter in the salary box, its key-down taken from the queue and dispatched alone:
  // it calculates, and the box opens and closes within the dispatch.
  PostMessageW(form.Edit_Kyuuyo->handle(), WM_KEYDOWN, VK_RETURN, keyData(VK_RETURN));
  MSG enter{};
  ASSERT_TRUE(PeekMessageW(&enter, form.Edit_Kyuuyo->handle(), WM_KEYDOWN, WM_KEYDOWN, PM_REMOVE));
  app().dispatch(enter);
  const HWND active = GetActiveWindow();
  const HWND focus = GetFocus();
  ASSERT_EQ(watcher.seen.size(), 1u);
  const SeenDialog& seen = watcher.seen.front();
  EXPECT_FALSE(seen.ownerEnabled) << "the form takes no input while the box is open";
  ASSERT_TRUE(seen.activationLeft);
  EXPECT_TRUE(seen.ownerEnabledAsItCloses) << "the box's owner, to take the activation";
  EXPECT_TRUE(seen.watchedEnabledAsItCloses) << "the form, to take it from the owner";
  EXPECT_EQ(active, form.handle());
  EXPECT_EQ(focus, form.Edit_Kyuuyo->handle());
  PostMessageW(form.Edit_Kyuuyo->handle(), WM_KEYUP, VK_RETURN, keyData(VK_RETURN, true));
  pump();
  EXPECT_EQ(textOf(form.Edit_Kyuuyo->handle()), L"-5");
}

struct ComApartment {
  ComApartment() : initialized(SUCCEEDED(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED))) {}
  ~ComApartment() {
    if (initialized) CoUninitialize();
  }
  ComApartment(const ComApartment&) = delete;
  ComApartment& operator=(const ComApartment&) = delete;
  bool initialized;
};

TEST(Edges, AccessibleObjectsKeepComsIdentityAndLateBindingReadsTheirTexts) {
  const ComApartment com;
  ShownForm shown;
  TForm1& form = shown.form;
  for (const Control* control :
       std::initializer_list<const Control*>{form.Edit_Zeigaku, form.Edit_Kyuuyo,
                                             form.Edit_FuyouCnt, form.RadioGroup1, form.Button2}) {
    IAccessible* object = nullptr;
    ASSERT_TRUE(SUCCEEDED(AccessibleObjectFromWindow(
                    control->handle(), static_cast<DWORD>(OBJID_CLIENT), __uuidof(IAccessible),
                    reinterpret_cast<void**>(&object))) &&
                object);
    std::string interfaces;
    const std::vector<std::string> broken = accessibleidentity::violations(object, &interfaces);
    std::string lines;
    for (const std::string& rule : broken) lines += "\n  " + rule;
    EXPECT_TRUE(broken.empty()) << control->described().name << " hands out " << interfaces
                                << lines;
    object->Release();
  }
}

}  // namespace
