/*
 * Global memory blocks are objects behind handles, each with a byte vector and a lock count, so an
 * allocation opens a handle and the later calls look the block up by it. The other functions keep
 * no state here: the profile entry comes from the print queue, the metrics from the system font,
 * and the screen context gets the base back end, which draws nothing.
 */
#include "host/windows/SystemServices.h"

#include <cstdio>
#include <limits>
#include <vector>

#include "host/kernel/VUXString.h"
#include "host/windows/gdi/DeviceContext.h"
#include "host/windows/system/PrintQueue.h"
#include "host/windows/system/WideText.h"

using namespace vuxhost;

namespace {

// Where SIZE_T is wider than a DWORD, a request for 4294967296 bytes is refused and one for
// 4294967295 passes this test.
constexpr SIZE_T kLargestBlock = std::numeric_limits<DWORD>::max();

struct GlobalBlock final : HandleObject {
    std::vector<BYTE> bytes;
    int locks = 0;
};

}  // namespace

HGLOBAL GlobalAlloc(UINT, SIZE_T iBytes) {
    if (iBytes > kLargestBlock) return nullptr;
    auto block = std::make_shared<GlobalBlock>();
    block->bytes.resize(iBytes);
    return OpenHandle(std::move(block));
}

HGLOBAL GlobalReAlloc(HGLOBAL iBlock, SIZE_T iBytes, UINT) {
    auto* const block = Find<GlobalBlock>(iBlock);
    if (!block || iBytes > kLargestBlock) return nullptr;
    // Bytes up to the smaller of the two sizes survive and new ones are zero. The data may move,
    // so a pointer from an earlier GlobalLock must be fetched again.
    block->bytes.resize(iBytes);
    return iBlock;
}

SIZE_T GlobalSize(HGLOBAL iBlock) {
    const auto* const block = Find<GlobalBlock>(iBlock);
    return block ? block->bytes.size() : 0;
}

LPVOID GlobalLock(HGLOBAL iBlock) {
    auto* const block = Find<GlobalBlock>(iBlock);
    // An empty block has no bytes to point at, so it answers null like an unknown handle, and no
    // lock is counted.
    if (!block || block->bytes.empty()) return nullptr;
    ++block->locks;
    return block->bytes.data();
}

BOOL GlobalUnlock(HGLOBAL iBlock) {
    auto* const block = Find<GlobalBlock>(iBlock);
    // The count stops at zero, so a surplus unlock changes nothing. After two locks the first
    // unlock answers true and the second false.
    return block && block->locks > 0 && --block->locks > 0;
}

HGLOBAL GlobalFree(HGLOBAL iBlock) { return Take<GlobalBlock>(iBlock) ? nullptr : iBlock; }

DWORD GetProfileStringW(LPCWSTR iSection, LPCWSTR iKey, LPCWSTR iDefault, LPWSTR oValue, DWORD iCapacity) {
    if (!oValue) return 0;
    std::string value = ToUtf8(iDefault);
    if (SameName(ToUtf8(iSection), "windows") && SameName(ToUtf8(iKey), "device")) {
        // Without a printer the caller's default stands, as it does for every other entry.
        if (const auto printer = ProfilePrinter()) value = printer->name + ",winspool," + printer->port;
    }
    return static_cast<DWORD>(FillField({oValue, iCapacity}, ToWide(value)));
}

// A box here is one line, and what it shows may quote a document's name.
int MessageBoxW(HWND, LPCWSTR iText, LPCWSTR iCaption, UINT) {
    std::fprintf(stderr, "%s: %s\n", VUXEscapeControls(ToUtf8(iCaption)).c_str(),
                 VUXEscapeControls(ToUtf8(iText)).c_str());
    return IDOK;
}

HDC GetDC(HWND) { return OpenContext(kScreen, std::make_unique<Backend>()); }

int ReleaseDC(HWND, HDC iDC) { return DeleteDC(iDC); }

BOOL SystemParametersInfoW(UINT iAction, UINT, LPVOID ioValue, UINT) {
    auto* const metrics = static_cast<NONCLIENTMETRICSW*>(ioValue);
    // The caller must set cbSize first; on a mismatch the structure is left untouched.
    if (iAction != SPI_GETNONCLIENTMETRICS || !metrics || metrics->cbSize != sizeof *metrics) return FALSE;
    *metrics = {};
    // Clearing the structure wiped the size too. The widths and heights stay zero.
    metrics->cbSize = sizeof *metrics;
    metrics->lfCaptionFont = metrics->lfSmCaptionFont = metrics->lfMenuFont = metrics->lfStatusFont =
        metrics->lfMessageFont = SystemFont();
    return TRUE;
}
