// SPDX-FileCopyrightText: 2026 The Bransoli developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Reads the running program through Active Accessibility from another process, the
// way a screen reader does, and prints UTF-8 lines:
//
//   msaa_probe tree     one line per control of the form, in z-order:
//                       <control>|role=<role>|name=<name>|description=<text>|value=<v>
//   msaa_probe events   hooks the program's WinEvents out of process and prints one
//                       line per event until `msaa_probe stop` (or 60 s):
//                       event=<event>|control=<control>[|name=<name>|value=<value>]
//                       after a first line "ready"; the object's name and value are
//                       read with AccessibleObjectFromEvent while the hook runs
//   msaa_probe stop     ends a running `msaa_probe events`
//   msaa_probe identity for each control with an accessible object of the program's
//                       own, COM's identity rules and the late-bound texts
//                       (AccessibleIdentity.h): one line per control,
//                       <control>|interfaces=<names>|name=<n>|description=<d>, and
//                       one line "broken=<control>: <rule>" per broken rule
//
// Exit code 0 when it found what it looked for, 1 otherwise.

#include <fcntl.h>
#include <io.h>
#include <oleacc.h>
#include <windows.h>

#include <cstdio>
#include <string>
#include <vector>

#include "AccessibleIdentity.h"
#include "ControlNames.h"

namespace {

constexpr wchar_t kStopEvent[] = L"BransoliMsaaProbeStop";

void emit(const std::string& line) {
  std::printf("%s\n", line.c_str());
  std::fflush(stdout);
}

std::string roleName(long role) {
  switch (role) {
    case ROLE_SYSTEM_CLIENT:
      return "client";
    case ROLE_SYSTEM_GROUPING:
      return "grouping";
    case ROLE_SYSTEM_STATICTEXT:
      return "static text";
    case ROLE_SYSTEM_TEXT:
      return "editable text";
    case ROLE_SYSTEM_PUSHBUTTON:
      return "push button";
    case ROLE_SYSTEM_RADIOBUTTON:
      return "radio button";
    case ROLE_SYSTEM_DIALOG:
      return "dialog";
    case ROLE_SYSTEM_WINDOW:
      return "window";
    default:
      return std::to_string(role);
  }
}

// One text of an object, read by get (a member such as &IAccessible::get_accName).
template <typename Get>
std::string text(IAccessible* object, Get get, VARIANT child) {
  BSTR value = nullptr;
  const HRESULT result = (object->*get)(child, &value);
  std::string out = SUCCEEDED(result) && value ? widetext::toUtf8(value) : "";
  if (value) SysFreeString(value);
  return out;
}

// "|role=…|name=…|description=…|value=…" of one object.
std::string describe(IAccessible* object, VARIANT child, bool withRole) {
  std::string out;
  if (withRole) {
    VARIANT role;
    VariantInit(&role);
    const HRESULT result = object->get_accRole(child, &role);
    out += "|role=" + (SUCCEEDED(result) && role.vt == VT_I4 ? roleName(role.lVal) : "?");
    VariantClear(&role);
  }
  out += "|name=" + text(object, &IAccessible::get_accName, child);
  if (withRole) out += "|description=" + text(object, &IAccessible::get_accDescription, child);
  out += "|value=" + text(object, &IAccessible::get_accValue, child);
  return out;
}

// The control's described name; the class of a window outside the form (the message
// box and its parts, whose ids mean nothing here).
std::string controlOf(HWND window) {
  HWND form = FindWindowW(kFormClass, nullptr);
  if (window == form) return "Form1";
  if (GetParent(window) == form) {
    const std::string name = nameOfId(GetDlgCtrlID(window));
    if (name != "none") return name;
  }
  wchar_t className[64] = {};
  GetClassNameW(window, className, 64);
  return "class:" + widetext::toUtf8(className);
}

int tree() {
  HWND form = findForm();
  if (!form) return 1;
  for (HWND child = GetWindow(form, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
    IAccessible* object = nullptr;
    if (FAILED(AccessibleObjectFromWindow(child, static_cast<DWORD>(OBJID_CLIENT),
                                          __uuidof(IAccessible),
                                          reinterpret_cast<void**>(&object))) ||
        !object) {
      emit(controlOf(child) + "|no accessible object");
      continue;
    }
    VARIANT self;
    VariantInit(&self);
    self.vt = VT_I4;
    self.lVal = CHILDID_SELF;
    emit(controlOf(child) + describe(object, self, true));
    object->Release();
  }
  return 0;
}

std::string eventName(DWORD event) {
  switch (event) {
    case EVENT_SYSTEM_FOREGROUND:
      return "foreground";
    case EVENT_SYSTEM_DIALOGSTART:
      return "dialogstart";
    case EVENT_SYSTEM_DIALOGEND:
      return "dialogend";
    case EVENT_OBJECT_CREATE:
      return "create";
    case EVENT_OBJECT_DESTROY:
      return "destroy";
    case EVENT_OBJECT_SHOW:
      return "show";
    case EVENT_OBJECT_HIDE:
      return "hide";
    case EVENT_OBJECT_REORDER:
      return "reorder";
    case EVENT_OBJECT_FOCUS:
      return "focus";
    case EVENT_OBJECT_SELECTION:
      return "selection";
    case EVENT_OBJECT_STATECHANGE:
      return "statechange";
    case EVENT_OBJECT_NAMECHANGE:
      return "namechange";
    case EVENT_OBJECT_VALUECHANGE:
      return "valuechange";
    case EVENT_OBJECT_LIVEREGIONCHANGED:
      return "liveregion";
    default: {
      char hex[16];
      std::snprintf(hex, sizeof hex, "0x%04lx", static_cast<unsigned long>(event));
      return hex;
    }
  }
}

void CALLBACK onEvent(HWINEVENTHOOK, DWORD event, HWND window, LONG objectId, LONG childId, DWORD,
                      DWORD) {
  // The caret, the pointer and the moves of windows say nothing here.
  if (event == EVENT_OBJECT_LOCATIONCHANGE || objectId == OBJID_CARET || objectId == OBJID_CURSOR ||
      !window) {
    return;
  }
  std::string line = "event=" + eventName(event) + "|control=" + controlOf(window);
  if (objectId != OBJID_CLIENT && objectId != OBJID_WINDOW) {
    line += "|object=" + std::to_string(objectId);
  } else if (event == EVENT_OBJECT_LIVEREGIONCHANGED || event == EVENT_OBJECT_FOCUS ||
             event == EVENT_OBJECT_VALUECHANGE || event == EVENT_OBJECT_NAMECHANGE) {
    IAccessible* object = nullptr;
    VARIANT child;
    VariantInit(&child);
    if (SUCCEEDED(AccessibleObjectFromEvent(window, static_cast<DWORD>(objectId),
                                            static_cast<DWORD>(childId), &object, &child)) &&
        object) {
      line += describe(object, child, false);
      object->Release();
    } else {
      line += "|unreadable";
    }
    VariantClear(&child);
  }
  emit(line);
}

int events() {
  HWND form = findForm();
  if (!form) return 1;
  DWORD process = 0;
  GetWindowThreadProcessId(form, &process);
  HANDLE stop = CreateEventW(nullptr, TRUE, FALSE, kStopEvent);
  HWINEVENTHOOK hook =
      SetWinEventHook(EVENT_MIN, EVENT_MAX, nullptr, &onEvent, process, 0, WINEVENT_OUTOFCONTEXT);
  if (!stop || !hook) return 1;
  emit("ready");
  const ULONGLONG end = GetTickCount64() + 60000;
  while (GetTickCount64() < end) {
    const DWORD woke = MsgWaitForMultipleObjects(1, &stop, FALSE, 100, QS_ALLINPUT);
    if (woke == WAIT_OBJECT_0) break;
    MSG message;
    while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) DispatchMessageW(&message);
  }
  // Events already queued when stop came in.
  MSG message;
  while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) DispatchMessageW(&message);
  UnhookWinEvent(hook);
  CloseHandle(stop);
  return 0;
}

