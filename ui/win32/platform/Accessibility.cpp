// SPDX-FileCopyrightText: 2026 The Bransoli developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "Accessibility.h"

#include <commctrl.h>
#include <oleacc.h>

#include <algorithm>
#include <memory>
#include <utility>
#include <vector>

#include "AccessibleProxy.h"
#include "SystemLibrary.h"

namespace accessibility {

namespace {

// oleacc's dynamic annotation, UI Automation's LiveSetting property, and its value
// Polite. The class and interface are spelt out: oleacc is loaded at run time, so its
// symbols are not at hand, and the headers give IAccPropServices no __uuidof.
constexpr CLSID kAccPropServicesClass = {
    0xb5f8350b, 0x0548, 0x48b1, {0xa6, 0xee, 0x88, 0xbd, 0x00, 0xb4, 0xa5, 0xe7}};
constexpr IID kAccPropServicesInterface = {
    0x6e26e776, 0x04f0, 0x495d, {0x80, 0xe4, 0x33, 0x30, 0x35, 0x2e, 0x31, 0x69}};
constexpr GUID kLiveSettingProperty = {
    0xc12bcd8e, 0x2a8e, 0x4950, {0x8a, 0xe7, 0x36, 0x25, 0x11, 0x1d, 0x58, 0xeb}};
constexpr LONG kLivePolite = 1;
// NotificationKind_ActionCompleted and NotificationProcessing_ImportantMostRecent: a
// new result replaces one not yet spoken.
constexpr int kNotificationActionCompleted = 2;
constexpr int kNotificationImportantMostRecent = 1;

using LresultFromObjectFn = LRESULT WINAPI(REFIID, WPARAM, LPUNKNOWN);
using UiaHostProviderFromHwndFn = HRESULT WINAPI(HWND, IUnknown**);
using UiaRaiseNotificationEventFn = HRESULT WINAPI(IUnknown*, int, int, BSTR, BSTR);

struct Texts {
  std::wstring name;
  std::wstring description;
};

// One subclass of each kind per window, beside the control's own.
constexpr UINT_PTR kDescribedId = 1;
constexpr UINT_PTR kAnnotatedId = 2;

IAccPropServices* annotationServices() {
  IAccPropServices* services = nullptr;
  if (FAILED(CoCreateInstance(kAccPropServicesClass, nullptr, CLSCTX_INPROC_SERVER,
                              kAccPropServicesInterface, reinterpret_cast<void**>(&services)))) {
    return nullptr;
  }
  return services;
}

// The windows' one thread's state: whether a client has come, whether COM was started
// for it, and the live regions.
struct State {
  bool active = false;
  bool comStarted = false;
  std::vector<HWND> liveRegions;
};

State& state() {
  static State instance;
  return instance;
}

void annotateLiveRegion(HWND box) {
  IAccPropServices* services = annotationServices();
  if (!services) return;
  VARIANT polite;
  VariantInit(&polite);
  polite.vt = VT_I4;
  polite.lVal = kLivePolite;
  // E_NOTIMPL on Wine, which has no UI Automation client to read it.
  services->SetHwndProp(box, static_cast<DWORD>(OBJID_CLIENT), CHILDID_SELF, kLiveSettingProperty,
                        polite);
  services->Release();
}

// Starts what a client needs, once, on the windows' thread: COM, then the annotations
// (which load oleacc).
void activate() {
  State& current = state();
  if (current.active) return;
  current.active = true;
  current.comStarted = SUCCEEDED(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED));
  for (HWND box : current.liveRegions) {
    if (IsWindow(box)) annotateLiveRegion(box);
  }
}

bool screenReaderRuns() {
  BOOL runs = FALSE;
  return SystemParametersInfoW(SPI_GETSCREENREADER, 0, &runs, 0) && runs;
}

// Starts a client's needs at its first request, and drops the box's annotation with it.
LRESULT CALLBACK liveRegion(HWND window, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR,
                            DWORD_PTR) {
  if (message == WM_GETOBJECT) {
    activate();
  } else if (message == WM_NCDESTROY) {
    RemoveWindowSubclass(window, &liveRegion, kAnnotatedId);
    std::vector<HWND>& boxes = state().liveRegions;
    boxes.erase(std::remove(boxes.begin(), boxes.end(), window), boxes.end());
    if (state().active) {
      if (IAccPropServices* services = annotationServices()) {
        MSAAPROPID live = kLiveSettingProperty;
        services->ClearHwndProps(window, static_cast<DWORD>(OBJID_CLIENT), CHILDID_SELF, &live, 1);
        services->Release();
      }
    }
  }
  return DefSubclassProc(window, message, wParam, lParam);
}

LRESULT CALLBACK answerGetObject(HWND window, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR,
                                 DWORD_PTR data) {
  auto* texts = reinterpret_cast<Texts*>(data);
  if (message == WM_NCDESTROY) {
    RemoveWindowSubclass(window, &answerGetObject, kDescribedId);
    delete texts;
  } else if (message == WM_GETOBJECT) {
    activate();
    if (static_cast<LONG>(lParam) != OBJID_CLIENT) {
      return DefSubclassProc(window, message, wParam, lParam);
    }
    static auto* const lresultFromObject =
        systemFunction<LresultFromObjectFn>(L"oleacc.dll", "LresultFromObject");
    if (lresultFromObject) {
      if (IAccessible* proxy = createAccessibleProxy(window, texts->name, texts->description)) {
        const LRESULT result = lresultFromObject(__uuidof(IAccessible), wParam, proxy);
        proxy->Release();  // the result holds its own reference
        return result;
      }
    }
  }
  return DefSubclassProc(window, message, wParam, lParam);
}

}  // namespace

