#pragma once

#include <vector>

#include "framework/images/VUXPrintImage.h"
#include "framework/parameters/VUXPrintParameters.h"
#include "host/kernel/VUXRef.h"

/// Printable objects that print as one job, a page each, every page with parameters of its own. Copies share the
/// objects and the parameters.
class VUXPRT_API VUXPrintMultiPageImage : public VUXPrintImage {
public:
    VUXPrintMultiPageImage();
    /// The images of the list, which may be null or hold nulls, all with one copy of the parameters.
    VUXPrintMultiPageImage(VUXListPtrVUXPrintImage* iImages, const VUXPrintParameters& iParameters);

    /// Appends a page and takes a reference on both; answers 0 when either is null.
    int AddImage(VUXPrintImage* iImage, VUXPrintParameters* iParameters);
    int AddImage(VUXBaseUnknown* iObject, VUXPrintParameters* iParameters);

    /// The size of the first page.
    int GetSize(float& oWidth, float& oHeight) override;
    using VUXPrintImage::Decode;
    /// Answers 0: the pages are not one drawing.
    int Decode(VUXPrintGenerator* iGenerator, const VUXPrintParameters& iParameters) override;
    using VUXPrintImage::Print;
    /// The device is begun with the first page's parameters; iParameters go to the log and to pages that have none. An
    /// object that gives no image is skipped, and a job without any image fails.
    int Print(VUXPrintDevice* iDevice, const VUXPrintParameters& iParameters) override;

protected:
    struct Page {
        VUXRef<VUXBaseUnknown> object;
        VUXRef<VUXPrintParameters> parameters;  ///< May be null, but a job whose first page has none fails.
    };

    std::vector<Page> _pages;

private:
    int DecodePages(VUXPrintDevice& iDevice, const VUXPrintParameters& iJobParameters);
};
