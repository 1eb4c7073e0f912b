/*
 * Stores 2D primitives as a kind number followed by their fields, and builds them again from that.
 * WritePrimitive looks for the first row of kKinds that matches the object and calls its writer;
 * ReadPrimitive uses the number to pick the row's reader. Each Write overload and its Read
 * function must agree on the order and types of the fields, since the reader consumes them in
 * sequence. Failures collect in the Reader, and ReadPrimitive turns them into null at the end.
 */
#include "host/scene/storage/NrfPrimitives.h"

#include <algorithm>
#include <iterator>
#include <numeric>

#include "host/scene/primitives/PrimitiveArrays.h"
#include "host/scene/primitives/VUX2DGeometricTextGP.h"
#include "host/scene/primitives/VUX2DPrimitives.h"
#include "host/scene/primitives/VUXTextPrimitives.h"

namespace vuxhost::nrf {
namespace {

using Primitive = VUXRef<VUXGraphicPrimitive>;
using Floats = std::vector<float>;
using Point = std::array<float, 2>;

void Write(const VUX2DLineGP& iLine, Writer& ioWriter) { ioWriter.Write(iLine.GetPoints(), iLine.GetMode()); }

Primitive ReadLine(Reader& ioReader) {
    // The points are read in a statement of their own, because C++ does not fix the order in which
    // constructor arguments are evaluated and the mode comes after them in the data.
    const auto points = ioReader.Next<Floats>();
    return VUXMakeRef<VUX2DLineGP>(points.data(), CountRecords(points, 2), 1, ioReader.NextUpTo(kLineLoop));
}

void Write(const VUX2DMarkerGP& iMarker, Writer& ioWriter) { ioWriter.Write(iMarker.GetPoints(), iMarker.GetSymbol()); }

Primitive ReadMarker(Reader& ioReader) {
    const auto points = ioReader.Next<Floats>();
    return VUXMakeRef<VUX2DMarkerGP>(points.data(), CountRecords(points, 2), VUXSymbolType{ioReader.ReadInt()});
}

void Write(const VUX2DRectangleGP& iRectangle, Writer& ioWriter) {
    ioWriter.Write(iRectangle.Get().min, iRectangle.Get().max, iRectangle.Get().filled);
}

Primitive ReadRectangle(Reader& ioReader) {
    VUX2DRectangleGP::Data data{};
    ioReader.Read(data.min, data.max, data.filled);
    return VUXMakeRef<VUX2DRectangleGP>(data.min.data(), data.max.data(), data.filled);
}

// Only the contours are stored: a tessellation is made again rather than trusted.
void Write(const VUX2DPolygonGP& iPolygon, Writer& ioWriter) {
    const VUX2DPolygonGP::Data& data = iPolygon.Get();
    // A polygon without a contour list is written as one contour holding all its points. With no
    // points either, the list stays empty.
    const std::vector<int> contours =
        data.contours.empty() && data.nbPoints > 0 ? std::vector{data.nbPoints} : data.contours;
    // This flag tells ReadPolygon which class to build: a single contour without part types comes
    // back as a VUX2DPolygonGP, anything else as a VUX2DPolyPolygonGP.
    const int isPlain = contours.size() == 1 && data.partTypes.empty();
    // The span stops at the contour points, since ReadPolygon refuses coordinates that the
    // contours do not account for.
    ioWriter.Write(std::span(data.points.data(), 2 * data.nbPoints), contours, data.fill, int{data.nonZeroWinding},
                   isPlain);
}

Primitive ReadPolygon(Reader& ioReader) {
    Floats points;
    std::vector<int> contours;
    int fill = 0, fillRule = 0, isPlain = 0;
    ioReader.Read(points, contours, fill, fillRule, isPlain);
    // The counts come from the data and tell the constructor how many points to take, so they are
    // checked against the points before anything is built.
    if (!ioReader.Check(ArePolygons(contours, points))) return nullptr;
    if (isPlain) return VUXMakeRef<VUX2DPolygonGP>(points.data(), CountRecords(points, 2), fill);
    return VUXMakeRef<VUX2DPolyPolygonGP>(points.data(), CountRecords(contours), contours.data(), fill, fillRule);
}

void Write(const VUX2DArcCircleGP& iArc, Writer& ioWriter) {
    const VUX2DArcCircleGP::Data& data = iArc.Get();
    ioWriter.Write(data.center, data.radius, data.start, data.end, data.filled);
}

Primitive ReadCircle(Reader& ioReader) {
    VUX2DArcCircleGP::Data data{};
    ioReader.Read(data.center, data.radius, data.start, data.end, data.filled);
    return VUXMakeRef<VUX2DArcCircleGP>(data);
}

void Write(const VUX2DArcEllipseGP& iArc, Writer& ioWriter) {
    const VUX2DArcEllipseGP::Data& data = iArc.Get();
    ioWriter.Write(data.center, data.a, data.b, data.start, data.end, data.rotation, iArc.IsFilled());
}

Primitive ReadEllipse(Reader& ioReader) {
    VUX2DArcEllipseGP::Data data{};
    ioReader.Read(data.center, data.a, data.b, data.start, data.end, data.rotation);
    // The fill flag is not part of Data; it is the last field written, and so is read after all
    // the others.
    return VUXMakeRef<VUX2DArcEllipseGP>(data, ioReader.ReadInt());
}

void Write(const VUX2DPolyBezierGP& iCurve, Writer& ioWriter) { ioWriter.Write(iCurve.GetPoints()); }

Primitive ReadBezier(Reader& ioReader) {
    const auto points = ioReader.Next<Floats>();
    return VUXMakeRef<VUX2DPolyBezierGP>(points.data(), CountRecords(points, 2));
}

void Write(const VUX2DNurbsGP& iCurve, Writer& ioWriter) {
    const VUX2DNurbsGP::Data& data = iCurve.Get();
    ioWriter.Write(data.order, data.points, data.knots, data.first, data.last, data.weights);
}

Primitive ReadNurbs(Reader& ioReader) {
    VUX2DNurbsGP::Data data{};
    ioReader.Read(data.order, data.points, data.knots, data.first, data.last, data.weights);
    const int count = CountRecords(data.points, 2);
    // Weights are optional, but if present there must be one for each point. Eight coordinates
    // make 4 points, so 0 or 4 weights pass; the constructor gets only a bare pointer and the
    // point count.
    if (!ioReader.Check(data.weights.empty() || CountRecords(data.weights) == count)) return nullptr;
    return VUXMakeRef<VUX2DNurbsGP>(data.order, data.points.data(), count, data.knots.data(), CountRecords(data.knots),
                                    data.first, data.last, data.weights.empty() ? nullptr : data.weights.data());
}

void Write(const VUX2DImagePixelGP& iImage, Writer& ioWriter) {
    ioWriter.Write(iImage.GetCorner(), iImage.GetImage(), iImage.GetMode(), iImage.GetOffsets());
}

Primitive ReadImage(Reader& ioReader) {
    Point corner{};
    VUXRef<VUXPixelImage> image;
    int mode = 0, xOffset = 0, yOffset = 0;
    ioReader.Read(corner, image, mode, xOffset, yOffset);
    return VUXMakeRef<VUX2DImagePixelGP>(corner.data(), image.Get(), mode, xOffset, yOffset);
}

void Write(const VUX2DAnnotationTextGP& iText, Writer& ioWriter) {
    ioWriter.Write(iText.GetPosition(), iText.GetString().Bytes(), iText.GetSize(), iText.GetMode(), iText.GetAnchor());
}

Primitive ReadAnnotation(Reader& ioReader) {
    Point position{};
    std::string text;
    float size = 0;
    int mode = 0;
    ioReader.Read(position, text, size, mode);
    // The anchor is stored last although the constructor takes it before size and mode, so it is
    // read here, once the other fields are in.
    return VUXMakeRef<VUX2DAnnotationTextGP>(position.data(), text, ioReader.NextUpTo(kAnchorTopRight), size, mode);
}

// One field list serves both directions, so writing and reading cannot drift apart. Attributes is
// deduced as const when writing. Adding, removing or moving a field here changes the stored
// layout.
template <class Attributes, class Visit>
void VisitFields(Attributes& ioSet, Visit iVisit) {
    iVisit(ioSet.x, ioSet.y, ioSet.size, ioSet.anchorRow, ioSet.anchorColumn, ioSet.code, ioSet.angle, ioSet.scale,
           ioSet.ratio, ioSet.slant, ioSet.factor, ioSet.kerning, ioSet.fontVersion);
}

void Write(const VUX2DGeometricTextGP& iText, Writer& ioWriter) {
    const VUX2DGeometricTextGP::Data& data = iText.Get();
    ioWriter.Write(data.text.Bytes(), (data.font ? data.font->GetName() : VUXString()).Bytes());
    VisitFields(data.attributes, [&](const auto&... iFields) { ioWriter.Write(iFields...); });
}

Primitive ReadText(Reader& ioReader) {
    std::string text, font;
    ioReader.Read(text, font);
    VUX2DGeomTextAttributeSet attributes;
    VisitFields(attributes, [&](auto&... oFields) { ioReader.Read(oFields...); });
    // An empty name stands for text without a font and gives a null font instead of a lookup.
    return VUXMakeRef<VUX2DGeometricTextGP>(text, attributes,
                                            font.empty() ? nullptr : VUXFont::sGetFont(font, 0, true));
}

// A row of the kind table. The functions take the base class so that rows for different classes
// share one type; write may be called only on a primitive that matches has accepted, because it
// casts without a test.
struct Kind {
    bool (*matches)(const VUXGraphicPrimitive&);
    void (*write)(const VUXGraphicPrimitive&, Writer&);
    Primitive (*read)(Reader&);
};

// The lambdas capture nothing, which lets them convert to plain function pointers. The
// dynamic_cast also accepts classes derived from Class, and the search takes the first match, so a
// derived class listed after its base would never reach its own row.
template <class Class>
constexpr Kind KindOf(Primitive (*iRead)(Reader&)) {
    return {[](const VUXGraphicPrimitive& iPrimitive) { return dynamic_cast<const Class*>(&iPrimitive) != nullptr; },
            [](const VUXGraphicPrimitive& iPrimitive, Writer& ioWriter) {
                Write(static_cast<const Class&>(iPrimitive), ioWriter);
            },
            iRead};
}

/// A primitive is stored under its position here, counted from 1: new kinds go last.
constexpr Kind kKinds[] = {
    KindOf<VUX2DLineGP>(ReadLine),           KindOf<VUX2DMarkerGP>(ReadMarker),
    KindOf<VUX2DRectangleGP>(ReadRectangle), KindOf<VUX2DPolygonGP>(ReadPolygon),
    KindOf<VUX2DArcCircleGP>(ReadCircle),    KindOf<VUX2DArcEllipseGP>(ReadEllipse),
    KindOf<VUX2DPolyBezierGP>(ReadBezier),   KindOf<VUX2DNurbsGP>(ReadNurbs),
    KindOf<VUX2DImagePixelGP>(ReadImage),    KindOf<VUX2DAnnotationTextGP>(ReadAnnotation),
    KindOf<VUX2DGeometricTextGP>(ReadText),
};
// Positions start at 1, which leaves 0 free to mark a primitive of no listed kind.
constexpr int kPlaceholder = 0;

}  // namespace

// Every count must be positive and the total must match the coordinates exactly: counts of 3 and 4
// need 14 floats. The sign test runs first, so no negative count enters the sum, and the sum is
// unsigned long long so that large counts do not overflow an int. No counts with no points also
// passes.
bool ArePolygons(std::span<const int> iCounts, std::span<const float> iPoints) {
    return std::ranges::all_of(iCounts, [](int iCount) { return iCount > 0; }) &&
           2 * std::accumulate(iCounts.begin(), iCounts.end(), 0ULL) == iPoints.size();
}

void WritePrimitive(const VUXGraphicPrimitive& iPrimitive, Writer& ioWriter) {
    const Kind* kind = std::ranges::find_if(kKinds, [&](const Kind& iKind) { return iKind.matches(iPrimitive); });
    // Something is written even for an unknown primitive, so that the reader finds one entry for
    // each one written.
    if (kind == std::end(kKinds)) return ioWriter.Write(kPlaceholder);
    // VUX2DPolygonGP is at index 3 and is therefore stored as 4.
    ioWriter.Write(static_cast<int>(kind - kKinds) + 1);
    kind->write(iPrimitive, ioWriter);
}

VUXRef<VUXGraphicPrimitive> ReadPrimitive(Reader& ioReader) {
    // The limit is the number of rows, 11, which is also the highest valid position, as the index
    // used below is one less.
    const int position = ioReader.NextUpTo(static_cast<int>(std::size(kKinds)));
    const Primitive primitive = position == kPlaceholder ? nullptr : kKinds[position - 1].read(ioReader);
    // What was built from a failed read is dropped. Null also results from a placeholder, so a
    // caller tells the two apart by HasFailed.
    return ioReader.HasFailed() ? nullptr : primitive;
}

}  // namespace vuxhost::nrf
