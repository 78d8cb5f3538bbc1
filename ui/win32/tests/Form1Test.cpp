// SPDX-FileCopyrightText: 2026 The Bransoli developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The Windows window's own behaviour: what the shared cases and the input-path table
// cannot say in keys and texts (frame, scroll bars, tooltip, dialogs, events, the
// input method's characters and the bytes its result raises, the application window).

#include <windows.h>
// windows.h first
#include <commctrl.h>
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <type_traits>

#include "Cp932.h"
#include "FormDescription.h"
#include "WindowTest.h"
#include "platform/AccessibleProxy.h"
#include "platform/WideText.h"

namespace {

std::wstring text(const Control* control) { return textOf(control->handle()); }

std::pair<DWORD, DWORD> selection(HWND edit) {
  DWORD start = 0;
  DWORD end = 0;
  SendMessageW(edit, EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
  return {start, end};
}

// Form1 names the application's window while it lives, and no window after it.
TEST(Form1, TheGlobalNamesNoWindowOnceItsFormIsGone) {
  auto form = std::make_unique<TForm1>(&app());
  Form1 = form.get();
  form.reset();
  EXPECT_EQ(Form1, nullptr);
}

TEST(Form1, OpensAtItsDesignedBoundsWithZerosNashiAndTheResultSelected) {
  ShownForm shown;
  TForm1& form = shown.form;
  RECT outer{};
  GetWindowRect(form.handle(), &outer);
  const int dpi = form.dpi();
  EXPECT_EQ(outer.left, 200);
  EXPECT_EQ(outer.top, 107);
  EXPECT_EQ(outer.right - outer.left, MulDiv(369, dpi, 96));
  EXPECT_EQ(outer.bottom - outer.top, MulDiv(251, dpi, 96));
  EXPECT_EQ(textOf(form.handle()), L"Bransoli");
  EXPECT_EQ(text(form.Edit_Kyuuyo), L"0");
  EXPECT_EQ(text(form.Edit_FuyouCnt), L"0");
  EXPECT_EQ(text(form.Edit_Zeigaku), L"0");
  EXPECT_EQ(form.RadioGroup1->itemIndex(), 0);
  EXPECT_EQ(GetFocus(), form.Edit_Zeigaku->handle());
  EXPECT_EQ(selection(form.Edit_Zeigaku->handle()), std::make_pair(DWORD{0}, DWORD{1}));
}

TEST(Form1, BelongsToTheApplicationWindowThatCarriesTheTaskBarEntry) {
  ShownForm shown;
  HWND owner = GetWindow(shown.form.handle(), GW_OWNER);
  ASSERT_EQ(owner, app().handle());
  EXPECT_EQ(textOf(owner), L"Quilmark");
  EXPECT_FALSE(GetWindowLongPtrW(shown.form.handle(), GWL_EXSTYLE) & WS_EX_APPWINDOW);
  EXPECT_NE(GetClassLongPtrW(owner, GCLP_HICON), 0);
  EXPECT_NE(GetClassLongPtrW(shown.form.handle(), GCLP_HICON), 0);
}

TEST(Form1, OffersNoMaximiseAnywhere) {
  ShownForm shown;
  HWND window = shown.form.handle();
  EXPECT_FALSE(GetWindowLongPtrW(window, GWL_STYLE) & WS_MAXIMIZEBOX);
  EXPECT_TRUE(GetWindowLongPtrW(window, GWL_STYLE) & WS_MINIMIZEBOX);
  EXPECT_EQ(GetMenuState(GetSystemMenu(window, FALSE), SC_MAXIMIZE, MF_BYCOMMAND), 0xFFFFFFFFu);
  EXPECT_EQ(GetMenuState(GetSystemMenu(app().handle(), FALSE), SC_MAXIMIZE, MF_BYCOMMAND),
            0xFFFFFFFFu);
  SendMessageW(window, WM_SYSCOMMAND, SC_MAXIMIZE, 0);
  EXPECT_FALSE(IsZoomed(window));
}

struct FontDeleter {
  void operator()(HFONT font) const { DeleteObject(font); }
};

// A label drawn in a wider font than designed (a fallback face) stays within the
// scroll range: scrolled to the far right, the whole of Label6 is in view.
TEST(Form1, TheScrollRangeCoversALabelWiderThanDesigned) {
  std::unique_ptr<std::remove_pointer_t<HFONT>, FontDeleter> wide;  // outlives the form
  ShownForm shown;
  TForm1& form = shown.form;
  HWND window = form.handle();
  HWND label = form.Label6->handle();
  LOGFONTW face{};
  GetObjectW(reinterpret_cast<HFONT>(SendMessageW(label, WM_GETFONT, 0, 0)), sizeof(face), &face);
  face.lfHeight *= 2;
  wide.reset(CreateFontIndirectW(&face));
  SendMessageW(label, WM_SETFONT, reinterpret_cast<WPARAM>(wide.get()), FALSE);
  SetWindowPos(window, nullptr, 0, 0, 200, 150, SWP_NOMOVE | SWP_NOZORDER);
  pump();
  SendMessageW(window, WM_HSCROLL, SB_RIGHT, 0);
  SendMessageW(window, WM_VSCROLL, SB_TOP, 0);
  RECT r{};
  GetWindowRect(label, &r);
  MapWindowPoints(nullptr, window, reinterpret_cast<POINT*>(&r), 2);
  ASSERT_GT(r.right - r.left, MulDiv(114, form.dpi(), 96)) << "the label is wider than designed";
  RECT client{};
  GetClientRect(window, &client);
  EXPECT_LE(r.right, client.right);
}

// The width of the icon the window shows, its own or else its class's; 0 for none.
int iconWidth(HWND window, WPARAM which) {
  auto icon = reinterpret_cast<HICON>(SendMessageW(window, WM_GETICON, which, 0));
  if (!icon) {
    icon = reinterpret_cast<HICON>(
        GetClassLongPtrW(window, which == ICON_SMALL ? GCLP_HICONSM : GCLP_HICON));
  }
  ICONINFO info{};
  if (!icon || !GetIconInfo(icon, &info)) return 0;
  BITMAP bitmap{};
  GetObjectW(info.hbmColor ? info.hbmColor : info.hbmMask, sizeof(bitmap), &bitmap);
  if (info.hbmColor) DeleteObject(info.hbmColor);
  if (info.hbmMask) DeleteObject(info.hbmMask);
  return bitmap.bmWidth;
}

// The icons are drawn for the window's DPI: 16 and 32 pixels at 96 dpi, half as large
// again after a move to a monitor of 144 dpi, and back after the move back.
TEST(Form1, TheIconsFollowTheWindowsDpi) {
  ShownForm shown;
  HWND window = shown.form.handle();
  const int dpi = shown.form.dpi();
  EXPECT_EQ(iconWidth(window, ICON_SMALL), MulDiv(16, dpi, 96));
  EXPECT_EQ(iconWidth(window, ICON_BIG), MulDiv(32, dpi, 96));
  RECT suggested{};
  GetWindowRect(window, &suggested);
  SendMessageW(window, WM_DPICHANGED, MAKEWPARAM(144, 144), reinterpret_cast<LPARAM>(&suggested));
  EXPECT_EQ(iconWidth(window, ICON_SMALL), 24);
  EXPECT_EQ(iconWidth(window, ICON_BIG), 48);
  GetWindowRect(window, &suggested);
  SendMessageW(window, WM_DPICHANGED, MAKEWPARAM(dpi, dpi), reinterpret_cast<LPARAM>(&suggested));
  EXPECT_EQ(iconWidth(window, ICON_SMALL), MulDiv(16, dpi, 96));
  EXPECT_EQ(iconWidth(window, ICON_BIG), MulDiv(32, dpi, 96));
}

TEST(Form1, ScrollBarsAppearOnlyWhenTheClientIsSmallerThanTheControls) {
  ShownForm shown;
  HWND window = shown.form.handle();
  auto bars = [&] { return GetWindowLongPtrW(window, GWL_STYLE) & (WS_HSCROLL | WS_VSCROLL); };
  EXPECT_EQ(bars(), 0);
  RECT before{};
  GetWindowRect(shown.form.Edit_Zeigaku->handle(), &before);
  SetWindowPos(window, nullptr, 0, 0, 200, 150, SWP_NOMOVE | SWP_NOZORDER);
  pump();
  EXPECT_EQ(bars(), WS_HSCROLL | WS_VSCROLL);
  SendMessageW(window, WM_VSCROLL, SB_BOTTOM, 0);
  RECT after{};
  GetWindowRect(shown.form.Edit_Zeigaku->handle(), &after);
  EXPECT_LT(after.top, before.top) << "scrolling down moves the controls up";
  SetWindowPos(window, nullptr, 0, 0, 600, 400, SWP_NOMOVE | SWP_NOZORDER);
  pump();
  EXPECT_EQ(bars(), 0);
  GetWindowRect(shown.form.Edit_Zeigaku->handle(), &after);
  EXPECT_EQ(after.top, before.top) << "a large window shows the controls where they were";
}

// Every stop of the tab cycle, the result box included, lies wholly inside the client
// area once it has the focus, in a window too small to show them all.
TEST(Form1, InASmallWindowTabScrollsTheFocusedControlIntoView) {
  ShownForm shown;
  TForm1& form = shown.form;
  HWND window = form.handle();
  SetWindowPos(window, nullptr, 0, 0, 200, 150, SWP_NOMOVE | SWP_NOZORDER);
  pump();
  RECT client{};
  GetClientRect(window, &client);
  for (std::size_t i = 0; i <= form.tabOrder().size(); ++i) {
    pressKey(VK_TAB);
    const Control* focused = form.controlOwning(GetFocus());
    ASSERT_NE(focused, nullptr);
    SCOPED_TRACE(std::string(focused->described().name));
    RECT r{};
    GetWindowRect(focused->handle(), &r);
    MapWindowPoints(nullptr, window, reinterpret_cast<POINT*>(&r), 2);
    EXPECT_GE(r.left, 0);
    EXPECT_GE(r.top, 0);
    EXPECT_LE(r.right, client.right);
    EXPECT_LE(r.bottom, client.bottom);
  }
}

BOOL CALLBACK collectTooltips(HWND window, LPARAM found) {
  wchar_t className[64] = {};
  GetClassNameW(window, className, 64);
  if (std::wstring(className) == TOOLTIPS_CLASSW) {
    reinterpret_cast<std::vector<HWND>*>(found)->push_back(window);
  }
  return TRUE;
}

TEST(Form1, OnlyTheButtonHasATooltip) {
  ShownForm shown;
  std::vector<HWND> tooltips;
  EnumThreadWindows(GetCurrentThreadId(), collectTooltips, reinterpret_cast<LPARAM>(&tooltips));
  ASSERT_EQ(tooltips.size(), 1u);
  ASSERT_EQ(SendMessageW(tooltips[0], TTM_GETTOOLCOUNT, 0, 0), 1);
  wchar_t hint[80] = {};
  TTTOOLINFOW tool{};
  tool.cbSize = sizeof(tool);
  tool.lpszText = hint;
  ASSERT_TRUE(SendMessageW(tooltips[0], TTM_ENUMTOOLSW, 0, reinterpret_cast<LPARAM>(&tool)));
  EXPECT_EQ(reinterpret_cast<HWND>(tool.uId), shown.form.Button2->handle());
  EXPECT_EQ(std::wstring(hint), L"税額を算出します。");
}

TEST(Form1, AClickPlacesTheCaretWithoutSelecting) {
  ShownForm shown;
  HWND box = shown.form.Edit_FuyouCnt->handle();
  PostMessageW(box, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(40, 5));
  PostMessageW(box, WM_LBUTTONUP, 0, MAKELPARAM(40, 5));
  pump();
  ASSERT_EQ(GetFocus(), box);
  const auto [start, end] = selection(box);
  EXPECT_EQ(start, end);
}

TEST(Form1, KeyDownCarriesTheVirtualKeyAndEachCharacterOneEventPerByteBeforeTheBoxTakesIt) {
  ShownForm shown;
  TForm1& form = shown.form;
  std::vector<std::string> events;
  form.Edit_Kyuuyo->onKeyDown = [&](Control*, WORD& key, ShiftState) {
    events.push_back("down " + std::to_string(key));
  };
  form.Edit_Kyuuyo->onKeyPress = [&](Control*, char& key) {
    events.push_back("press " + std::to_string(static_cast<unsigned char>(key)) + " before '" +
                     widetext::toUtf8(text(form.Edit_Kyuuyo)) + "'");
  };
  SetFocus(form.Edit_Kyuuyo->handle());
  pressKey(VK_DELETE);
  typeText(U"あ");
  pressKey(VK_RETURN);
  const std::vector<std::string> expected{"down 46", "press 130 before ''", "press 160 before ''",
                                          "down 13", "press 13 before 'あ'"};
  EXPECT_EQ(events, expected);
}

TEST(Form1, InputMethodCharactersCountTheirBytesAndResetTheResult) {
  ShownForm shown;
  TForm1& form = shown.form;
  SetWindowTextW(form.Edit_Zeigaku->handle(), L"8000");
  HWND box = form.Edit_FuyouCnt->handle();
  SetFocus(box);
  PostMessageW(box, WM_IME_CHAR, L'２', 1);
  PostMessageW(box, WM_IME_CHAR, L'3', 1);
  pump();
  EXPECT_EQ(text(form.Edit_FuyouCnt), L"２");
  EXPECT_EQ(text(form.Edit_Zeigaku), L"0");
}

TEST(Form1, EnterOnTheButtonCalculatesButNotWithAModifierNorOnASpouseChoice) {
  ShownForm shown;
  TForm1& form = shown.form;
  HWND salary = form.Edit_Kyuuyo->handle();
  SetWindowTextW(salary, L"00012");
  SetFocus(form.RadioGroup1->button(0));
  pressKey(VK_RETURN);
  EXPECT_EQ(text(form.Edit_Kyuuyo), L"00012") << "Enter on a spouse choice does nothing";
  SetFocus(form.Button2->handle());
  pressKey(VK_RETURN, true);
  EXPECT_EQ(text(form.Edit_Kyuuyo), L"00012") << "Shift+Enter does not click";
  pressKey(VK_RETURN);
  EXPECT_EQ(text(form.Edit_Kyuuyo), L"12");
}

// The keyboard repeats a held key as WM_KEYDOWN with bit 30 set (the key was down).
TEST(Form1, EnterHeldDownOnTheButtonCalculatesOncePerPress) {
  ShownForm shown;
  TForm1& form = shown.form;
  int clicks = 0;
  form.Button2->onClick = [&] { ++clicks; };
  HWND button = form.Button2->handle();
  SetFocus(button);
  const LPARAM wasDown = LPARAM{1} << 30;
  for (int press = 1; press <= 2; ++press) {
    PostMessageW(button, WM_KEYDOWN, VK_RETURN, keyData(VK_RETURN));
    for (int repeat = 0; repeat < 5; ++repeat) {
      PostMessageW(button, WM_KEYDOWN, VK_RETURN, keyData(VK_RETURN) | wasDown);
    }
    PostMessageW(button, WM_KEYUP, VK_RETURN, keyData(VK_RETURN, true));
    pump();
    EXPECT_EQ(clicks, press);
  }
}

TEST(Form1, ArrowKeysMoveTheSpouseSelectionAndItsTabStop) {
  ShownForm shown;
  TForm1& form = shown.form;
  SetFocus(form.RadioGroup1->button(0));
  pressKey(VK_RIGHT);
  EXPECT_EQ(form.RadioGroup1->itemIndex(), 1);
  EXPECT_EQ(GetFocus(), form.RadioGroup1->button(1));
  EXPECT_TRUE(GetWindowLongPtrW(form.RadioGroup1->button(1), GWL_STYLE) & WS_TABSTOP);
  EXPECT_FALSE(GetWindowLongPtrW(form.RadioGroup1->button(0), GWL_STYLE) & WS_TABSTOP);
  EXPECT_EQ(text(form.Edit_Zeigaku), L"0") << "choosing runs no code of the program";
}

TEST(Form1, AnInputMethodsResultIsOneInsertionCutToTheRoom) {
  ShownForm shown;
  TForm1& form = shown.form;
  SetWindowTextW(form.Edit_Zeigaku->handle(), L"8000");
  HWND box = form.Edit_FuyouCnt->handle();
  SetFocus(box);
  std::string raised;
  form.Edit_FuyouCnt->onKeyPress = [&](Control*, char& key) { raised += key; };
  commitComposition(box, U"4１");
  EXPECT_EQ(text(form.Edit_FuyouCnt), L"4") << "the double-byte character no longer fits";
  EXPECT_EQ(raised, "4\x82\x50") << "one character event per byte of the whole result";
}

// A screen reader or other assistive technology sets a box's whole value through
// Active Accessibility: the user's input, cut like a paste, silently.
TEST(Form1, AValueSetByAssistiveTechnologyIsCutToTheBoxAndNeverReachesTheResult) {
  ShownForm shown;
  TForm1& form = shown.form;
  int alerts = 0;
  for (EditBox* box : {form.Edit_Zeigaku, form.Edit_Kyuuyo, form.Edit_FuyouCnt}) {
    box->alert = [&alerts] { ++alerts; };
  }
  const auto setValue = [](EditBox* box, const wchar_t* value) {
    IAccessible* accessible = createAccessibleProxy(box->handle(), L"", L"");
    EXPECT_NE(accessible, nullptr);
    if (!accessible) return E_FAIL;
    VARIANT self{};
    self.vt = VT_I4;
    self.lVal = CHILDID_SELF;
    BSTR text = SysAllocString(value);
    const HRESULT result = accessible->put_accValue(self, text);
    SysFreeString(text);
    accessible->Release();
    return result;
  };
  EXPECT_EQ(setValue(form.Edit_Kyuuyo, L"12345678901"), S_OK);
  EXPECT_EQ(text(form.Edit_Kyuuyo), L"12345678") << "cut at 8 bytes";
  EXPECT_EQ(setValue(form.Edit_FuyouCnt, L"税額"), S_OK);
  EXPECT_EQ(text(form.Edit_FuyouCnt), L"税");
  EXPECT_EQ(setValue(form.Edit_FuyouCnt, L"\t1"), E_ACCESSDENIED) << "refused whole";
  EXPECT_EQ(text(form.Edit_FuyouCnt), L"税");
  SetWindowTextW(form.Edit_Zeigaku->handle(), L"13070");
  EXPECT_EQ(setValue(form.Edit_Zeigaku, L"1"), E_ACCESSDENIED);
  EXPECT_EQ(text(form.Edit_Zeigaku), L"13070") << "the result box takes nothing";
  EXPECT_EQ(setValue(form.Edit_Kyuuyo, L""), S_OK);
  EXPECT_EQ(text(form.Edit_Kyuuyo), L"") << "an empty value empties the box";
  EXPECT_EQ(alerts, 0);
}

TEST(Form1, TheProgramSetsLongerTextsThanTheUserMayType) {
  ShownForm shown;
  TForm1& form = shown.form;
  SetWindowTextW(form.Edit_FuyouCnt->handle(), L"12345");
  SetFocus(form.Edit_Kyuuyo->handle());
  pressKey(VK_RETURN);
  EXPECT_EQ(text(form.Edit_FuyouCnt), L"12345");
}

TEST(Form1, FailureMessageIsPlainModalCentredAndEscapeEnterOrAClickClosesIt) {
  for (auto answer : {DialogWatcher::Answer::Escape, DialogWatcher::Answer::Enter,
                      DialogWatcher::Answer::Click}) {
    ShownForm shown;
    TForm1& form = shown.form;
    SetWindowTextW(form.Edit_Zeigaku->handle(), L"13070");
    DialogWatcher watcher(answer, form.handle(), [&] { return text(form.Edit_Zeigaku); });
    SetWindowTextW(form.Edit_Kyuuyo->handle(), L"-5");
    SendMessageW(form.Button2->handle(), BM_CLICK, 0, 0);
    pump();
    ASSERT_EQ(watcher.seen.size(), 1u);
    const SeenDialog& seen = watcher.seen.front();
    EXPECT_EQ(seen.caption, L"Quilmark");
    EXPECT_EQ(seen.text, L"源泉徴収税計算関数エラー終了");
    EXPECT_FALSE(seen.icon);
    EXPECT_FALSE(seen.ownerEnabled);
    EXPECT_TRUE(seen.centred) << seen.placement;
    EXPECT_EQ(seen.owner, app().handle()) << "owned by the window with the task bar entry";
    EXPECT_FALSE(seen.ownTaskBarEntry);
    EXPECT_EQ(seen.resultWhileOpen, L"13070") << "written only once the box is closed";
    EXPECT_EQ(text(form.Edit_Zeigaku), L"0");
    EXPECT_TRUE(IsWindowEnabled(form.handle()));
    EXPECT_TRUE(seen.activationLeft && seen.ownerEnabledAsItCloses && seen.watchedEnabledAsItCloses)
        << "the owner and the form enabled by the time the box hands the activation back";
  }
}

TEST(Form1, AnExceptionFromAHandlerIsShownAndTheWindowStaysUsable) {
  ShownForm shown;
  TForm1& form = shown.form;
  DialogWatcher watcher;
  form.Edit_Kyuuyo->onKeyDown = [](Control*, WORD&, ShiftState) {
    throw std::runtime_error("Access violation");
  };
  SetFocus(form.Edit_Kyuuyo->handle());
  pressKey(VK_DELETE);
  ASSERT_EQ(watcher.seen.size(), 1u);
  EXPECT_EQ(watcher.seen[0].caption, L"Quilmark");
  EXPECT_EQ(watcher.seen[0].text, L"Access violation.");
  EXPECT_TRUE(watcher.seen[0].icon);
  EXPECT_EQ(watcher.seen[0].owner, app().handle());
  EXPECT_FALSE(watcher.seen[0].ownTaskBarEntry);
  typeText(U"7");
  EXPECT_EQ(text(form.Edit_Kyuuyo), L"7");
}

// A window whose form description cannot be read.
class UnreadableForm : public Form {
 public:
  explicit UnreadableForm(Application* owner) : Form(owner, form::kForm1) {
    throw std::runtime_error("Resource TForm1 not found");
  }
};

// A window that builds a label where its description has the salary box.
class MisbuiltForm : public Form {
 public:
  explicit MisbuiltForm(Application* owner) : Form(owner, form::kForm1) {
    add<Label>("Edit_Kyuuyo");
  }
};

TEST(Startup, AControlBuiltAsAnotherKindThanDescribedIsRefused) {
  EXPECT_THROW(MisbuiltForm{&app()}, std::logic_error);
}

BOOL CALLBACK countVisible(HWND window, LPARAM count) {
  if (IsWindowVisible(window)) ++*reinterpret_cast<int*>(count);
  return TRUE;
}

TEST(Startup, AFailureWhileCreatingTheWindowShowsTheExceptionDialogAndExitsZero) {
  DialogWatcher watcher;
  UnreadableForm* form = nullptr;
  bool ran = false;
  const int exitCode = runStartUp([&] {
    app().createForm(form);
    ran = true;
  });
  EXPECT_EQ(exitCode, 0);
  EXPECT_FALSE(ran);
  ASSERT_EQ(watcher.seen.size(), 1u);
  EXPECT_EQ(watcher.seen[0].caption, L"Quilmark");
  EXPECT_EQ(watcher.seen[0].text, L"Resource TForm1 not found.");
  EXPECT_TRUE(watcher.seen[0].icon);
  int visible = 0;
  EnumThreadWindows(GetCurrentThreadId(), countVisible, reinterpret_cast<LPARAM>(&visible));
  EXPECT_EQ(visible, 0);
}

TEST(Startup, AnExceptionOfAnyTypeIsShownAsUnexpectedError) {
  DialogWatcher watcher;
  EXPECT_EQ(runStartUp([] { throw 42; }), 0);
  ASSERT_EQ(watcher.seen.size(), 1u);
  EXPECT_EQ(watcher.seen[0].text, L"Unexpected error.");
}

// A window that fails once its controls exist, with the focus in a box: destroying
// it sends the controls WM_KILLFOCUS, WM_IME_SETCONTEXT and WM_DESTROY, which their
// objects must still be there to handle (the fault watch fails the run otherwise).
class FailingOnceShown : public TForm1 {
 public:
  explicit FailingOnceShown(Application* owner) : TForm1(owner) {
    show();
    SetForegroundWindow(handle());
    SetFocus(Edit_Kyuuyo->handle());
    pump();
    throw std::runtime_error("Cannot read the settings");
  }
};

TEST(Startup, AFailureAfterTheControlsExistClosesTheWindowAndShowsTheDialog) {
  DialogWatcher watcher;
  FailingOnceShown* form = nullptr;
  runStartUp([&] { app().createForm(form); });
  ASSERT_EQ(watcher.seen.size(), 1u);
  EXPECT_EQ(watcher.seen[0].text, L"Cannot read the settings.");
  int visible = 0;
  EnumThreadWindows(GetCurrentThreadId(), countVisible, reinterpret_cast<LPARAM>(&visible));
  EXPECT_EQ(visible, 0);
}

TEST(Form1, MinimisingHidesTheWindowBehindTheTaskBarEntryAndRestoringBringsTheFocusBack) {
  TForm1* form = nullptr;
  app().createForm(form);
  form->show();
  SetForegroundWindow(form->handle());
  pump();
  SetFocus(form->Edit_FuyouCnt->handle());
  SendMessageW(form->handle(), WM_SYSCOMMAND, SC_MINIMIZE, 0);
  pump();
  EXPECT_FALSE(IsWindowVisible(form->handle()));
  EXPECT_TRUE(IsIconic(app().handle()));
  SendMessageW(app().handle(), WM_SYSCOMMAND, SC_RESTORE, 0);
  pump();
  EXPECT_TRUE(IsWindowVisible(form->handle()));
  EXPECT_FALSE(IsIconic(app().handle()));
  EXPECT_EQ(GetFocus(), form->Edit_FuyouCnt->handle());
  SendMessageW(form->handle(), WM_CLOSE, 0, 0);
  ShowWindow(app().handle(), SW_HIDE);
}

// Windows' accessibility names an edit box after the static text just before it in
// z-order (Wine's oleacc gives no IAccessible for an edit box to check the name with).
TEST(Form1, EachBoxFollowsItsLabelInZOrderForScreenReaders) {
  ShownForm shown;
  TForm1& form = shown.form;
  const std::vector<std::pair<Control*, Label*>> named{{form.Edit_Zeigaku, form.Label1},
                                                       {form.Edit_Kyuuyo, form.Label2},
                                                       {form.Edit_FuyouCnt, form.Label3},
                                                       {form.RadioGroup1, form.Label8}};
  for (const auto& [control, label] : named) {
    SCOPED_TRACE(std::string(control->described().name));
    EXPECT_EQ(GetWindow(control->handle(), GW_HWNDPREV), label->handle());
    EXPECT_EQ(text(label).find(L'&'), std::wstring::npos) << "no accelerator in the name";
  }
  for (int choice = 0; choice < form.RadioGroup1->count(); ++choice) {
    EXPECT_FALSE(textOf(form.RadioGroup1->button(choice)).empty()) << "a choice names itself";
  }
}

// Closing the window while its message is open is refused, whoever asks: the form's
// close, and the task bar's Close on the application window, which hands it on.
TEST(Form1, ACloseRequestWhileTheMessageIsOpenIsRefused) {
  for (const bool fromTaskBar : {false, true}) {
    ShownForm shown;
    TForm1& form = shown.form;
    const HWND window = form.handle();
    DialogWatcher watcher(DialogWatcher::Answer::Escape, window, [&] {
      SendMessageW(fromTaskBar ? app().handle() : window, WM_CLOSE, 0, 0);
      pump();
      return std::wstring(IsWindow(window) ? L"open" : L"closed");
    });
    SetWindowTextW(form.Edit_Kyuuyo->handle(), L"-5");
    SendMessageW(form.Button2->handle(), BM_CLICK, 0, 0);
    pump();
    ASSERT_EQ(watcher.seen.size(), 1u);
    EXPECT_EQ(watcher.seen.front().resultWhileOpen, L"open") << fromTaskBar;
    EXPECT_TRUE(IsWindow(window));
  }
}

TEST(Cp932Windows, WidthsAndTextsFromWindowsOwnTables) {
  EXPECT_EQ(cp932::width(U'7'), 1u);
  EXPECT_EQ(cp932::width(U'\uFF71'), 1u);  // half-width katakana
  EXPECT_EQ(cp932::width(U'あ'), 2u);
  EXPECT_EQ(cp932::width(U'\u2460'), 2u);  // circled one, an NEC special character
  EXPECT_EQ(cp932::width(U'\u20AC'), 0u);  // the euro sign: not in the code page
  EXPECT_EQ(cp932::width(U'\U0001F600'), 0u);
  EXPECT_EQ(cp932::width(static_cast<char32_t>(0xD800)), 0u);  // a lone surrogate is no character
  EXPECT_EQ(cp932::width(U'\u00E9'), 0u);                      // no best-fit "e" for é
  EXPECT_EQ(cp932::encode(U"税額\u20AC"), "\x90\xC5\x8A\x7A?");
  EXPECT_EQ(cp932::decode("\x90\xC5\x8A\x7A"), U"税額");
  EXPECT_EQ(cp932::decode("1\x82"), U"1\uFFFD");
  EXPECT_EQ(cp932::length(U"\uFF71あ1"), 4u);
}

}  // namespace
