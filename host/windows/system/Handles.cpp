#include "host/windows/system/Handles.h"

#include <algorithm>
#include <cstdint>
#include <mutex>
#include <unordered_map>

#include "host/kernel/VUXImmortal.h"
#include "host/windows/SpoolerControl.h"

namespace vuxhost {
namespace {

struct Entry {
    std::shared_ptr<HandleObject> object;
    bool permanent = false;
};

struct HandleTable {
    std::mutex mutex;
    std::unordered_map<const void*, Entry> entries;
    std::uintptr_t last = 0x1000;
};

HandleTable& Table() { return VUXImmortal<HandleTable>(); }

}  // namespace

void* OpenHandle(std::shared_ptr<HandleObject> iObject, bool iPermanent) {
    HandleTable& table = Table();
    const std::lock_guard lock(table.mutex);
    void* const handle = iObject->_handle = reinterpret_cast<void*>(++table.last);
    table.entries[handle] = {std::move(iObject), iPermanent};
    return handle;
}

void CloseHandle(const HandleObject& iObject) {
    HandleTable& table = Table();
    std::shared_ptr<HandleObject> closed;  // Dies after the lock is gone.
    const std::lock_guard lock(table.mutex);
    const auto found = table.entries.find(iObject.Handle());
    if (found == table.entries.end() || found->second.permanent) return;
    closed = std::move(found->second.object);
    table.entries.erase(found);
}

std::shared_ptr<HandleObject> ShareHandleObject(const void* iHandle) {
    HandleTable& table = Table();
    const std::lock_guard lock(table.mutex);
    const auto found = table.entries.find(iHandle);
    return found == table.entries.end() ? nullptr : found->second.object;
}

HandleObject* FindHandleObject(const void* iHandle) {
    HandleTable& table = Table();
    const std::lock_guard lock(table.mutex);
    const auto found = table.entries.find(iHandle);
    return found == table.entries.end() ? nullptr : found->second.object.get();
}

int OpenWindowsHandles() {
    HandleTable& table = Table();
    const std::lock_guard lock(table.mutex);
    return static_cast<int>(
        std::ranges::count_if(table.entries, [](const auto& iEntry) { return !iEntry.second.permanent; }));
}

}  // namespace vuxhost
