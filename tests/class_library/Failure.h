// The errors that test handlers raise on request, one of each kind the class library tells apart.
#pragma once

#include <string>

// StringPosition, StringLength and OversizeAllocation are the standard library's own checks failing.
enum class Failure {
    None,
    Memory,
    StdBadAlloc,
    Resource,
    PlainException,
    ForeignType,
    UserException,
    StringPosition,
    StringLength,
    OversizeAllocation,
};

// Throws the failure; does nothing for Failure::None.
void Raise(Failure failure);

std::string NameOf(Failure failure);
