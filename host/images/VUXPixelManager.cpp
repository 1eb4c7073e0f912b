#include "host/images/VUXPixelManager.h"

#include <algorithm>

namespace {

int budget = VUXPixelManager::kDefaultBudget;
int promisedBytes = 0;
int dpiForAlloc = 0;

}  // namespace

int VUXPixelManager::GetMaxSizeAllocableMemoryBlocks(int, int iWantedBytes) {
    promisedBytes = iWantedBytes < 0 ? budget : std::min(iWantedBytes, budget);
    return promisedBytes;
}

void VUXPixelManager::ClearAllAllocableMemoryBlocks() { promisedBytes = 0; }

void VUXPixelManager::SetDpiForAlloc(int iDpi) { dpiForAlloc = iDpi; }

int VUXPixelManager::GetDpiForAlloc() { return dpiForAlloc; }

void VUXPixelManager::SetBudget(int iBytes) { budget = iBytes; }

int VUXPixelManager::GetPromisedBytes() { return promisedBytes; }

VUXMMRasterAdministrator* VUXMMRasterAdministrator::GetAdministrator() {
    static VUXMMRasterAdministrator administrator;
    return &administrator;
}
