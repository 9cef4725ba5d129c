// A language library damaged in one resource, as a damaged disk or a bad tool might leave it: the
// resource's bytes change, their size and every other resource stay.
#pragma once

#include <windows.h>

#include <span>
#include <string>

struct ResourceDamage {
    LPCWSTR type;
    WORD name;
    // Changes the resource's bytes in place; false when they lack what it changes.
    bool (*apply)(std::span<unsigned char> bytes);
};

// The string "out of range" of its block with a length of 65535, past the block's end.
extern const ResourceDamage kStringPastBlock;
// The main dialog claiming 65535 controls.
extern const ResourceDamage kControlsPastTemplate;
// The main dialog's first control with 65535 bytes of creation data.
extern const ResourceDamage kControlDataPastTemplate;
// The main dialog's "+" button under the id 1006.
extern const ResourceDamage kNoAddButton;
// The main dialog's first box under the id 1010.
extern const ResourceDamage kFirstBoxMoved;

// Rewrites the resource in the library file through the system's resource update; the message of
// what failed, or empty.
std::wstring DamageLibrary(const std::wstring& library, const ResourceDamage& damage);
