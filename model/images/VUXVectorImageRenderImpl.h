#pragma once

#include <memory>

#include "framework/parameters/VUXPrintParameters.h"
#include "host/canvas/VUXIVectorImageRender.h"
#include "host/kernel/VUXRef.h"

class VUX2DGTextureGenerator;
class VUXOMModule;
class VUXPrintInputStream;
class VUXPrintModelRender;

/// Reads a vector document into a model and has the model render draw it on a canvas generator.
class VUXVectorImageRenderImpl : public VUXIVectorImageRender {
    VUXDeclareClass;

    /// Makes "OpenAPI" the host's favourite raster engine; the destructor makes it "Snowbound".
    VUXVectorImageRenderImpl();
    ~VUXVectorImageRenderImpl() override;

    HRESULT LoadFromFile(const VUXUnicodeString& iPath, mm::VectorType iType, VUXPrtModel** oModel) override;
    HRESULT LoadFromBuffer(const char* iBytes, unsigned int iLength, mm::VectorType iType,
                           VUXPrtModel** oModel) override;
    HRESULT RenderToPixelImage(VUXPixelImage** oImage) override;
    HRESULT SetModel(VUXPrtModel* iModel, VUXPixelImage** oImage) override;
    HRESULT SetSizeInPixels(const int iSize[2]) override;
    HRESULT GetSizeInPixels(int oSize[2]) override;
    HRESULT SetMarginsInPixels(const int iMargins[4]) override;
    HRESULT GetMarginsInPixels(int oMargins[4]) override;
    HRESULT SetLineWidthSpecificationMode(unsigned char iMode) override;
    HRESULT SetScale(double iScale) override;

    /// The language keyword of a type; empty for an unknown one.
    static VUXString GetTypeKeyword(mm::VectorType iType);

private:
    HRESULT Interpret(VUXPrintInputStream* iStream, mm::VectorType iType);
    /// Of the model's first image.
    HRESULT GetDrawingSize(double& oWidth, double& oHeight) const;
    float ToMillimetres(int iPixels) const;
    int ToPixels(float iMillimetres) const;

    VUXRef<VUXPrtModel> _pModel;
    std::unique_ptr<VUXPrintModelRender> _pRender;
    VUXRef<VUX2DGTextureGenerator> _pGenerator;
    VUXPrintParameters _parameters;
};

namespace vuxprt {

// Rows of the registration table.
VUXOMModule* RegisterVectorImageRenderInterface();
VUXOMModule* RegisterVectorImageRenderFactory();

}  // namespace vuxprt
