#pragma once

#include <memory>
#include <vector>

#include "framework/parameters/VUXPrintParameters.h"
#include "host/kernel/VUXBaseUnknown.h"
#include "scene/primitives/VUXPrintPrimitiveEntry.h"

class VUXPrintGenerator;

/// The queue between the scene render and the generator. Drawing late and by priority is what puts fills under lines
/// and texts, whatever the order in which the scene was walked.
class VUXPrintPrimitiveRender : public VUXBaseUnknown {
public:
    /// The generator is borrowed.
    VUXPrintPrimitiveRender(VUXPrintGenerator* iGenerator, const VUXPrintParameters& iParameters);

    /// Queues the primitive on ioLayer. After anything but a text, the layer 1023 turns into -1 for what follows.
    virtual void AddPrimitive(std::unique_ptr<VUXPrintPrimitive> iPrimitive, int& ioLayer);

    /// Draws the queue, lowest priority first and otherwise in order of arrival, and empties it. Nothing happens
    /// without a generator.
    virtual void Flush();
    /// The render's way in to Flush.
    virtual void FlushQueue();

private:
    std::vector<VUXPrintPrimitiveEntry> _queue;
    VUXPrintGenerator* _generator;
    VUXPrintParameters _parameters;
};
