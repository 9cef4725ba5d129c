// The errors that test handlers raise on request, each with its name, in one table.
#include "Failure.h"

#include <new>

#include "winlib/Exceptions.h"

namespace {

// Not derived from CException: the window procedure must stop it all the same.
struct ForeignError {};

struct FailureKind {
    Failure failure;
    const char* name;
    void (*raise)();
};

const FailureKind kFailures[] = {
    {Failure::None, "none", [] {}},
    {Failure::Memory, "CMemoryException", [] { AfxThrowMemoryException(); }},
    {Failure::StdBadAlloc, "std::bad_alloc", [] { throw std::bad_alloc(); }},
    {Failure::Resource, "CResourceException", [] { AfxThrowResourceException(); }},
    {Failure::PlainException, "CException", [] { throw CException(); }},
    {Failure::ForeignType, "a type outside CException", [] { throw ForeignError(); }},
    {Failure::UserException, "CUserException", [] { AfxThrowUserException(); }},
};

const FailureKind& KindOf(Failure failure) {
    for (const auto& kind : kFailures) {
        if (kind.failure == failure)
            return kind;
    }
    return kFailures[0];
}

} // namespace

void Raise(Failure failure) { KindOf(failure).raise(); }

std::string NameOf(Failure failure) { return KindOf(failure).name; }
