// SPDX-FileCopyrightText: 2026 The Bransoli developers
// SPDX-License-Identifier: GPL-3.0-or-later
// What the resource script puts into the program (the window tests link the same
// script): MAINICON, the version information with the application title and the
// manifest.

#include <windows.h>
// windows.h first
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

TEST(Resources, MainIconIs32By32InSixteenColours) {
  HRSRC group = FindResourceW(nullptr, L"MAINICON", MAKEINTRESOURCEW(14));  // RT_GROUP_ICON
  ASSERT_NE(group, nullptr);
  const auto* directory = static_cast<const BYTE*>(LockResource(LoadResource(nullptr, group)));
  ASSERT_NE(directory, nullptr);
  const auto count = *reinterpret_cast<const WORD*>(directory + 4);
  ASSERT_EQ(count, 1) << "one image";
  // GRPICONDIRENTRY: width, height, colours, reserved, planes, bit count, ...
  const BYTE* entry = directory + 6;
  EXPECT_EQ(entry[0], 32);
  EXPECT_EQ(entry[1], 32);
  EXPECT_EQ(entry[2], 16);
  EXPECT_EQ(*reinterpret_cast<const WORD*>(entry + 6), 4) << "bits per pixel";
}

TEST(Resources, VersionInformationCarriesTheApplicationTitle) {
  wchar_t path[MAX_PATH] = {};
  GetModuleFileNameW(nullptr, path, MAX_PATH);
  const DWORD size = GetFileVersionInfoSizeW(path, nullptr);
  ASSERT_GT(size, 0u);
  std::vector<BYTE> info(size);
  ASSERT_TRUE(GetFileVersionInfoW(path, 0, size, info.data()));
  for (const wchar_t* field : {L"FileDescription", L"ProductName"}) {
    wchar_t* value = nullptr;
    UINT length = 0;
    const std::wstring query = std::wstring(L"\\StringFileInfo\\041104B0\\") + field;
    ASSERT_TRUE(
        VerQueryValueW(info.data(), query.c_str(), reinterpret_cast<void**>(&value), &length));
    EXPECT_EQ(std::wstring(value), L"Quilmark");
  }
}

TEST(Resources, TheManifestAsksForCommonControlsSixAndPerMonitorDpi) {
  HRSRC resource = FindResourceW(nullptr, MAKEINTRESOURCEW(1), MAKEINTRESOURCEW(24));
  ASSERT_NE(resource, nullptr);
  const auto* data = static_cast<const char*>(LockResource(LoadResource(nullptr, resource)));
  const std::string manifest(data, SizeofResource(nullptr, resource));
  EXPECT_NE(manifest.find("Microsoft.Windows.Common-Controls"), std::string::npos);
  EXPECT_NE(manifest.find("PerMonitorV2"), std::string::npos);
  EXPECT_NE(manifest.find("true/pm"), std::string::npos);
}

}  // namespace
