// The help contexts pelk asks for, which the help project maps to its topics: a dialog's is 0x20000
// plus its template number, a message's 0x30000 plus its string number.
#pragma once

#define IDH_MAIN_DIALOG       0x20066
#define IDH_ABOUT_BOX         0x20064
#define IDH_MSG_ENTER_INTEGER 0x3F110
#define IDH_MSG_INTEGER_RANGE 0x3F112
