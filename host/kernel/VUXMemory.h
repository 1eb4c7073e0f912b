#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>

struct VUXMemoryStatus {
    std::uint64_t availableBytes = 0;
    std::uint64_t usedBytes = 0;
};

/// The machine's physical memory.
VUXMemoryStatus VUXGetMemoryStatus();

/// Whether one block of that size could be allocated now. No memory is touched or kept.
bool VUXCanAllocate(std::size_t iBytes);

struct VUXSimulatedMemory {
    VUXMemoryStatus status;
    std::size_t largestBlock = 0;
};

/// Makes the two queries above answer from iMemory, or from the real machine again when it is empty.
void VUXSimulateMemory(std::optional<VUXSimulatedMemory> iMemory);
