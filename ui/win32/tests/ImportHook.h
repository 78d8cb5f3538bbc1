// SPDX-FileCopyrightText: 2026 The Bransoli developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Puts a function of the test's own in place of one this executable imports, for as
// long as the hook lives: the window code linked into it then calls the test's. For
// what the system here cannot be made to hand over, such as a clipboard block with
// no null after it under Wine, which copies the owner's block and adds one.
#pragma once

#include <windows.h>

#include <cstring>

class ImportHook {
 public:
  // The import of `function` from `dll` (as the import table names it, any case).
  ImportHook(const char* dll, const char* function, void* replacement)
      : slot_(find(dll, function)) {
    if (slot_) original_ = swap(replacement);
  }
  ~ImportHook() {
    if (slot_) swap(original_);
  }
  ImportHook(const ImportHook&) = delete;
  ImportHook& operator=(const ImportHook&) = delete;

  bool hooked() const { return slot_ != nullptr; }
  template <typename Function>
  Function original() const {
    return reinterpret_cast<Function>(original_);
  }

 private:
  static void** find(const char* dll, const char* function) {
    auto* base = reinterpret_cast<BYTE*>(GetModuleHandleW(nullptr));
    const auto* dos = reinterpret_cast<const IMAGE_DOS_HEADER*>(base);
    const auto* nt = reinterpret_cast<const IMAGE_NT_HEADERS*>(base + dos->e_lfanew);
    const IMAGE_DATA_DIRECTORY& imports =
        nt->OptionalHeader.DataDirectory[IMAGE_DIRECTORY_ENTRY_IMPORT];
    if (imports.VirtualAddress == 0) return nullptr;
    for (auto* from = reinterpret_cast<IMAGE_IMPORT_DESCRIPTOR*>(base + imports.VirtualAddress);
         from->Name != 0; ++from) {
      if (lstrcmpiA(reinterpret_cast<const char*>(base + from->Name), dll) != 0) continue;
      auto* names = reinterpret_cast<IMAGE_THUNK_DATA*>(base + from->OriginalFirstThunk);
      auto* slots = reinterpret_cast<IMAGE_THUNK_DATA*>(base + from->FirstThunk);
      for (; names->u1.AddressOfData != 0; ++names, ++slots) {
        if (IMAGE_SNAP_BY_ORDINAL(names->u1.Ordinal)) continue;
        const auto* named =
            reinterpret_cast<const IMAGE_IMPORT_BY_NAME*>(base + names->u1.AddressOfData);
        if (std::strcmp(reinterpret_cast<const char*>(named->Name), function) == 0) {
          return reinterpret_cast<void**>(&slots->u1.Function);
        }
      }
    }
    return nullptr;
  }

  void* swap(void* function) {
    DWORD was = 0;
    VirtualProtect(slot_, sizeof *slot_, PAGE_READWRITE, &was);
    void* before = *slot_;
    *slot_ = function;
    VirtualProtect(slot_, sizeof *slot_, was, &was);
    return before;
  }

  void** slot_;
  void* original_ = nullptr;
};
