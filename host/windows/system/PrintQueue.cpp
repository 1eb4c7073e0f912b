#include "host/windows/system/PrintQueue.h"

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <mutex>
#include <set>
#include <utility>

#include <strings.h>

#include "host/kernel/VUXImmortal.h"
#include "host/windows/system/WideText.h"

namespace vuxhost {
namespace {

constexpr WORD kDeviceModeVersion = 0x0401;
constexpr SIZE kA4 = {2100, 2970};

struct Queue {
    std::mutex mutex;
    std::vector<InstalledPrinter> printers = {InstalledPrinter()};
    std::string profilePrinter;
    std::function<void()> profileReading;
    std::set<WindowsCall> failingCalls;
    std::vector<SpooledJob> jobs;
};

template <class Action>
auto WithQueue(Action iAction) {
    Queue& queue = VUXImmortal<Queue>();
    const std::lock_guard lock(queue.mutex);
    return iAction(queue);
}

auto Named(const std::string& iName) {
    return [&iName](const InstalledPrinter& iPrinter) { return SameName(iPrinter.name, iName); };
}

std::optional<SIZE> ListedPaper(const InstalledPrinter& iPrinter, short iCode) {
    const auto paper = std::ranges::find(iPrinter.papers, static_cast<WORD>(iCode), &DriverPaper::code);
    if (paper == iPrinter.papers.end()) return std::nullopt;
    return SIZE{paper->width, paper->length};
}

}  // namespace

std::vector<DriverPaper> StandardDriverPapers() {
    return {{1, "Letter", 2159, 2794},
            {5, "Legal", 2159, 3556},
            {8, "A3", 2970, 4200},
            {9, "A4", 2100, 2970},
            {11, "A5", 1480, 2100},
            {17, "11x17", 2794, 4318},
            {24, "C size sheet", 4318, 5588},
            {25, "D size sheet", 5588, 8636},
            {26, "E size sheet", 8636, 11176},
            {66, "A2", 4200, 5940}};
}

void InstallPrinter(const InstalledPrinter& iPrinter) {
    WithQueue([&](Queue& ioQueue) {
        const auto same = std::ranges::find_if(ioQueue.printers, Named(iPrinter.name));
        (same == ioQueue.printers.end() ? ioQueue.printers.emplace_back() : *same) = iPrinter;
    });
}

void RemoveAllPrinters() {
    WithQueue([](Queue& ioQueue) { ioQueue.printers.clear(); });
}

void SetProfilePrinter(const std::string& iName) {
    WithQueue([&](Queue& ioQueue) { ioQueue.profilePrinter = iName; });
}

void WhenProfileIsRead(std::function<void()> iAction) {
    WithQueue([&](Queue& ioQueue) { ioQueue.profileReading = std::move(iAction); });
}

void FailWindowsCall(WindowsCall iCall, bool iFails) {
    WithQueue([=](Queue& ioQueue) {
        ioQueue.failingCalls.erase(iCall);
        if (iFails) ioQueue.failingCalls.insert(iCall);
    });
}

std::vector<SpooledJob> SpooledJobs() {
    return WithQueue([](const Queue& iQueue) { return iQueue.jobs; });
}

std::filesystem::path SpoolDirectory() {
    const auto variable = [](const char* iName) {
        const char* const value = std::getenv(iName);
        return std::filesystem::path(value ? value : "");
    };
    const std::filesystem::path state = variable("XDG_STATE_HOME");
    return (state.empty() ? variable("HOME") / ".local/state" : state) / "vuxprt/spool";
}

std::vector<InstalledPrinter> InstalledPrinters() {
    return WithQueue([](const Queue& iQueue) { return iQueue.printers; });
}

std::optional<InstalledPrinter> FindPrinter(const std::string& iName) {
    return WithQueue([&](const Queue& iQueue) {
        const auto found = std::ranges::find_if(iQueue.printers, Named(iName));
        return found == iQueue.printers.end() ? std::nullopt : std::optional(*found);
    });
}

std::optional<InstalledPrinter> ProfilePrinter() {
    // Outside the lock, since the action may well call the spooler.
    if (const auto action = WithQueue([](Queue& ioQueue) { return std::exchange(ioQueue.profileReading, {}); })) {
        action();
    }
    return FindPrinter(WithQueue([](const Queue& iQueue) {
        const bool takeFirst = iQueue.profilePrinter.empty() && !iQueue.printers.empty();
        return takeFirst ? iQueue.printers.front().name : iQueue.profilePrinter;
    }));
}

bool SameName(const std::string& iLeft, const std::string& iRight) {
    return strcasecmp(iLeft.c_str(), iRight.c_str()) == 0;
}

bool Fails(WindowsCall iCall) {
    return WithQueue([=](const Queue& iQueue) { return iQueue.failingCalls.contains(iCall); });
}

void RecordJob(SpooledJob iJob) {
    WithQueue([&](Queue& ioQueue) { ioQueue.jobs.push_back(std::move(iJob)); });
}

DEVMODEW MergedDeviceMode(const InstalledPrinter& iPrinter, const DEVMODEW* iChanges) {
    DEVMODEW mode = {};
    FillField(mode.dmDeviceName, ToWide(iPrinter.name));
    mode.dmSpecVersion = kDeviceModeVersion;
    mode.dmSize = sizeof mode;
    mode.dmFields = DM_ORIENTATION | DM_PAPERSIZE | DM_COPIES | DM_COLOR;
    mode.dmOrientation = iPrinter.defaultOrientation;
    mode.dmPaperSize = iPrinter.defaultPaper;
    mode.dmCopies = 1;
    mode.dmColor = DMCOLOR_COLOR;
    if (!iChanges) return mode;

    constexpr std::pair<DWORD, short DEVMODEW::*> kMembers[] = {
        {DM_ORIENTATION, &DEVMODEW::dmOrientation}, {DM_PAPERSIZE, &DEVMODEW::dmPaperSize},
        {DM_PAPERLENGTH, &DEVMODEW::dmPaperLength}, {DM_PAPERWIDTH, &DEVMODEW::dmPaperWidth},
        {DM_COPIES, &DEVMODEW::dmCopies},           {DM_COLOR, &DEVMODEW::dmColor}};
    for (const auto& [field, member] : kMembers) {
        if (!(iChanges->dmFields & field)) continue;
        mode.dmFields |= field;
        mode.*member = iChanges->*member;
    }
    return mode;
}

SIZE PageSize(const InstalledPrinter& iPrinter, const DEVMODEW& iMode) {
    const SIZE usual = ListedPaper(iPrinter, iPrinter.defaultPaper).value_or(kA4);
    SIZE page = ListedPaper(iPrinter, iMode.dmPaperSize).value_or(usual);
    if ((iMode.dmFields & DM_PAPERWIDTH) && iMode.dmPaperWidth > 0) page.cx = iMode.dmPaperWidth;
    if ((iMode.dmFields & DM_PAPERLENGTH) && iMode.dmPaperLength > 0) page.cy = iMode.dmPaperLength;
    if (iMode.dmOrientation == DMORIENT_LANDSCAPE) std::swap(page.cx, page.cy);
    return page;
}

}  // namespace vuxhost
