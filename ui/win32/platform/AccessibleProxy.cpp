// SPDX-FileCopyrightText: 2026 The Bransoli developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "AccessibleProxy.h"

#include <atomic>
#include <utility>

#include "Control.h"
#include "SystemLibrary.h"

namespace {

using CreateStdAccessibleObjectFn = HRESULT WINAPI(HWND, LONG, REFIID, void**);

bool isSelf(const VARIANT& child) { return child.vt == VT_I4 && child.lVal == CHILDID_SELF; }

// The proxy's text where it has one; else ours, when we have one.
HRESULT textOrOurs(HRESULT proxyResult, BSTR* text, const std::wstring& ours) {
  if (SUCCEEDED(proxyResult) && *text && SysStringLen(*text) > 0) return proxyResult;
  if (ours.empty()) return proxyResult;
  if (SUCCEEDED(proxyResult) && *text) SysFreeString(*text);
  *text = SysAllocStringLen(ours.data(), static_cast<UINT>(ours.size()));
  return *text ? S_OK : E_OUTOFMEMORY;
}

class AccessibleProxy final : public IAccessible {
 public:
  AccessibleProxy(HWND window, IAccessible* standard, std::wstring name, std::wstring description)
      : window_(window),
        standard_(standard),
        name_(std::move(name)),
        description_(std::move(description)) {}
  AccessibleProxy(const AccessibleProxy&) = delete;
  AccessibleProxy& operator=(const AccessibleProxy&) = delete;

  // IUnknown. The proxy's other interfaces (IEnumVARIANT for the children,
  // IOleWindow for the window) are its own.
  HRESULT STDMETHODCALLTYPE QueryInterface(REFIID iid, void** object) override {
    if (!object) return E_POINTER;
    if (iid == __uuidof(IUnknown) || iid == __uuidof(IDispatch) || iid == __uuidof(IAccessible)) {
      *object = static_cast<IAccessible*>(this);
      AddRef();
      return S_OK;
    }
    return standard_->QueryInterface(iid, object);
  }
  ULONG STDMETHODCALLTYPE AddRef() override { return ++references_; }
  ULONG STDMETHODCALLTYPE Release() override {
    const ULONG left = --references_;
    if (left == 0) delete this;
    return left;
  }

  // IDispatch
  HRESULT STDMETHODCALLTYPE GetTypeInfoCount(UINT* count) override {
    return standard_->GetTypeInfoCount(count);
  }
  HRESULT STDMETHODCALLTYPE GetTypeInfo(UINT index, LCID locale, ITypeInfo** info) override {
    return standard_->GetTypeInfo(index, locale, info);
  }
  HRESULT STDMETHODCALLTYPE GetIDsOfNames(REFIID iid, LPOLESTR* names, UINT count, LCID locale,
                                          DISPID* ids) override {
    return standard_->GetIDsOfNames(iid, names, count, locale, ids);
  }
  HRESULT STDMETHODCALLTYPE Invoke(DISPID id, REFIID iid, LCID locale, WORD flags,
                                   DISPPARAMS* params, VARIANT* result, EXCEPINFO* exception,
                                   UINT* argument) override {
    return standard_->Invoke(id, iid, locale, flags, params, result, exception, argument);
  }

  // IAccessible: the two texts, then the proxy's own.
  HRESULT STDMETHODCALLTYPE get_accName(VARIANT child, BSTR* name) override {
    if (!name) return E_POINTER;
    *name = nullptr;
    const HRESULT result = standard_->get_accName(child, name);
    return isSelf(child) ? textOrOurs(result, name, name_) : result;
  }
  HRESULT STDMETHODCALLTYPE get_accDescription(VARIANT child, BSTR* description) override {
    if (!description) return E_POINTER;
    *description = nullptr;
    const HRESULT result = standard_->get_accDescription(child, description);
    return isSelf(child) ? textOrOurs(result, description, description_) : result;
  }

