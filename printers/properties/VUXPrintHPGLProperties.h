#pragma once

#include <array>
#include <span>

#include "framework/common/VUXPrtExport.h"
#include "host/kernel/VUXBaseUnknown.h"
#include "printers/properties/OwnedRecord.h"

/// The values of `VUXPrintHPGLProperties`.
struct VUXPrintHPGLAttributes {
    static constexpr int kMaxPens = 32;

    struct Pen {
        float red = 0;
        float green = 0;
        float blue = 0;
        float width = 0.35f;
        int active = 0;
    };

    VUXPrintHPGLAttributes();
    VUXPrintHPGLAttributes(const VUXPrintHPGLAttributes&) = default;
    VUXPrintHPGLAttributes& operator=(const VUXPrintHPGLAttributes&) = default;
    virtual ~VUXPrintHPGLAttributes() = default;

    std::span<const Pen> PensInUse() const { return std::span(pens).first(penCount); }

    int penCount = kMaxPens;  ///< Always 0 to kMaxPens.
    int originLocation = 1;
    int relativeMoves = 1;
    int printThickness = 0;
    std::array<Pen, kMaxPens> pens;
};

/// The options of the HP-GL driver: a table of up to 32 pens and three plotter switches.
class VUXPRT_API VUXPrintHPGLProperties : public VUXBaseUnknown {
    VUXDeclareClass;

    VUXPrintHPGLProperties();
    VUXPrintHPGLProperties(const VUXPrintHPGLProperties& iOther);
    VUXPrintHPGLProperties& operator=(const VUXPrintHPGLProperties& iOther);
    ~VUXPrintHPGLProperties() override;

    int GetOriginLocation() const;
    void SetOriginLocation(int iLocation);
    int GetRelativeMoveState() const;
    void SetRelativeMoveState(int iState);
    int GetPrintThicknessState() const;
    void SetPrintThicknessState(int iState);

    /// How many values each array of the three pen getters must have room for.
    int GetNbPen() const;
    /// Components from 0 to 255.
    void GetPenColor(float* oRed, float* oGreen, float* oBlue) const;
    /// Millimetres.
    void GetPenWidth(float* oWidths) const;
    void GetPenActivation(int* oActivations) const;
    /// Each array holds iCount values. The count is brought into 0 to 32.
    void SetPenProperties(int iCount, const float* iRed, const float* iGreen, const float* iBlue, const float* iWidths,
                          const int* iActivations);

private:
    friend struct vuxprt::RecordAccess;

    vuxprt::OwnedRecord<VUXPrintHPGLAttributes> _record;
};
