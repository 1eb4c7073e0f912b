#pragma once

#include "host/canvas/streams/VUXPrintInputStream.h"
#include "host/kernel/VUXRef.h"

class VUXPrtModel;

/// Reads an SVG document into a graphic-primitive model, as one image with its origin at the lower left corner.
///
/// It knows the structure elements, paths, basic shapes, text, images, gradients, patterns, clip paths, masks,
/// opacity and blend modes, styled by presentation attributes and `style`. Style sheets, scripts, animation, markers
/// and filter effects are passed over, as is any element in error.
///
/// Transforms are worked into the geometry as far as they can be, so that stroke widths and text heights are in the
/// units of the image.
class SvgReader {
public:
    explicit SvgReader(VUXPrintInputStream* iStream) : _stream(VUXRetain(iStream)) {}

    /// The path of the document. It may link image files in its own folder or below; without a path, none.
    void SetCurrentPath(const VUXUnicodeString& iPath) { _currentPath = iPath; }

    /// The model units that one pixel, 1/96 inch, becomes: 1 at first, 25.4 / 96 for a model in millimetres.
    void SetPixelSize(double iSize) { _pixelSize = iSize; }

    /// Adds the document to the model. Adds nothing and gives E_FAIL when the stream cannot be read, is not
    /// well-formed SVG, has no usable size or expands to far more than it holds.
    HRESULT Read(VUXPrtModel& ioModel) const;

private:
    VUXRef<VUXPrintInputStream> _stream;
    VUXUnicodeString _currentPath;
    double _pixelSize = 1.0;
};
