#pragma once

#include <array>
#include <utility>

#include "framework/geometry/Point2f.h"
#include "scene/primitives/VUXPrintPrimitive.h"

class VUXFont;

namespace vuxprt {

/// The value of each VUXPrintTextAttribute of a text; all are unset at first.
struct TextAttributes : std::array<float, kTextAttributeCount> {
    TextAttributes() { fill(kTextAttributeUnset); }
    bool IsSet(int iKind) const { return (*this)[iKind] != kTextAttributeUnset; }
};

}  // namespace vuxprt

/// A string with its attributes in page terms.
class VUXPrintTextPrimitive : public VUXPrintPrimitive {
public:
    /// The font is borrowed. Without one, the attributes name the font.
    VUXPrintTextPrimitive(VUXUnicodeString iText, vuxprt::Point2f iPosition, const vuxprt::TextAttributes& iAttributes,
                          VUXFont* iFont, const vuxprt::PrimitiveStyle& iStyle)
        : VUXPrintPrimitive(iStyle, VUXPrintPrimitiveType::Text),
          _text(std::move(iText)),
          _position(iPosition),
          _attributes(iAttributes),
          _font(iFont) {}

    const VUXUnicodeString& GetText() const { return _text; }
    vuxprt::Point2f GetPosition() const { return _position; }
    const vuxprt::TextAttributes& GetAttributes() const { return _attributes; }
    const float* GetAttributes(int& oCount) const {
        oCount = kTextAttributeCount;
        return _attributes.data();
    }
    VUXFont* GetFont() const { return _font; }

private:
    VUXUnicodeString _text;
    vuxprt::Point2f _position;
    vuxprt::TextAttributes _attributes;
    VUXFont* _font;
};
