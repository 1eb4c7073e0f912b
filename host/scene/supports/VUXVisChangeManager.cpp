/*
 * Keeps one process-wide pointer to the change manager, null until set, without owning it.
 */
#include "host/scene/supports/VUXVisChangeManager.h"

namespace {

VUXVisChangeManager* changeManager = nullptr;

}  // namespace

VUXVisChangeManager* VUXVisChangeManager::GetChangeManager() { return changeManager; }

void VUXVisChangeManager::SetChangeManager(VUXVisChangeManager* iManager) { changeManager = iManager; }