int identity() {
  HWND form = findForm();
  if (!form) return 1;
  int broken = 0;
  for (const char* name :
       {"Edit_Zeigaku", "Edit_Kyuuyo", "Edit_FuyouCnt", "RadioGroup1", "Button2"}) {
    HWND control = GetDlgItem(form, controlId(form::kForm1, name));
    IAccessible* object = nullptr;
    if (!control ||
        FAILED(AccessibleObjectFromWindow(control, static_cast<DWORD>(OBJID_CLIENT),
                                          __uuidof(IAccessible),
                                          reinterpret_cast<void**>(&object))) ||
        !object) {
      emit(std::string(name) + "|no accessible object");
      ++broken;
      continue;
    }
    std::string interfaces;
    const std::vector<std::string> rules = accessibleidentity::violations(object, &interfaces);
    const auto [accName, accDescription] = accessibleidentity::texts(object);
    emit(std::string(name) + "|interfaces=" + interfaces + "|name=" + widetext::toUtf8(accName) +
         "|description=" + widetext::toUtf8(accDescription));
    for (const std::string& rule : rules) emit("broken=" + std::string(name) + ": " + rule);
    broken += static_cast<int>(rules.size());
    object->Release();
  }
  return broken == 0 ? 0 : 1;
}

int stop() {
  HANDLE stop = OpenEventW(EVENT_MODIFY_STATE, FALSE, kStopEvent);
  if (!stop) return 1;
  SetEvent(stop);
  CloseHandle(stop);
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  _setmode(_fileno(stdout), _O_BINARY);
  CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
  const std::string what = argc > 1 ? argv[1] : "";
  int status = 2;
  if (what == "tree") status = tree();
  if (what == "events") status = events();
  if (what == "stop") status = stop();
  if (what == "identity") status = identity();
  std::fflush(stdout);
  CoUninitialize();
  return status;
}
