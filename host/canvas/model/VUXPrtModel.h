#pragma once

#include <array>
#include <optional>
#include <vector>

#include "host/canvas/model/VUXPrtGraphicPrimitiveElt.h"
#include "host/kernel/VUXLists.h"

class VUX2DStringStream;

/// The colours that the elements of one image name by index, counted from 0.
class VUXPrtColourTable {
public:
    /// Returns the index of the new entry.
    unsigned int AddColour(unsigned char iRed, unsigned char iGreen, unsigned char iBlue);
    unsigned int GetColourCount() const { return static_cast<unsigned int>(_colours.size()); }
    /// An index beyond the table gives black.
    void GetColour(unsigned int iIndex, unsigned char& oRed, unsigned char& oGreen, unsigned char& oBlue) const;

private:
    std::vector<std::array<unsigned char, 3>> _colours;
};

/// One page of a model: the rectangle of its coordinates that is shown, and the elements drawn in it.
class VUXPrtImageElt : public VUXPrtNodeTreeElt {
    VUXDeclareClass;

public:
    VUXPrtImageElt(double iWidth, double iHeight);

    void GetSize(double& oWidth, double& oHeight) const;

    /// The lower left corner.
    const VUXMathPoint2D& GetOrigin() const { return _origin; }
    void SetOrigin(const VUXMathPoint2D& iOrigin) { _origin = iOrigin; }

    /// The square root of its absolute determinant is the page's scale; the identity at first.
    const VUXMath2x2Matrix& GetMatrix() const { return _matrix; }
    void SetMatrix(const VUXMath2x2Matrix& iMatrix) { _matrix = iMatrix; }

    /// Null when the page has none.
    const VUXPrtColourTable* GetColorTable() const { return _colours ? &*_colours : nullptr; }
    void SetColorTable(VUXPrtColourTable iColours) { _colours = std::move(iColours); }

private:
    double _width;
    double _height;
    VUXMathPoint2D _origin;
    VUXMath2x2Matrix _matrix;
    std::optional<VUXPrtColourTable> _colours;
};

using VUXListPtrVUXPrtImageElt = VUXListPtr<VUXPrtImageElt>;

/// A drawing in memory: interpreters fill it and a render draws it.
class VUXPrtModel : public VUXBaseUnknown {
    VUXDeclareClass;

public:
    /// The pages, counted from 1; an entry may be null. There is no list after a failed `Read`.
    const VUXListPtrVUXPrtImageElt* GetImages() const { return _unreadable ? nullptr : &_images; }
    void AddImage(VUXRef<VUXPrtImageElt> iImage);

    /// Reads a drawing in the drafting variant of SVG. The portable host does not know that format: it always fails.
    HRESULT Read(VUX2DStringStream& iStream);

private:
    std::vector<VUXRef<VUXPrtImageElt>> _references;
    VUXListPtrVUXPrtImageElt _images;
    bool _unreadable = false;
};
