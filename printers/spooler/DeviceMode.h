#pragma once

#include <cstddef>
#include <vector>

struct _devicemodeW;

namespace vuxprt {

/// The settings of a Windows printer, with the driver's private bytes that follow them. May be empty.
class DeviceMode {
public:
    DeviceMode() = default;
    /// Zeroed room for a driver's device mode.
    explicit DeviceMode(std::size_t iBytes);
    /// A copy; empty for null.
    explicit DeviceMode(const _devicemodeW* iMode);

    explicit operator bool() const { return !_bytes.empty(); }
    /// Null when empty.
    _devicemodeW* Get();
    const _devicemodeW* Get() const;

private:
    std::vector<std::byte> _bytes;
};

}  // namespace vuxprt
