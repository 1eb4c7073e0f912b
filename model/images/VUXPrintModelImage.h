#pragma once

#include "framework/images/VUXPrintImage.h"
#include "host/canvas/model/VUXPrtModel.h"

/// The print image of a graphic-primitive model, each of whose image elements is one page.
class VUXPRT_API VUXPrintModelImage : public VUXPrintImage {
public:
    /// Takes a reference on the model, which may be null.
    explicit VUXPrintModelImage(VUXPrtModel* iModel);
    ~VUXPrintModelImage() override;

    /// That of the first page, as it was at construction.
    int GetSize(float& oWidth, float& oHeight) override;

    /// Both draw every page, or after a `Print` page by page the last page that it reached.
    /// With flags the answer is -1 when no such page is visible.
    int Decode(VUXPrintGenerator* iGenerator, const VUXPrintParameters& iParameters, unsigned short iFlags) override;
    int Decode(VUXPrintGenerator* iGenerator, const VUXPrintParameters& iParameters) override;

    using VUXPrintImage::Print;
    /// Prints page by page, each fitted on its own, and stops with the answer of the first page that fails.
    /// With iAllowsExternalPrinter, a job for an external printer goes to the plug-in printer manager instead.
    virtual int Print(VUXPrintDevice* iDevice, const VUXPrintParameters& iParameters,
                      unsigned char iAllowsExternalPrinter);

private:
    /// Null for no such position, which counts from 1.
    const VUXPrtImageElt* Page(int iPosition) const;
    int PrintPages(VUXPrintDevice& iDevice, const VUXPrintParameters& iParameters);

    VUXRef<VUXPrtModel> _pModel;
    int _currentPage = 0;  ///< 0 for all.
};
