/*
 * Answers memory questions from a budget and keeps a resolution, both shared by all callers, and
 * holds the single raster administrator.
 */
#include "host/images/VUXPixelManager.h"

#include <algorithm>

namespace {

int budget = VUXPixelManager::kDefaultBudget;
int dpiForAlloc = 0;

}  // namespace

int VUXPixelManager::GetMaxSizeAllocableMemoryBlocks(int, int iWantedBytes) {
    // With a budget of 100, a wish of 150 gives 100.
    return iWantedBytes < 0 ? budget : std::min(iWantedBytes, budget);
}

void VUXPixelManager::ClearAllAllocableMemoryBlocks() {}

void VUXPixelManager::SetDpiForAlloc(int iDpi) { dpiForAlloc = iDpi; }

int VUXPixelManager::GetDpiForAlloc() { return dpiForAlloc; }

void VUXPixelManager::SetBudget(int iBytes) { budget = iBytes; }

VUXMMRasterAdministrator* VUXMMRasterAdministrator::GetAdministrator() {
    // Built on the first call; callers must not delete it.
    static VUXMMRasterAdministrator administrator;
    return &administrator;
}
