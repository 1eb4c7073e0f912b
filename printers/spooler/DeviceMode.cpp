#include "printers/spooler/DeviceMode.h"

#include <algorithm>
#include <cstring>

#include "host/windows/Spooler.h"

namespace vuxprt {

// An old driver's device mode is shorter than the structure that its members are read through.
DeviceMode::DeviceMode(std::size_t iBytes) : _bytes(std::max(iBytes, sizeof(DEVMODEW))) {}

DeviceMode::DeviceMode(const DEVMODEW* iMode) {
    if (!iMode) return;
    const std::size_t size = std::size_t{iMode->dmSize} + iMode->dmDriverExtra;
    *this = DeviceMode(size);
    std::memcpy(_bytes.data(), iMode, size);
}

DEVMODEW* DeviceMode::Get() { return *this ? reinterpret_cast<DEVMODEW*>(_bytes.data()) : nullptr; }

const DEVMODEW* DeviceMode::Get() const { return *this ? reinterpret_cast<const DEVMODEW*>(_bytes.data()) : nullptr; }

}  // namespace vuxprt
