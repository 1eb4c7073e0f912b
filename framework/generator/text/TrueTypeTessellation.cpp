/*
 * Turns a text into polygons, glyph by glyph, placed on the page. A first pass adds up the
 * advances, because centred and right-aligned text needs its full width before the first glyph can
 * be placed. A second pass scales, shears or mirrors each outline point, turns it by the text
 * angle and feeds it to a GlyphFlattener of its own glyph, which replaces curves by short chords.
 * Points are flattened after scaling, so the fineness of the chords follows the size on the page.
 */
#include "framework/generator/text/TrueTypeTessellation.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "framework/generator/text/TextUtilities.h"
#include "framework/geometry/Point2f.h"
#include "host/fonts/VUXFont.h"
#include "host/kernel/VUXNumbers.h"
#include "host/math/VUXMathConstants.h"

namespace vuxprt {
namespace {

constexpr double kMirrorTolerance = 0.01;  // degrees
constexpr float kMinShearedSlant = 1.0f;   // degrees
constexpr float kSegmentsPerMillimetre = 4.0f;
constexpr int kMaxSegmentsPerPiece = 20;
constexpr std::size_t kMaxContoursPerGlyph = 1000;

// The highest point of the A, or of the a if the A has no outline. The em steps in when nothing
// rises above the baseline, as the caller divides by the result.
float CapHeight(const VUXTrueTypeFont& iFont) {
    std::vector<VUXGlyphPoint> outline = iFont.GetGlyphOutlineW(U'A');
    if (outline.empty()) outline = iFont.GetGlyphOutlineW(U'a');
    float top = 0.0f;
    for (const VUXGlyphPoint& point : outline) top = std::max(top, point.y);
    return top == 0 ? iFont.GetUnitsPerEm() : top;
}

float Advance(const VUXTrueTypeFont& iFont, char32_t iCharacter) {
    const VUXGlyphMetrics metrics = iFont.GetGlyphMetrics(iCharacter);
    return static_cast<float>(metrics.leftBearing + metrics.width + metrics.rightBearing);
}

/// From the anchor to the start of the baseline: x along the text, y across it.
Point2f BaselineOffset(const VUXFont& iFont, const VUX2DGeomTextAttributeSet& iLayout, float iWidth) {
    const float unit = iLayout.size / iFont.GetUnitsPerEm();
    Point2f offset;
    // anchorRow holds the horizontal alignment and anchorColumn the vertical one. Left and
    // baseline anchors match none of these tests. A centred text 30 wide starts 15 before its
    // anchor.
    if (iLayout.anchorRow == kTextAlignCentre) offset.x = -iWidth / 2;
    if (iLayout.anchorRow == kTextAlignRight) offset.x = -iWidth;
    if (iLayout.anchorColumn == kTextAlignTop) offset.y = -iFont.GetAscent() * unit;
    if (iLayout.anchorColumn == kTextAlignHalf) offset.y = -iLayout.size / 2;
    // With its sign, as documents made with this font version expect.
    if (iLayout.anchorColumn == kTextAlignBottom) offset.y = iFont.GetDescent() * unit;
    return offset;
}

/// Gathers the placed points of one glyph into polygons.
class GlyphFlattener {
public:
    // One point can carry several flags. A corner that ends one line and starts the next is
    // appended once, and a point that joins two curves stays in _curve, so that the run goes on.
    void Add(Point2f iPoint, unsigned short iFlags) {
        using Flag = VUXGlyphPoint;
        const bool startsLine = iFlags & Flag::kLineStart;
        const bool endsLine = iFlags & Flag::kLineEnd;
        const bool startsCurve = iFlags & Flag::kCurveStart;
        const bool endsCurve = iFlags & Flag::kCurveEnd;

        // What ends here comes before the end of the contour, and what starts here after it.
        if (endsLine && !startsLine) Append(iPoint);
        if (endsCurve && !startsCurve) EndCurve(iPoint);
        if (iFlags & Flag::kContourEnd) EndContour();
        if ((iFlags & Flag::kLineInner) || (endsLine && startsLine)) Append(iPoint);
        if ((iFlags & Flag::kCurveInner) || (endsCurve && startsCurve)) _curve.push_back(iPoint);
        if (startsLine && !endsLine) Append(iPoint);
        if (startsCurve && !endsCurve) _curve.push_back(iPoint);
    }

    /// The finished contours.
    VUXTextGeometry Take() {
        // Cuts off the points that belong to no recorded contour. The glyph is moved out, so a
        // flattener serves for one glyph.
        _glyph.points.resize(_recordedFloats);
        return std::move(_glyph);
    }

private:
    void Append(Point2f iPoint) { _glyph.points.insert(_glyph.points.end(), {iPoint.x, iPoint.y}); }

