/*
 * Queues primitives as they arrive and, on a flush, hands them to a PrimitivePainter by ascending
 * priority. The flush takes the queue over, runs the line overlap optimizer on it if the
 * parameters ask for it, and only then collects pointers to its entries, which it paints one by
 * one while watching the memory.
 */
#include "scene/primitives/VUXPrintPrimitiveRender.h"

#include <algorithm>
#include <cstddef>
#include <iterator>
#include <map>
#include <utility>

#include "framework/diagnostics/VUXPrintPropertiesManager.h"
#include "host/kernel/VUXNumbers.h"
#include "scene/primitives/PrimitivePainter.h"
#include "scene/primitives/overlap/VUXPrintLineOverlapOptimizer.h"

namespace {

using Queue = std::vector<VUXPrintPrimitiveEntry>;

constexpr float kLowMemoryRatio = 0.9f;
/// The memory test is left out once in this many primitives.
constexpr std::size_t kMemoryTestPause = 10;

/// A scene uses a handful of priorities, so dealing the entries out by rank takes linear time.
std::vector<VUXPrintPrimitiveEntry*> DrawingOrder(Queue& ioQueue) {
    // Starting at 0 means that only negative priorities shift the ranks: -2, 0 and 3 become 0, 2
    // and 5.
    int lowest = 0;
    for (const VUXPrintPrimitiveEntry& entry : ioQueue) {
        lowest = std::min(lowest, VUXToInt(entry.primitive->GetPriority()));
    }
    std::map<int, std::vector<VUXPrintPrimitiveEntry*>> ranks;
    for (VUXPrintPrimitiveEntry& entry : ioQueue) {
        ranks[VUXToInt(entry.primitive->GetPriority() - static_cast<float>(lowest))].push_back(&entry);
    }
    std::vector<VUXPrintPrimitiveEntry*> order;
    order.reserve(ioQueue.size());
    for (const auto& [rank, entries] : ranks) std::ranges::copy(entries, std::back_inserter(order));
    return order;
}

}  // namespace

VUXPrintPrimitiveRender::VUXPrintPrimitiveRender(VUXPrintGenerator* iGenerator, const VUXPrintParameters& iParameters)
    : _generator(iGenerator), _parameters(iParameters) {}

void VUXPrintPrimitiveRender::AddPrimitive(std::unique_ptr<VUXPrintPrimitive> iPrimitive, int& ioLayer) {
    if (!iPrimitive) return;
    const bool isText = iPrimitive->GetPrimitiveType() == VUXPrintPrimitiveType::Text;
    _queue.push_back({std::move(iPrimitive), ioLayer});
    // Changed only after the push: the first non-text on layer 1023 is still queued there, and the
    // next one gets -1.
    if (!isText && ioLayer == vuxprt::kRepWithoutLayer) ioLayer = vuxprt::kNoLayer;
}

void VUXPrintPrimitiveRender::Flush() {
    if (!_generator || _queue.empty()) return;
    // The member is empty from here on, so entries left undrawn by an early stop are dropped, not
    // kept for the next flush.
    Queue queue = std::exchange(_queue, {});
    if (_parameters.GetLTOCheck() == 1) VUXPrintLineOverlapOptimizer().Run(queue);

    vuxprt::PrimitivePainter painter(*_generator, _parameters);
    const bool stopsOnError = VUXPrintPropertiesManager::GetOnErrorAction() == kOnErrorStop;
    bool lowMemory = false;
    std::size_t drawn = 0;
    for (VUXPrintPrimitiveEntry* entry : DrawingOrder(queue)) {
        if (lowMemory) {
            VUXPrintPropertiesManager::AddInfo(kPrintInfoError, "VUXPrintPrimitiveRender: Low Memory Error");
            if (stopsOnError) break;
        }
        // Primitives 0, 10, 20 and so on skip the test and keep the last result. A shortage found
        // here is reported before the next primitive; this one is still painted.
        if (drawn++ % kMemoryTestPause != 0) lowMemory = VUXPrintPropertiesManager::IsLowMemory(kLowMemoryRatio) != 0;
        painter.Paint(*entry->primitive, entry->layer);
    }
}

void VUXPrintPrimitiveRender::FlushQueue() { Flush(); }
