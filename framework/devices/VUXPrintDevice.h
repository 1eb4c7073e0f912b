#pragma once

#include "framework/common/VUXPrtExport.h"
#include "framework/generator/VUXPrintGenerator.h"
#include "framework/images/VUXPrintImage.h"
#include "framework/parameters/VUXPrintParameters.h"
#include "host/kernel/VUXBaseUnknown.h"
#include "host/kernel/VUXRef.h"

/// Where a print job goes. A device holds the generator that draws, and opens and closes the output around each job;
/// the image that is printed begins and ends the generator. Copies share the generator.
///
/// Beginning and printing answer 1 for success.
class VUXPRT_API VUXPrintDevice : public VUXBaseUnknown {
    VUXDeclareClass;

    /// Prepares the output; 0 means failure.
    virtual int Begin(const VUXPrintParameters& iParameters) = 0;
    /// May be null; no reference is added.
    virtual VUXPrintGenerator* GetGenerator() const;
    /// Finishes the output. A device that cannot calls `ReportFailure`.
    virtual void End() = 0;

    /// Prints a host object through the first that it offers of `VUXIPrintableDrafting`, `VUXIPrintables` and
    /// `VUXIPrintable`.
    virtual int Print(VUXBaseUnknown* iObject, const VUXPrintParameters& iParameters);
    /// Prints the images as the pages of one job, skipping nulls and stopping at the first page that fails.
    int Print(VUXListPtrVUXPrintImage* iImages, const VUXPrintParameters& iParameters);
    int PrintCGMv4(VUXPrintImage* iImage, const VUXPrintParameters& iParameters);

    /// `Begin` as the roads call it: the failure of an earlier job is forgotten.
    int BeginJob(const VUXPrintParameters& iParameters);
    /// `End` as the roads call it. Gives the job's result: iResult, or 0 when that was a success but the device or its
    /// file generator could not write the output of any page, also of a page that began the generator anew.
    int EndJob(int iResult);

protected:
    /// Takes a reference; null is allowed.
    virtual void SetGenerator(VUXPrintGenerator* iGenerator);

    /// Marks the running job as failed.
    void ReportFailure() { _hasFailed = true; }
    void ForgetFailure() { _hasFailed = false; }
    /// Whether the device or its file generator has reported a failure in the running job, on any of its pages.
    bool HasJobFailed() const;
    /// Whether the road that ends the job, through `EndJob`, gave a result of failure for its pages: what they drew
    /// is then no whole printout. False when `End` is called by other means.
    bool WereThePagesRefused() const { return _arePagesRefused; }

private:
    VUXRef<VUXPrintGenerator> _generator;
    bool _hasFailed = false;
    bool _arePagesRefused = false;
};