    void AppendQuadratic(Point2f iStart, Point2f iControl, Point2f iEnd) {
        // Ends 1.3 mm apart give ceil(5.2) = 6 chords; beyond 4.75 mm the limit of 20 holds.
        const int segments =
            std::min(VUXToInt(std::ceil(kSegmentsPerMillimetre * Distance(iStart, iEnd))), kMaxSegmentsPerPiece);
        // The curve as a polynomial, square * t² + linear * t + iStart, which comes to iEnd at t =
        // 1.
        const Point2f square = iStart - 2.0f * iControl + iEnd;
        const Point2f linear = 2.0f * (iControl - iStart);
        Append(iStart);
        for (int i = 0; i <= segments; ++i) {
            // When both ends coincide there are no segments, and the test for 0 avoids dividing 0
            // by 0.
            const float t = i == 0 ? 0.0f : static_cast<float>(i) / static_cast<float>(segments);
            Append(square * (t * t) + linear * t + iStart);
        }
    }

    void EndCurve(Point2f iLast) {
        _curve.push_back(iLast);
        // Neighbouring pieces share an end: five points make the pieces 0-1-2 and 2-3-4. Writing i
        // + 2 keeps the unsigned comparison from wrapping on a short run.
        for (std::size_t i = 0; i + 2 < _curve.size(); i += 2) AppendQuadratic(_curve[i], _curve[i + 1], _curve[i + 2]);
        _curve.clear();
    }

    void EndContour() {
        // Once the limit is reached _recordedFloats stands still, so Take drops the points of all
        // further contours.
        if (_glyph.counts.size() == kMaxContoursPerGlyph) return;
        // Coordinates are stored as single floats but counted as points: growing from 20 to 32
        // floats makes a contour of 6.
        _glyph.counts.push_back(static_cast<int>((_glyph.points.size() - _recordedFloats) / 2));
        _recordedFloats = _glyph.points.size();
    }

    VUXTextGeometry _glyph;
    std::size_t _recordedFloats = 0;
    std::vector<Point2f> _curve;
};

}  // namespace

std::vector<VUXTextGeometry> TessellateTrueType(const VUXTrueTypeFont& iFont, const VUXUnicodeString& iText,
                                                const VUX2DGeomTextAttributeSet& iLayout) {
    const std::u32string characters = iText.ToCodePoints();
    // The size is the height of a capital: size 7 with capitals of 1400 units gives 0.005 for each
    // unit.
    const float scale = iLayout.size / CapHeight(iFont);
    float width = 0.0f;
    for (char32_t character : characters) width += Advance(iFont, character) * scale;

    const bool isMirrored = std::abs(std::abs(iLayout.slant) - kMirroredSlant) <= kMirrorTolerance;
    const bool isSheared = !isMirrored && std::abs(iLayout.slant) > kMinShearedSlant;
    // The shift to the right for each unit of height: a slant of 45 degrees moves a point 500
    // units up by 500 units.
    const float shear = isSheared ? static_cast<float>(std::tan(iLayout.slant * VUXDegreeToRadian)) : 0.0f;
    const float verticalScale = isMirrored ? -scale : scale;

    const double angle = iLayout.angle * VUXDegreeToRadian;
    const Point2f along{static_cast<float>(std::cos(angle)), static_cast<float>(std::sin(angle))};
    // x goes along the text and y a quarter turn counterclockwise from it; at 90 degrees the
    // offset (2, 0) becomes (0, 2).
    const auto turned = [along](Point2f iOffset) { return along * iOffset.x + Point2f{-along.y, along.x} * iOffset.y; };

    std::vector<VUXTextGeometry> glyphs;
    Point2f pen = Point2f{iLayout.x, iLayout.y} + turned(BaselineOffset(iFont, iLayout, width));
    for (char32_t character : characters) {
        GlyphFlattener flattener;
        for (const VUXGlyphPoint& point : iFont.GetGlyphOutlineW(character)) {
            flattener.Add(pen + turned({(point.x + shear * point.y) * scale, point.y * verticalScale}), point.flags);
        }
        if (VUXTextGeometry glyph = flattener.Take(); !glyph.points.empty()) glyphs.push_back(std::move(glyph));
        // Blank glyphs yield no polygons but still move the pen, which keeps the spaces between
        // words.
        pen = pen + along * (Advance(iFont, character) * scale);
    }
    return glyphs;
}

}  // namespace vuxprt
