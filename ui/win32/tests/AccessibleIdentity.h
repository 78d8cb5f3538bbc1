// SPDX-FileCopyrightText: 2026 The Bransoli developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// COM's identity rules, checked on an accessible object as a client meets it, in the
// program's process (the window tests) or from another one (msaa_probe):
//  - from every interface the object hands out, QueryInterface for IUnknown gives the
//    same pointer, and for each other interface the same answer as from the object
//    itself (symmetric and transitive);
//  - every path to IAccessible gives the same name and description, a copy of the
//    children's enumeration included;
//  - the name and description read late-bound, through IDispatch::Invoke with the
//    child given or left out, are those of the early-bound calls, and their ids are
//    found by name.
// Each broken rule is one line of the answer; none when all hold.

#include <oleacc.h>
#include <windows.h>

#include <string>
#include <utility>
#include <vector>

#include "WideText.h"

namespace accessibleidentity {

struct Interface {
  const char* name;
  IID iid;
};

// The interfaces a client of an accessible object asks for.
inline std::vector<Interface> interfacesAskedFor() {
  return {{"IUnknown", __uuidof(IUnknown)},
          {"IDispatch", __uuidof(IDispatch)},
          {"IAccessible", __uuidof(IAccessible)},
          {"IEnumVARIANT", __uuidof(IEnumVARIANT)},
          {"IOleWindow", __uuidof(IOleWindow)},
          {"IServiceProvider", __uuidof(IServiceProvider)},
          {"IAccIdentity",
           {0x7852b78d, 0x1cfd, 0x41c1, {0xa6, 0x15, 0x9c, 0x0c, 0x85, 0x96, 0x0b, 0x5f}}}};
}

inline std::wstring takeText(HRESULT result, BSTR text) {
  std::wstring out = SUCCEEDED(result) && text ? std::wstring(text, SysStringLen(text)) : L"";
  if (text) SysFreeString(text);
  return SUCCEEDED(result) ? out : L"<failed>";
}

inline VARIANT self() {
  VARIANT child;
  VariantInit(&child);
  child.vt = VT_I4;
  child.lVal = CHILDID_SELF;
  return child;
}

// Name and description, early-bound.
inline std::pair<std::wstring, std::wstring> texts(IAccessible* object) {
  BSTR name = nullptr;
  BSTR description = nullptr;
  const HRESULT nameResult = object->get_accName(self(), &name);
  const HRESULT descriptionResult = object->get_accDescription(self(), &description);
  return {takeText(nameResult, name), takeText(descriptionResult, description)};
}

// A text read late-bound, through IDispatch::Invoke with the property's documented
// id and the child given or left out.
inline std::wstring lateBound(IAccessible* object, DISPID id, bool withChild) {
  IDispatch* dispatch = nullptr;
  if (FAILED(object->QueryInterface(__uuidof(IDispatch), reinterpret_cast<void**>(&dispatch)))) {
    return L"<no IDispatch>";
  }
  VARIANT child = self();
  DISPPARAMS parameters{&child, nullptr, withChild ? 1u : 0u, 0};
  VARIANT value;
  VariantInit(&value);
  const HRESULT result = dispatch->Invoke(id, IID_NULL, LOCALE_USER_DEFAULT, DISPATCH_PROPERTYGET,
                                          &parameters, &value, nullptr, nullptr);
  std::wstring out = SUCCEEDED(result) && value.vt == VT_BSTR
                         ? std::wstring(value.bstrVal, SysStringLen(value.bstrVal))
                         : L"<failed>";
  VariantClear(&value);
  dispatch->Release();
  return out;
}

// The id a script client looks the property up by.
inline DISPID idOf(IAccessible* object, const wchar_t* property) {
  IDispatch* dispatch = nullptr;
  if (FAILED(object->QueryInterface(__uuidof(IDispatch), reinterpret_cast<void**>(&dispatch)))) {
    return DISPID_UNKNOWN;
  }
  DISPID id = DISPID_UNKNOWN;
  auto* name = const_cast<LPOLESTR>(property);
  if (FAILED(dispatch->GetIDsOfNames(IID_NULL, &name, 1, LOCALE_USER_DEFAULT, &id))) {
    id = DISPID_UNKNOWN;
  }
  dispatch->Release();
  return id;
}

// The broken rules of object, one line each; empty when every rule holds. handedOut
// gets the names of the interfaces the object hands out.
inline std::vector<std::string> violations(IAccessible* object, std::string* handedOut = nullptr) {
  std::vector<std::string> broken;
  const std::vector<Interface> asked = interfacesAskedFor();
  IUnknown* identity = nullptr;
  if (FAILED(object->QueryInterface(__uuidof(IUnknown), reinterpret_cast<void**>(&identity)))) {
    return {"no IUnknown"};
  }
  std::vector<bool> offered;
  for (const Interface& each : asked) {
    IUnknown* found = nullptr;
    offered.push_back(
        SUCCEEDED(object->QueryInterface(each.iid, reinterpret_cast<void**>(&found))));
    if (found) found->Release();
    if (handedOut && offered.back())
      *handedOut += std::string(handedOut->empty() ? "" : ",") + each.name;
  }
  const auto expected = texts(object);

  for (std::size_t from = 0; from < asked.size(); ++from) {
    if (!offered[from]) continue;
    IUnknown* start = nullptr;
    object->QueryInterface(asked[from].iid, reinterpret_cast<void**>(&start));
    if (!start) continue;
    const std::string path = std::string("from ") + asked[from].name + ": ";
    for (std::size_t to = 0; to < asked.size(); ++to) {
      IUnknown* reached = nullptr;
      const bool found =
          SUCCEEDED(start->QueryInterface(asked[to].iid, reinterpret_cast<void**>(&reached)));
      if (found != offered[to]) {
        broken.push_back(path + asked[to].name + (found ? " given" : " refused") +
                         ", the object itself " + (offered[to] ? "gives it" : "refuses it"));
      }
      if (!reached) continue;
      if (asked[to].iid == __uuidof(IUnknown) && reached != identity) {
        broken.push_back(path + "IUnknown is another object");
      }
      if (asked[to].iid == __uuidof(IAccessible)) {
        const auto seen = texts(static_cast<IAccessible*>(static_cast<void*>(reached)));
        if (seen != expected) {
          broken.push_back(path + "IAccessible says name=" + widetext::toUtf8(seen.first) +
                           " description=" + widetext::toUtf8(seen.second));
        }
      }
      reached->Release();
    }
    start->Release();
  }
  identity->Release();

  // A copy of the children's enumeration is the object again, with its texts.
  IEnumVARIANT* children = nullptr;
  if (SUCCEEDED(
          object->QueryInterface(__uuidof(IEnumVARIANT), reinterpret_cast<void**>(&children)))) {
    IEnumVARIANT* copy = nullptr;
    if (SUCCEEDED(children->Clone(&copy)) && copy) {
      IAccessible* copied = nullptr;
      if (SUCCEEDED(
              copy->QueryInterface(__uuidof(IAccessible), reinterpret_cast<void**>(&copied)))) {
        const auto seen = texts(copied);
        if (seen != expected) {
          broken.push_back(
              "a copy of the children's enumeration says name=" + widetext::toUtf8(seen.first) +
              " description=" + widetext::toUtf8(seen.second));
        }
        copied->Release();
      }
      copy->Release();
    }
    children->Release();
  }

  if (idOf(object, L"accName") != DISPID_ACC_NAME) broken.push_back("no id for accName");
  if (idOf(object, L"accDescription") != DISPID_ACC_DESCRIPTION) {
    broken.push_back("no id for accDescription");
  }
  for (bool withChild : {true, false}) {
    const std::string how = withChild ? "late-bound with the child: " : "late-bound without it: ";
    const std::wstring name = lateBound(object, DISPID_ACC_NAME, withChild);
    const std::wstring description = lateBound(object, DISPID_ACC_DESCRIPTION, withChild);
    if (name != expected.first) broken.push_back(how + "name=" + widetext::toUtf8(name));
    if (description != expected.second) {
      broken.push_back(how + "description=" + widetext::toUtf8(description));
    }
  }
  return broken;
}

}  // namespace accessibleidentity