ComApartment::ComApartment() = default;

ComApartment::~ComApartment() {
  State& current = state();
  if (current.comStarted) CoUninitialize();
  current = State{};
}

void describe(HWND window, std::wstring name, std::wstring description) {
  if (name.empty() && description.empty()) return;
  auto texts = std::make_unique<Texts>(Texts{std::move(name), std::move(description)});
  if (SetWindowSubclass(window, &answerGetObject, kDescribedId,
                        reinterpret_cast<DWORD_PTR>(texts.get()))) {
    texts.release();  // freed at WM_NCDESTROY
  }
}

void makeLiveRegion(HWND box) {
  if (!SetWindowSubclass(box, &liveRegion, kAnnotatedId, 0)) return;
  state().liveRegions.push_back(box);
  if (state().active) {
    annotateLiveRegion(box);
  } else if (screenReaderRuns()) {
    activate();
  }
}

void announce(HWND box, const std::wstring& words) {
  NotifyWinEvent(EVENT_OBJECT_LIVEREGIONCHANGED, box, OBJID_CLIENT, CHILDID_SELF);
  if (!state().active) return;  // no client has asked for the box yet

  static auto* const hostProvider =
      systemFunction<UiaHostProviderFromHwndFn>(L"uiautomationcore.dll", "UiaHostProviderFromHwnd");
  static auto* const raiseNotification = systemFunction<UiaRaiseNotificationEventFn>(
      L"uiautomationcore.dll", "UiaRaiseNotificationEvent");
  if (!hostProvider || !raiseNotification) return;
  IUnknown* provider = nullptr;
  if (FAILED(hostProvider(box, &provider)) || !provider) return;
  BSTR text = SysAllocStringLen(words.data(), static_cast<UINT>(words.size()));
  BSTR activity = SysAllocString(L"Bransoli.Result");
  if (text && activity) {
    raiseNotification(provider, kNotificationActionCompleted, kNotificationImportantMostRecent,
                      text, activity);
  }
  SysFreeString(activity);
  SysFreeString(text);
  provider->Release();
}

}  // namespace accessibility
