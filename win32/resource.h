#pragma once
// Resource names shared by the resource script and the code.
#define IDI_MAINICON 1
#define IDB_GLOBE 2
#define IDD_ABOUTBOX 100
#define IDC_PROGRAMICON 101
#define IDC_PROGRAMNAME 102
#define IDC_COPYRIGHT 103
#define IDC_IMAGE1 104
#define IDC_LINK1 105
#define IDC_MAILLINK1 106
