#include "host/kernel/VUXMemory.h"

#include <sys/mman.h>
#include <sys/sysinfo.h>

namespace {

std::optional<VUXSimulatedMemory> gSimulated;

}  // namespace

VUXMemoryStatus VUXGetMemoryStatus() {
    if (gSimulated) return gSimulated->status;
    struct sysinfo machine {};
    if (sysinfo(&machine) != 0) return {};
    const std::uint64_t unit = machine.mem_unit;
    return {machine.freeram * unit, (machine.totalram - machine.freeram) * unit};
}

bool VUXCanAllocate(std::size_t iBytes) {
    if (gSimulated) return iBytes <= gSimulated->largestBlock;
    void* block = mmap(nullptr, iBytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    return block != MAP_FAILED && munmap(block, iBytes) == 0;
}

void VUXSimulateMemory(std::optional<VUXSimulatedMemory> iMemory) { gSimulated = iMemory; }
