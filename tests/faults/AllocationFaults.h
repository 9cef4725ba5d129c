// The test programs' global operator new: counts every allocation and fails the one it is armed for.
// Linked into test programs only.
#pragma once

#include <cstddef>

namespace faults {

// How long the armed failure lasts: for the one allocation, or from it until Disarm, as when memory
// has run out and stays out.
enum class Lasting { Once, UntilDisarmed };

// Counts allocations from now on and makes the k-th of them fail (1 for the next one); 0 fails none.
void Arm(std::size_t k, Lasting lasting = Lasting::Once);

// Fails nothing more; the count goes on.
void Disarm();

// Allocations since the last Arm.
std::size_t Count();

// Whether the allocation that the last Arm chose has failed.
bool Fired();

} // namespace faults
