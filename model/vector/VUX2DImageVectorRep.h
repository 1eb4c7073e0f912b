#pragma once

#include "drivers/rep/VUXPrintRepDevice.h"
#include "drivers/rep/VUXPrintRepProperties.h"
#include "framework/common/VUXPrtExport.h"
#include "host/scene/attributes/VUXVizDisplayContext.h"
#include "host/scene/reps/VUX2DReps.h"
#include "model/vector/VUXVectorImage.h"

/// Shows a vector image in a 2D scene. Its children are the picture, printed through a rep device; its matrix places
/// them at an anchor, with the size, scale and rotation of the image.
class VUXPRT_API VUX2DImageVectorRep : public VUX2DFinalBagRep {
    VUXDeclareClass;

    /// Holds a copy of the image and a reference on the context, which is not used for drawing. Without an image the
    /// rep holds neither and stays empty.
    VUX2DImageVectorRep(const float iAnchor[], const VUXVectorImage* iImage, VUXVizDisplayContext* iContext);
    /// A copy has an image, a device and children of its own.
    VUX2DImageVectorRep(const VUX2DImageVectorRep& iOther);
    VUX2DImageVectorRep& operator=(const VUX2DImageVectorRep& iOther);
    ~VUX2DImageVectorRep() override;

    /// Prints the image again, as it now stands, with its lower left corner at the x and y of iAnchor.
    void Modify(const float iAnchor[]);
    /// Prints the image again with these options, which the canvas generator ignores.
    void SetRepProperties(const VUXPrintRepProperties& iProperties);

    /// The rep's own image, which `Modify` shows the changes of; may be null. No reference is added.
    VUXVectorImage* GetVectorImage() const { return _image.Get(); }

private:
    void CreateDevice();
    /// Null for a generator that has none.
    VUXPrintRepProperties* GetRepProperties() const;
    /// Paper of the image's size, whose margins hide what lies outside its viewport.
    VUXPrintParameters GetPrintParameters() const;
    void PrintImage();

    VUXRef<VUXPrintRepDevice> _device;
    VUXRef<VUXVectorImage> _image;
    VUXRef<VUXVizDisplayContext> _context;
};
