/*
 * Keeps the settings and messages of print runs in static members, so all callers in the process
 * share one state and no instance is needed to reach it. Messages sit in two parallel lists that
 * are filled and emptied together. Apart from that state there are two helpers: a memory test,
 * which works only while the detection flag is off, and a parser for file extensions.
 */
#include "framework/diagnostics/VUXPrintPropertiesManager.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <string_view>
#include <utility>

#include "host/kernel/VUXMemory.h"

VUXRawCollint VUXPrintPropertiesManager::_infoType;
VUXListValVUXUnicodeString VUXPrintPropertiesManager::_infoMsg;
OnErrorAction VUXPrintPropertiesManager::_onErrorAction = kOnErrorContinue;
VUXPrintApplicationName VUXPrintPropertiesManager::_plannedApplication = kApplicationDefault;
int VUXPrintPropertiesManager::_currentPrintingApplication = 0;
VUXPrintSemanticalLevel VUXPrintPropertiesManager::_semanticalLevel = kSemanticalPolylines;
double VUXPrintPropertiesManager::_strokeFontPrintRatio = 0;
int VUXPrintPropertiesManager::_tilingEnable = 0;
int VUXPrintPropertiesManager::_tilingMode = 1;
// This is set before any constructor runs, so a call that comes ahead of libraryInstance also
// finds the memory test off.
bool VUXPrintPropertiesManager::_print_no_low_memory_detection = true;

namespace {

// Built for its side effect on the flag. The flag is not a count: the end of any instance clears
// it.
const VUXPrintPropertiesManager libraryInstance;

/// Doubles a trial block, from twice the free memory on, and answers half the first size that cannot be had.
std::size_t LargestBlock(std::uint64_t iAvailableBytes) {
    // Sizes up to this limit can be doubled without overflow, and larger ones end the loop.
    constexpr std::size_t kLargestToDouble = std::numeric_limits<std::size_t>::max() / 2;
    // At least 1, because doubling 0 would never get anywhere.
    std::size_t size = std::max<std::size_t>(2 * std::min<std::uint64_t>(iAvailableBytes, kLargestToDouble), 1);
    while (size <= kLargestToDouble && VUXCanAllocate(size)) size *= 2;
    // With 100 bytes available the first trial is 200. If that is refused the answer is 100; if
    // 200 and 400 can be had but 800 cannot, it is 400.
    return size / 2;
}

/// Of any length: a time stamp may not fit an integer type.
bool StartsWithInteger(std::string_view iText) {
    // Blank text gives npos, which the minimum cuts down to the length, since remove_prefix must
    // not go past the end.
    iText.remove_prefix(std::min(iText.find_first_not_of(" \t\n\v\f\r"), iText.size()));
    if (iText.starts_with('+') || iText.starts_with('-')) iText.remove_prefix(1);
    // True only when the first character left is a digit, so "3rd" passes while an empty text or a
    // lone sign does not.
    return iText.find_first_of("0123456789") == 0;
}

}  // namespace

VUXPrintPropertiesManager::VUXPrintPropertiesManager() { _print_no_low_memory_detection = true; }

VUXPrintPropertiesManager::~VUXPrintPropertiesManager() { _print_no_low_memory_detection = false; }

void VUXPrintPropertiesManager::AddInfo(PrintInfoType iType, VUXUnicodeString iMessage) {
    // Both lists must grow together, because one index picks the type and the text of a message.
    _infoType.Append(iType);
    _infoMsg.Append(std::move(iMessage));
}

void VUXPrintPropertiesManager::ClearInfo() {
    _infoType.RemoveAll();
    _infoMsg.RemoveAll();
}

int VUXPrintPropertiesManager::GetNbInfo() { return _infoType.Size(); }

PrintInfoType VUXPrintPropertiesManager::GetInfoType(int iIndex) {
    // The host's lists count from 1.
    return static_cast<PrintInfoType>(_infoType[iIndex + 1]);
}

VUXUnicodeString VUXPrintPropertiesManager::GetInfoMsg(int iIndex) { return _infoMsg[iIndex + 1]; }

OnErrorAction VUXPrintPropertiesManager::GetOnErrorAction() { return _onErrorAction; }

void VUXPrintPropertiesManager::SetOnErrorAction(OnErrorAction iAction) { _onErrorAction = iAction; }

VUXPrintApplicationName VUXPrintPropertiesManager::GetPlannedApplication() { return _plannedApplication; }

void VUXPrintPropertiesManager::SetPlannedApplication(VUXPrintApplicationName iApplication) {
    _plannedApplication = iApplication;
}

int VUXPrintPropertiesManager::GetCurrentPrintingApplication() { return _currentPrintingApplication; }

void VUXPrintPropertiesManager::SetCurrentPrintingApplication(int iApplication) {
    _currentPrintingApplication = iApplication;
}

VUXPrintSemanticalLevel VUXPrintPropertiesManager::GetSemanticalLevel() { return _semanticalLevel; }

void VUXPrintPropertiesManager::SetSemanticalLevel(VUXPrintSemanticalLevel iLevel) { _semanticalLevel = iLevel; }

double VUXPrintPropertiesManager::GetStrokeFontPrintRatio() { return _strokeFontPrintRatio; }

void VUXPrintPropertiesManager::SetStrokeFontPrintRatio(double iRatio) { _strokeFontPrintRatio = iRatio; }

int VUXPrintPropertiesManager::GetTilingEnable() { return _tilingEnable; }

void VUXPrintPropertiesManager::SetTilingEnable(int iEnable) { _tilingEnable = iEnable; }

int VUXPrintPropertiesManager::GetTilingMode() { return _tilingMode; }

void VUXPrintPropertiesManager::SetTilingMode(int iMode) { _tilingMode = iMode; }

int VUXPrintPropertiesManager::IsLowMemory(float iRatio) {
    if (_print_no_low_memory_detection) return 0;
    const VUXMemoryStatus memory = VUXGetMemoryStatus();
    const double used = static_cast<double>(memory.usedBytes);
    const double total = static_cast<double>(memory.availableBytes) + used;
    // With a ratio of 0.75, 900 bytes used and 100 available, 900 exceeds 750 and the remaining
    // share is 250. The answer is 1 if the largest block is 200, and 0 if it is 400. The cheap
    // comparison stands first, so trial allocations are made only when usage is already high.
    return used > total * iRatio && (1.0 - iRatio) * total > static_cast<double>(LargestBlock(memory.availableBytes));
}

VUXUnicodeString VUXPrintPropertiesManager::GetPathFileExtn(VUXUnicodeString iPath) {
    const int lastDot = iPath.FindLast(".");
    if (lastDot < 0) return {};
    const VUXUnicodeString extension = iPath.Substring(lastDot + 1);
    if (!StartsWithInteger(extension.Bytes())) return extension;

    const VUXUnicodeString unnumbered = iPath.Substring(0, lastDot);
    const int dotBefore = unnumbered.FindLast(".");
    // Only one number is taken off: "a.1.2" gives "1". In "plot.3" no dot is left before the
    // number, so the number itself is the answer.
    return dotBefore < 0 ? extension : unnumbered.Substring(dotBefore + 1);
}
