#pragma once

#include <vector>

#include "host/canvas/drawing/CairoPointers.h"
#include "host/windows/gdi/Mapping.h"
#include "host/windows/system/WideText.h"

namespace vuxhost {

/// The installed font that comes closest to a logical font, at its size and measured in logical units.
class TypeFace {
public:
    struct Glyph {
        unsigned long index = 0;
        double bearing = 0;
        double inkWidth = 0;
        double advance = 0;
        bool isPlaceholder = false;  ///< Stands for the second half of a surrogate pair.
    };

    explicit TypeFace(const LOGFONTW& iDescription);

    double Ascent() const { return _ascent; }
    double Descent() const { return _descent; }
    double AverageWidth() const { return _averageWidth; }

    /// One glyph for each code unit.
    std::vector<Glyph> Glyphs(WideView iText) const;

    cairo_font_face_t* CairoFace() const { return _face.get(); }
    cairo_font_options_t* CairoOptions() const { return _options.get(); }

    /// From the em square to logical units.
    Affine EmSquare() const { return {_emWidth, 0, 0, _emHeight}; }

private:
    Glyph Measure(char32_t iCharacter) const;

    CairoPtr<cairo_font_face_t> _face;
    CairoPtr<cairo_font_options_t> _options;
    CairoPtr<cairo_scaled_font_t> _ruler;
    double _emWidth = 1;
    double _emHeight = 1;
    double _ascent = 0;
    double _descent = 0;
    double _averageWidth = 0;
};

}  // namespace vuxhost
