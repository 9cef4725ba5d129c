// The errors that test handlers raise on request, one of each kind the class library tells apart.
#pragma once

#include <string>

enum class Failure { None, Memory, StdBadAlloc, Resource, PlainException, ForeignType, UserException };

// Throws the failure; does nothing for Failure::None.
void Raise(Failure failure);

std::string NameOf(Failure failure);
