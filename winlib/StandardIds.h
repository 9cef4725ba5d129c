// Identifiers of the class library's own commands and message texts.
#pragma once

#define ID_HELP         0xE146
#define ID_DEFAULT_HELP 0xE147

#define AFX_IDS_APP_TITLE 0xE000

#define AFX_IDS_RESOURCE_EXCEPTION    0xF022
#define AFX_IDS_MEMORY_EXCEPTION      0xF023
#define AFX_IDP_FAILED_TO_LAUNCH_HELP 0xF107
#define AFX_IDP_INTERNAL_FAILURE      0xF108
#define AFX_IDP_COMMAND_FAILURE       0xF109
#define AFX_IDP_PARSE_INT             0xF110
#define AFX_IDP_PARSE_INT_RANGE       0xF112
