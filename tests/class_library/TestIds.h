// Identifiers of the class library test program's resources and commands.
#pragma once

#include "winlib/StandardIds.h"

#define IDD_TEST_DIALOG      200
#define IDD_NOT_IN_RESOURCES 299
// Small dialogs placed by their templates: at 0, 0; elsewhere; at 0, 0 with DS_CENTER.
#define IDD_AT_ORIGIN        201
#define IDD_AWAY_FROM_ORIGIN 202
#define IDD_CENTRED_BY_STYLE 203

#define IDS_TEST_PROMPT 300

#define IDC_TEST_EDIT 1000
#define IDC_FAIL      1001
#define IDC_COUNT     1002

// Commands that the application object's map handles, inside and outside the routed range.
#define ID_ROUTED_COMMAND       0x8001
#define ID_APP_ONLY_COMMAND     0x8002
#define ID_BELOW_ROUTED_RANGE   0x7FFF
#define ID_SYSTEM_RANGE_COMMAND 0xF000
