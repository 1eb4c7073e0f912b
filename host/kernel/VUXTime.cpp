#include "host/kernel/VUXTime.h"

#include <chrono>
#include <ctime>
#include <map>
#include <set>

#include "host/kernel/VUXImmortal.h"

namespace {

struct Measurement {
    std::clock_t processor = std::clock();
    std::chrono::steady_clock::time_point wall = std::chrono::steady_clock::now();
};

struct Timers {
    unsigned int lastHandle = 0;
    std::map<unsigned int, Measurement> running;
    std::set<const void*> monitored;
};

}  // namespace

VUXUnicodeString VUXFormatCurrentTime(const char* iFormat) {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char text[256];
    return std::string(text, std::strftime(text, sizeof text, iFormat, &local));
}

unsigned int VUXResetTimes() {
    Timers& timers = VUXImmortal<Timers>();
    timers.running[++timers.lastHandle] = {};
    return timers.lastHandle;
}

HRESULT VUXGetTimes(unsigned int iHandle, unsigned int& oProcessorTime, unsigned int& oElapsedTime) {
    using namespace std::chrono_literals;
    const auto& running = VUXImmortal<Timers>().running;
    const auto start = running.find(iHandle);
    if (start == running.end()) return E_FAIL;

    const Measurement now;
    oProcessorTime = static_cast<unsigned int>((now.processor - start->second.processor) * 1000 / CLOCKS_PER_SEC);
    oElapsedTime = static_cast<unsigned int>((now.wall - start->second.wall) / 1ms);
    return S_OK;
}

void VUXReleaseTimes(unsigned int iHandle) { VUXImmortal<Timers>().running.erase(iHandle); }

HRESULT VUXMakeStartPoint(const void* iOwner, const char*) {
    VUXImmortal<Timers>().monitored.insert(iOwner);
    return S_OK;
}

HRESULT VUXMakeStopPoint(const void* iOwner, const char*) {
    return VUXImmortal<Timers>().monitored.erase(iOwner) ? S_OK : E_FAIL;
}

int VUXCountOpenStartPoints() { return static_cast<int>(VUXImmortal<Timers>().monitored.size()); }
