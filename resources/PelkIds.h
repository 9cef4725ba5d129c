// Identifiers shared by pelk's code and its resource script.
#pragma once

#define IDD_ABOUTBOX    100
#define IDS_ABOUTBOX    101
#define IDD_PELK_DIALOG 102
#define IDR_MAINFRAME   128

#define IDM_ABOUTBOX 0x0010

#define IDC_EDIT_FIRST      1000
#define IDC_EDIT_SECOND     1001
#define IDC_RESULT          1003
#define IDC_BUTTON_ADD      1004
#define IDC_BUTTON_MULTIPLY 1005

#ifndef IDC_STATIC
#define IDC_STATIC (-1)
#endif