  HRESULT STDMETHODCALLTYPE get_accParent(IDispatch** parent) override {
    return standard_->get_accParent(parent);
  }
  HRESULT STDMETHODCALLTYPE get_accChildCount(long* count) override {
    return standard_->get_accChildCount(count);
  }
  HRESULT STDMETHODCALLTYPE get_accChild(VARIANT child, IDispatch** object) override {
    return standard_->get_accChild(child, object);
  }
  HRESULT STDMETHODCALLTYPE get_accValue(VARIANT child, BSTR* value) override {
    return standard_->get_accValue(child, value);
  }
  HRESULT STDMETHODCALLTYPE get_accRole(VARIANT child, VARIANT* role) override {
    return standard_->get_accRole(child, role);
  }
  HRESULT STDMETHODCALLTYPE get_accState(VARIANT child, VARIANT* state) override {
    return standard_->get_accState(child, state);
  }
  HRESULT STDMETHODCALLTYPE get_accHelp(VARIANT child, BSTR* help) override {
    return standard_->get_accHelp(child, help);
  }
  HRESULT STDMETHODCALLTYPE get_accHelpTopic(BSTR* file, VARIANT child, long* topic) override {
    return standard_->get_accHelpTopic(file, child, topic);
  }
  HRESULT STDMETHODCALLTYPE get_accKeyboardShortcut(VARIANT child, BSTR* shortcut) override {
    return standard_->get_accKeyboardShortcut(child, shortcut);
  }
  HRESULT STDMETHODCALLTYPE get_accFocus(VARIANT* child) override {
    return standard_->get_accFocus(child);
  }
  HRESULT STDMETHODCALLTYPE get_accSelection(VARIANT* children) override {
    return standard_->get_accSelection(children);
  }
  HRESULT STDMETHODCALLTYPE get_accDefaultAction(VARIANT child, BSTR* action) override {
    return standard_->get_accDefaultAction(child, action);
  }
  HRESULT STDMETHODCALLTYPE accSelect(long flags, VARIANT child) override {
    return standard_->accSelect(flags, child);
  }
  HRESULT STDMETHODCALLTYPE accLocation(long* left, long* top, long* width, long* height,
                                        VARIANT child) override {
    return standard_->accLocation(left, top, width, height, child);
  }
  HRESULT STDMETHODCALLTYPE accNavigate(long direction, VARIANT start, VARIANT* end) override {
    return standard_->accNavigate(direction, start, end);
  }
  HRESULT STDMETHODCALLTYPE accHitTest(long x, long y, VARIANT* child) override {
    return standard_->accHitTest(x, y, child);
  }
  HRESULT STDMETHODCALLTYPE accDoDefaultAction(VARIANT child) override {
    return standard_->accDoDefaultAction(child);
  }
  HRESULT STDMETHODCALLTYPE put_accName(VARIANT child, BSTR name) override {
    return standard_->put_accName(child, name);
  }
  // An edit box takes a value as the user's input, cut to its limit. The box is found
  // in the program's own record of its controls and called directly: nothing another
  // process could send stands in for the call. COM brings every call to the thread
  // that answered WM_GETOBJECT, the window's own; a call from elsewhere is refused.
  HRESULT STDMETHODCALLTYPE put_accValue(VARIANT child, BSTR value) override {
    if (isSelf(child)) {
      if (GetWindowThreadProcessId(window_, nullptr) != GetCurrentThreadId()) {
        return RPC_E_WRONG_THREAD;
      }
      if (Control* control = Control::fromHandle(window_)) {
        const std::wstring_view text(value ? value : L"", value ? SysStringLen(value) : 0);
        switch (control->writeAccessibleValue(text)) {
          case Control::ValueWrite::Taken:
            return S_OK;
          case Control::ValueWrite::Refused:
            return E_ACCESSDENIED;
          case Control::ValueWrite::NotMine:
            break;
        }
      }
    }
    return standard_->put_accValue(child, value);
  }

 private:
  ~AccessibleProxy() { standard_->Release(); }

  HWND window_;
  IAccessible* standard_;
  std::wstring name_;
  std::wstring description_;
  std::atomic<ULONG> references_{1};
};

}  // namespace

IAccessible* createAccessibleProxy(HWND window, std::wstring name, std::wstring description) {
  static auto* const createStd =
      systemFunction<CreateStdAccessibleObjectFn>(L"oleacc.dll", "CreateStdAccessibleObject");
  if (!createStd) return nullptr;
  IAccessible* standard = nullptr;
  if (FAILED(createStd(window, OBJID_CLIENT, __uuidof(IAccessible),
                       reinterpret_cast<void**>(&standard))) ||
      !standard) {
    return nullptr;
  }
  return new AccessibleProxy(window, standard, std::move(name), std::move(description));
}
