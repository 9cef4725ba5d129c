// The texts of the message boxes that pelk and its class library show, written out as the user
// reads them, so that a test expects them without reading them from the program under test.
#pragma once

#include <string>

// The two refusals of an operand: not a number, and outside 0 to 99 (stored with placeholders).
inline const std::wstring kParseMessage = L"Enter an integer.";
inline const std::wstring kRangeFormat = L"Enter an integer between %1 and %2.";
inline const std::wstring kRangeMessage = L"Enter an integer between 0 and 99.";

// Which of the two refusals a read-back shows, if any.
enum class Message { None, Parse, Range };

// The text of the box for `message`; empty for none.
inline std::wstring MessageText(Message message) {
    switch (message) {
    case Message::Parse:
        return kParseMessage;
    case Message::Range:
        return kRangeMessage;
    case Message::None:
        break;
    }
    return {};
}

inline const std::wstring kFailedToLaunchHelp = L"Failed to launch help.";

// What the class library reports for a failure that escaped a handler or the start-up.
inline const std::wstring kOutOfMemory = L"Out of memory.";
inline const std::wstring kResourceUnavailable = L"A required resource was unavailable.";
inline const std::wstring kCommandFailed = L"Command failed.";
inline const std::wstring kInternalError = L"Internal application error.";
