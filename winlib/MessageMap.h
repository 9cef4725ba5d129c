// Message maps: one static table of plain entries per class, ended by an empty entry and chained
// to the base class's table. The macros only open or close a table or write one entry.
#pragma once

#include <windows.h>

class CCmdTarget;

namespace winlib {

// The handler signatures, each written once. A table entry says which one its handler has.
enum class HandlerKind : unsigned char {
    End,        // the empty entry that closes a table
    Plain,      // void ()
    Message,    // LRESULT (WPARAM, LPARAM)
    SysCommand, // void (UINT nID, LPARAM)
    Handle,     // HCURSOR (), the handle is the message's result
};

using PlainHandler = void (CCmdTarget::*)();
using MessageHandler = LRESULT (CCmdTarget::*)(WPARAM, LPARAM);
using SysCommandHandler = void (CCmdTarget::*)(UINT, LPARAM);
using HandleHandler = HCURSOR (CCmdTarget::*)();

union Handler {
    PlainHandler plain;
    MessageHandler message;
    SysCommandHandler sysCommand;
    HandleHandler handle;
};

struct MessageMapEntry {
    UINT message;
    UINT code; // notification code of a WM_COMMAND entry, else 0
    UINT firstId;
    UINT lastId;
    HandlerKind kind;
    Handler handler;
};

// The empty entry that closes every table.
inline constexpr MessageMapEntry kEndOfMessageMap{0, 0, 0, 0, HandlerKind::End, {}};

struct MessageMap {
    const MessageMap* (*base)(); // null for the root of the chain
    const MessageMapEntry* entries;
};

// The entry of `map` or one of its bases that handles `message` (with `code` and `id` for commands).
const MessageMapEntry* FindMessageEntry(const MessageMap* map, UINT message, UINT code, UINT id);

// Calls the entry's handler on `target` and stores what it returns as the message's result.
void InvokeHandler(CCmdTarget& target, const MessageMapEntry& entry, WPARAM wParam, LPARAM lParam,
                   LRESULT& result);

} // namespace winlib

#define DECLARE_MESSAGE_MAP()                               \
protected:                                                  \
    static const ::winlib::MessageMap* GetThisMessageMap(); \
    const ::winlib::MessageMap* GetMessageMap() const override;

#define BEGIN_MESSAGE_MAP(theClass, baseClass)                                                  \
    const ::winlib::MessageMap* theClass::GetMessageMap() const { return GetThisMessageMap(); } \
    const ::winlib::MessageMap* theClass::GetThisMessageMap() {                                 \
        using ThisClass [[maybe_unused]] = theClass;                                            \
        using TheBaseClass = baseClass;                                                         \
        static const ::winlib::MessageMapEntry entries[] = {

#define END_MESSAGE_MAP()                                                                \
    ::winlib::kEndOfMessageMap                                                           \
    }                                                                                    \
    ;                                                                                    \
    static const ::winlib::MessageMap map = {&TheBaseClass::GetThisMessageMap, entries}; \
    return &map;                                                                         \
    }

// The handler member of an entry, one for each kind; an entry then fits on one line.
#define WINLIB_PLAIN(memberFxn) \
    { .plain = static_cast<::winlib::PlainHandler>(memberFxn) }
#define WINLIB_MESSAGE(memberFxn) \
    { .message = static_cast<::winlib::MessageHandler>(memberFxn) }
#define WINLIB_SYS_COMMAND(memberFxn) \
    { .sysCommand = static_cast<::winlib::SysCommandHandler>(memberFxn) }
#define WINLIB_HANDLE(memberFxn) \
    { .handle = static_cast<::winlib::HandleHandler>(memberFxn) }

#define ON_COMMAND(id, memberFxn) \
    {WM_COMMAND, 0, (id), (id), ::winlib::HandlerKind::Plain, WINLIB_PLAIN(memberFxn)},

#define ON_BN_CLICKED(id, memberFxn) \
    {WM_COMMAND, BN_CLICKED, (id), (id), ::winlib::HandlerKind::Plain, WINLIB_PLAIN(memberFxn)},

#define ON_MESSAGE(msg, memberFxn) \
    {(msg), 0, 0, 0, ::winlib::HandlerKind::Message, WINLIB_MESSAGE(memberFxn)},

#define ON_WM_PAINT() {WM_PAINT, 0, 0, 0, ::winlib::HandlerKind::Plain, WINLIB_PLAIN(&ThisClass::OnPaint)},

#define ON_WM_NCDESTROY() \
    {WM_NCDESTROY, 0, 0, 0, ::winlib::HandlerKind::Plain, WINLIB_PLAIN(&ThisClass::OnNcDestroy)},

#define ON_WM_SYSCOMMAND() \
    {WM_SYSCOMMAND, 0, 0, 0, ::winlib::HandlerKind::SysCommand, WINLIB_SYS_COMMAND(&ThisClass::OnSysCommand)},

#define ON_WM_QUERYDRAGICON() \
    {WM_QUERYDRAGICON, 0, 0, 0, ::winlib::HandlerKind::Handle, WINLIB_HANDLE(&ThisClass::OnQueryDragIcon)},
