// SPDX-FileCopyrightText: 2026 The Bransoli developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "AccessibleProxy.h"

#include <atomic>
#include <string_view>
#include <utility>

#include "Control.h"
#include "SystemLibrary.h"

namespace {

using CreateStdAccessibleObjectFn = HRESULT WINAPI(HWND, LONG, REFIID, void**);

// The headers give IAccIdentity no __uuidof.
constexpr IID kAccIdentityInterface = {
    0x7852b78d, 0x1cfd, 0x41c1, {0xa6, 0x15, 0x9c, 0x0c, 0x85, 0x96, 0x0b, 0x5f}};

// The child a call is about; an optional child left out, as a late-bound client
// leaves it, is the object itself.
VARIANT childOf(const VARIANT& child) {
  if (child.vt == VT_EMPTY || (child.vt == VT_ERROR && child.scode == DISP_E_PARAMNOTFOUND)) {
    VARIANT self;
    VariantInit(&self);
    self.vt = VT_I4;
    self.lVal = CHILDID_SELF;
    return self;
  }
  return child;
}

bool isSelf(const VARIANT& child) { return child.vt == VT_I4 && child.lVal == CHILDID_SELF; }

// The proxy's text where it has one; else ours, when we have one.
HRESULT textOrOurs(HRESULT proxyResult, BSTR* text, const std::wstring& ours) {
  if (SUCCEEDED(proxyResult) && *text && SysStringLen(*text) > 0) return proxyResult;
  if (ours.empty()) return proxyResult;
  if (SUCCEEDED(proxyResult) && *text) SysFreeString(*text);
  *text = SysAllocStringLen(ours.data(), static_cast<UINT>(ours.size()));
  return *text ? S_OK : E_OUTOFMEMORY;
}

// IAccessible's description for late binding, from the type library in the oleacc
// that is loaded already (System32's): the dual interface's vtable half, which
// DispInvoke calls through, so a late-bound call reaches the same methods as an
// early-bound one. Null when the library has none.
ITypeInfo* accessibleTypeInfo() {
  static ITypeInfo* const info = []() -> ITypeInfo* {
    wchar_t path[MAX_PATH] = {};
    HMODULE oleacc = GetModuleHandleW(L"oleacc.dll");
    if (!oleacc || !GetModuleFileNameW(oleacc, path, MAX_PATH)) return nullptr;
    ITypeLib* library = nullptr;
    if (FAILED(LoadTypeLibEx(path, REGKIND_NONE, &library)) || !library) return nullptr;
    ITypeInfo* dispatch = nullptr;
    const HRESULT found = library->GetTypeInfoOfGuid(__uuidof(IAccessible), &dispatch);
    library->Release();
    if (FAILED(found) || !dispatch) return nullptr;
    ITypeInfo* vtable = nullptr;
    HREFTYPE reference = 0;
    if (SUCCEEDED(dispatch->GetRefTypeOfImplType(static_cast<UINT>(-1), &reference))) {
      dispatch->GetRefTypeInfo(reference, &vtable);
    }
    dispatch->Release();
    return vtable;
  }();
  return info;
}

// Every interface it hands out is its own, so QueryInterface from any of them gives
// the same set and the same IUnknown: IAccessible and IDispatch with the added texts,
// and, where the standard object has them, IEnumVARIANT (its children), IOleWindow
// (its window) and IAccIdentity (the key of its dynamic annotations), each passed on
// to the standard object. Any other interface is refused: one handed out by the
// standard object would lead back to it, past the texts.
class AccessibleProxy final : public IAccessible,
                              public IEnumVARIANT,
                              public IOleWindow,
                              public IAccIdentity {
 public:
  // Takes over the references to standard and, when given, to children.
  AccessibleProxy(HWND window, IAccessible* standard, IEnumVARIANT* children, std::wstring name,
                  std::wstring description)
      : window_(window),
        standard_(standard),
        children_(children ? children : part<IEnumVARIANT>(standard, __uuidof(IEnumVARIANT))),
        oleWindow_(part<IOleWindow>(standard, __uuidof(IOleWindow))),
        identity_(part<IAccIdentity>(standard, kAccIdentityInterface)),
        name_(std::move(name)),
        description_(std::move(description)) {}
  AccessibleProxy(const AccessibleProxy&) = delete;
  AccessibleProxy& operator=(const AccessibleProxy&) = delete;

  // IUnknown
  HRESULT STDMETHODCALLTYPE QueryInterface(REFIID iid, void** object) override {
    if (!object) return E_POINTER;
    *object = nullptr;
    if (iid == __uuidof(IUnknown) || iid == __uuidof(IDispatch) || iid == __uuidof(IAccessible)) {
      *object = static_cast<IAccessible*>(this);
    } else if (iid == __uuidof(IEnumVARIANT) && children_) {
      *object = static_cast<IEnumVARIANT*>(this);
    } else if (iid == __uuidof(IOleWindow) && oleWindow_) {
      *object = static_cast<IOleWindow*>(this);
    } else if (iid == kAccIdentityInterface && identity_) {
      *object = static_cast<IAccIdentity*>(this);
    } else {
      return E_NOINTERFACE;
    }
    AddRef();
    return S_OK;
  }
  ULONG STDMETHODCALLTYPE AddRef() override { return ++references_; }
  ULONG STDMETHODCALLTYPE Release() override {
    const ULONG left = --references_;
    if (left == 0) delete this;
    return left;
  }

  // IDispatch: late binding through IAccessible's type information, so that it
  // reaches the texts added here.
  HRESULT STDMETHODCALLTYPE GetTypeInfoCount(UINT* count) override {
    if (!count) return E_POINTER;
    *count = accessibleTypeInfo() ? 1 : 0;
    return S_OK;
  }
  HRESULT STDMETHODCALLTYPE GetTypeInfo(UINT index, LCID, ITypeInfo** info) override {
    if (!info) return E_POINTER;
    *info = nullptr;
    if (index != 0) return DISP_E_BADINDEX;
    ITypeInfo* accessible = accessibleTypeInfo();
    if (!accessible) return E_NOTIMPL;
    accessible->AddRef();
    *info = accessible;
    return S_OK;
  }
  HRESULT STDMETHODCALLTYPE GetIDsOfNames(REFIID iid, LPOLESTR* names, UINT count, LCID,
                                          DISPID* ids) override {
    if (iid != IID_NULL) return DISP_E_UNKNOWNINTERFACE;
    ITypeInfo* accessible = accessibleTypeInfo();
    return accessible ? DispGetIDsOfNames(accessible, names, count, ids) : E_NOTIMPL;
  }
  HRESULT STDMETHODCALLTYPE Invoke(DISPID id, REFIID iid, LCID, WORD flags, DISPPARAMS* params,
                                   VARIANT* result, EXCEPINFO* exception, UINT* argument) override {
    if (iid != IID_NULL) return DISP_E_UNKNOWNINTERFACE;
    ITypeInfo* accessible = accessibleTypeInfo();
    if (!accessible) return E_NOTIMPL;
    return DispInvoke(static_cast<IAccessible*>(this), accessible, id, flags, params, result,
                      exception, argument);
  }

  // IAccessible: the two texts, then the standard object's own.
  HRESULT STDMETHODCALLTYPE get_accName(VARIANT child, BSTR* name) override {
    if (!name) return E_POINTER;
    *name = nullptr;
    const VARIANT which = childOf(child);
    const HRESULT result = standard_->get_accName(which, name);
    return isSelf(which) ? textOrOurs(result, name, name_) : result;
  }
  HRESULT STDMETHODCALLTYPE get_accDescription(VARIANT child, BSTR* description) override {
    if (!description) return E_POINTER;
    *description = nullptr;
    const VARIANT which = childOf(child);
    const HRESULT result = standard_->get_accDescription(which, description);
    return isSelf(which) ? textOrOurs(result, description, description_) : result;
  }

  HRESULT STDMETHODCALLTYPE get_accParent(IDispatch** parent) override {
    return standard_->get_accParent(parent);
  }
  HRESULT STDMETHODCALLTYPE get_accChildCount(long* count) override {
    return standard_->get_accChildCount(count);
  }
  HRESULT STDMETHODCALLTYPE get_accChild(VARIANT child, IDispatch** object) override {
    return standard_->get_accChild(childOf(child), object);
  }
  HRESULT STDMETHODCALLTYPE get_accValue(VARIANT child, BSTR* value) override {
    return standard_->get_accValue(childOf(child), value);
  }
  HRESULT STDMETHODCALLTYPE get_accRole(VARIANT child, VARIANT* role) override {
    return standard_->get_accRole(childOf(child), role);
  }
  HRESULT STDMETHODCALLTYPE get_accState(VARIANT child, VARIANT* state) override {
    return standard_->get_accState(childOf(child), state);
  }
  HRESULT STDMETHODCALLTYPE get_accHelp(VARIANT child, BSTR* help) override {
    return standard_->get_accHelp(childOf(child), help);
  }
  HRESULT STDMETHODCALLTYPE get_accHelpTopic(BSTR* file, VARIANT child, long* topic) override {
    return standard_->get_accHelpTopic(file, childOf(child), topic);
  }
  HRESULT STDMETHODCALLTYPE get_accKeyboardShortcut(VARIANT child, BSTR* shortcut) override {
    return standard_->get_accKeyboardShortcut(childOf(child), shortcut);
  }
  HRESULT STDMETHODCALLTYPE get_accFocus(VARIANT* child) override {
    return standard_->get_accFocus(child);
  }
  HRESULT STDMETHODCALLTYPE get_accSelection(VARIANT* children) override {
    return standard_->get_accSelection(children);
  }
  HRESULT STDMETHODCALLTYPE get_accDefaultAction(VARIANT child, BSTR* action) override {
    return standard_->get_accDefaultAction(childOf(child), action);
  }
  HRESULT STDMETHODCALLTYPE accSelect(long flags, VARIANT child) override {
    return standard_->accSelect(flags, childOf(child));
  }
  HRESULT STDMETHODCALLTYPE accLocation(long* left, long* top, long* width, long* height,
                                        VARIANT child) override {
    return standard_->accLocation(left, top, width, height, childOf(child));
  }
  HRESULT STDMETHODCALLTYPE accNavigate(long direction, VARIANT start, VARIANT* end) override {
    return standard_->accNavigate(direction, childOf(start), end);
  }
  HRESULT STDMETHODCALLTYPE accHitTest(long x, long y, VARIANT* child) override {
    return standard_->accHitTest(x, y, child);
  }
  HRESULT STDMETHODCALLTYPE accDoDefaultAction(VARIANT child) override {
    return standard_->accDoDefaultAction(childOf(child));
  }
  HRESULT STDMETHODCALLTYPE put_accName(VARIANT child, BSTR name) override {
    return standard_->put_accName(childOf(child), name);
  }
  // An edit box takes a value as the user's input, cut to its limit. The box is found
  // in the program's own record of its controls and called directly: nothing another
  // process could send stands in for the call. COM brings every call to the thread
  // that answered WM_GETOBJECT, the window's own; a call from elsewhere is refused.
  HRESULT STDMETHODCALLTYPE put_accValue(VARIANT child, BSTR value) override {
    const VARIANT which = childOf(child);
    if (isSelf(which)) {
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
    return standard_->put_accValue(which, value);
  }

  // IEnumVARIANT: the standard object's children. A copy is wrapped like the original.
  HRESULT STDMETHODCALLTYPE Next(ULONG count, VARIANT* children, ULONG* fetched) override {
    return children_->Next(count, children, fetched);
  }
  HRESULT STDMETHODCALLTYPE Skip(ULONG count) override { return children_->Skip(count); }
  HRESULT STDMETHODCALLTYPE Reset() override { return children_->Reset(); }
  HRESULT STDMETHODCALLTYPE Clone(IEnumVARIANT** copy) override {
    if (!copy) return E_POINTER;
    *copy = nullptr;
    IEnumVARIANT* children = nullptr;
    HRESULT result = children_->Clone(&children);
    if (FAILED(result) || !children) return FAILED(result) ? result : E_FAIL;
    IAccessible* standard = nullptr;
    result = children->QueryInterface(__uuidof(IAccessible), reinterpret_cast<void**>(&standard));
    if (FAILED(result) || !standard) {
      children->Release();
      return E_NOTIMPL;  // a copy that is no accessible object would break identity
    }
    *copy = static_cast<IEnumVARIANT*>(
        new AccessibleProxy(window_, standard, children, name_, description_));
    return S_OK;
  }

  // IOleWindow
  HRESULT STDMETHODCALLTYPE GetWindow(HWND* window) override {
    return oleWindow_->GetWindow(window);
  }
  HRESULT STDMETHODCALLTYPE ContextSensitiveHelp(BOOL enter) override {
    return oleWindow_->ContextSensitiveHelp(enter);
  }

  // IAccIdentity
  HRESULT STDMETHODCALLTYPE GetIdentityString(DWORD child, BYTE** identity,
                                              DWORD* length) override {
    return identity_->GetIdentityString(child, identity, length);
  }

 private:
  ~AccessibleProxy() {
    if (identity_) identity_->Release();
    if (oleWindow_) oleWindow_->Release();
    if (children_) children_->Release();
    standard_->Release();
  }

  template <typename Interface>
  static Interface* part(IAccessible* standard, REFIID iid) {
    Interface* found = nullptr;
    if (FAILED(standard->QueryInterface(iid, reinterpret_cast<void**>(&found)))) return nullptr;
    return found;
  }

  HWND window_;
  IAccessible* standard_;
  IEnumVARIANT* children_;
  IOleWindow* oleWindow_;
  IAccIdentity* identity_;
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
  return new AccessibleProxy(window, standard, nullptr, std::move(name), std::move(description));
}
