#pragma once
// Resource names shared by the resource script and the code. The icon is
// the resource named MAINICON, as the design names it.
#ifndef RC_INVOKED
inline constexpr wchar_t kMainIcon[] = L"MAINICON";
#endif
#define IDB_GLOBE 2
#define IDD_ABOUTBOX 100
#define IDC_PROGRAMICON 101
#define IDC_PROGRAMNAME 102
#define IDC_COPYRIGHT 103
#define IDC_IMAGE1 104
#define IDC_LINK1 105
#define IDC_MAILLINK1 106
