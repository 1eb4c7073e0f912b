/*
 * Records the drawing of a device context as an enhanced metafile. The played state mirrors what a
 * player has set after the records so far, so each drawing call writes the settings that differ
 * and then its shape. Pens, brushes and fonts are created in numbered slots when first selected
 * and deleted when replaced. Meanwhile the bounds of everything visible, the number of slots and
 * the records themselves accumulate. Finish ends the stream and then builds the header, which has
 * to state those totals but comes first in the file.
 */
#include "host/windows/backends/MetafileBackend.h"

#include <cstring>
#include <utility>

namespace vuxhost {
namespace {

constexpr DWORD kSignature = 0x464D4520;  // " EMF"
constexpr DWORD kVersion = 0x10000;
// Marks a number as that of a stock object rather than a slot of the metafile.
constexpr DWORD kStockObject = 0x80000000;
constexpr DWORD kReplaceRegion = 5;
constexpr DWORD kWhite = RGB(255, 255, 255);
// The right edge lies before the left one, which tells an empty box from one that covers a single
// pixel.
constexpr RECT kNoBounds = {0, 0, -1, -1};
constexpr DWORD kZero = 0;

// The sizes of the records that are followed by data they point to.
constexpr DWORD kHeaderSize = 108;
// These sizes include the type and size fields, because offsets count from the start of the
// record. The pattern brush has 8 bytes for those, 4 for the slot, 4 for the usage and 16 for the
// places, 32 in all. A field added to such a record must be added here too.
constexpr DWORD kEndOfFileSize = 20;
constexpr DWORD kPatternBrushSize = 32;
constexpr DWORD kTextOutSize = 76;
constexpr DWORD kStretchDIBitsSize = 80;
constexpr DWORD kBlendSize = 108;

/// What follows the logical font in its record: full name, style and classification, all left open.
constexpr BYTE kFontExtension[228] = {};

/// A bitmap as it follows a record of iRecordSize bytes.
struct PackedDib {
    PackedDib(const DibView& iPicture, DWORD iRecordSize)
        : header(iPicture.Header()),
          colors(iPicture.colors, iPicture.ColorCount()),
          bits(iPicture.bits, iPicture.ByteCount()) {
        // With 256 colours the header and table take 40 + 1024 = 1064 bytes. After a record of 80
        // bytes the header lies at 80 and the bits at 1144.
        const auto infoSize = static_cast<DWORD>(sizeof header + colors.size_bytes());
        places = {iRecordSize, infoSize, iRecordSize + infoSize, header.biSizeImage};
    }

    // Written to the record as one field, so the order of the four numbers is the order in the
    // file.
    struct {
        DWORD infoOffset, infoSize, bitsOffset, bitsSize;
    } places;
    BITMAPINFOHEADER header;
    // Both spans refer to the picture's own data, which must outlive this object.
    std::span<const RGBQUAD> colors;
    std::span<const BYTE> bits;
};

DeviceBox BoxAround(const Affine& iToDevice, std::span<const POINT> iPoints) {
    DeviceBox box;
    for (const POINT point : iPoints) box.Add(iToDevice.Map(point));
    return box;
}

/// The whole units that iBox touches once it is multiplied by iScale.
RECT Enclosing(const DeviceBox& iBox, double iScale = 1) {
    if (iBox.IsEmpty()) return kNoBounds;
    // Rounds outwards, so a box from 1.2 to 3.5 becomes 1 to 4.
    return {RoundToLong(std::floor(iBox.left * iScale)), RoundToLong(std::floor(iBox.top * iScale)),
            RoundToLong(std::ceil(iBox.right * iScale)), RoundToLong(std::ceil(iBox.bottom * iScale))};
}

// Callers may give the corners in either order, while the comparisons in Common need left before
// right and top before bottom.
RECT Ordered(const RECT& iBox) {
    return {std::min(iBox.left, iBox.right), std::min(iBox.top, iBox.bottom), std::max(iBox.left, iBox.right),
            std::max(iBox.top, iBox.bottom)};
}

/// Of two ordered boxes; without area when they are apart.
RECT Common(const RECT& iFirst, const RECT& iSecond) {
    const LONG left = std::max(iFirst.left, iSecond.left);
    const LONG top = std::max(iFirst.top, iSecond.top);
    // For 0 to 10 and 20 to 30 the left edge is 20 and the right one is raised from 10 to 20,
    // which leaves no width.
    return {left, top, std::max(left, std::min(iFirst.right, iSecond.right)),
            std::max(top, std::min(iFirst.bottom, iSecond.bottom))};
}

/// The mapping to play a picture under. GDI never mirrors a keyed or blended one, but other players follow the axes;
/// flipping those axes about the middle of the picture leaves nothing to disagree on.
Mapping PictureMapping(const DrawingState& iState, const Blit& iBlit) {
    Mapping mapping = iState.mapping;
    if (iBlit.kind == Blit::Kind::kStretch) return mapping;
    // A picture at x 10 that is 20 wide is flipped by x' = 40 - x, which swaps its edges 10 and
    // 30. It covers the same place, and the axis now runs forwards.
    if (iState.toDevice.xx < 0)
        mapping.world = Affine{.xx = -1, .x0 = 2.0 * iBlit.origin.x + iBlit.size.cx}.Then(mapping.world);
    if (iState.toDevice.yy < 0)
        mapping.world = Affine{.yy = -1, .y0 = 2.0 * iBlit.origin.y + iBlit.size.cy}.Then(mapping.world);
    return mapping;
}

/// The mapping to play a text under. Escapements turn the other way when y runs upwards, which some players can tell
/// only from the window; so turned text gets the same mapping spelled with the sign there.
Mapping TextMapping(const DrawingState& iState) {
    Mapping mapping = iState.mapping;
    if (iState.font->description.lfEscapement == 0 || mapping.viewportExtent.cy > 0) return mapping;
    // The other modes fix their extents themselves, so the changed signs could not be recorded
    // under them.
    if (!mapping.HasFreeExtents()) mapping.mode = MM_ANISOTROPIC;
    // Changing both signs keeps their quotient: a window of 100 on a viewport of -50 becomes -100
    // on 50. The product is a double because the lowest LONG has no positive counterpart.
    for (SIZE* extent : {&mapping.windowExtent, &mapping.viewportExtent}) extent->cy = RoundToLong(-1.0 * extent->cy);
    return mapping;
}

DWORD CountOf(const auto& iRange) { return static_cast<DWORD>(iRange.size()); }

// One unit per millimetre gives 508 x 381 for 1920 x 1440 pixels at 96 to the inch; 1000 units
// give micrometres.
SIZE ScreenSize(double iUnitsPerMillimetre) {
    return {RoundToLong(kScreen.Millimetres(kScreen.page.cx) * iUnitsPerMillimetre),
            RoundToLong(kScreen.Millimetres(kScreen.page.cy) * iUnitsPerMillimetre)};
}

}  // namespace

MetafileBackend::MetafileBackend(MetafileKind iKind, std::unique_ptr<OutputFile> iFile, WideString iDescription,
                                 std::optional<RECT> iFrame)
    : _kind(iKind), _file(std::move(iFile)), _description(std::move(iDescription)), _frame(iFrame) {}

// State

template <class T>
void MetafileBackend::RecordValue(EmfRecord iType, T& ioPlayed, const T& iValue) {
    // Compares the bytes, which suits plain numbers and structures without padding. A value that
    // the player already has is not written again.
    if (std::memcmp(&ioPlayed, &iValue, sizeof iValue) == 0) return;
    ioPlayed = iValue;
    _records.Write(iType, iValue);
}

void MetafileBackend::RecordMapping(const Mapping& iMapping) {
    Mapping& played = _played.mapping;
    if (played.mode != iMapping.mode) {
        _records.Write(EmfRecord::kSetMapMode, played.mode = iMapping.mode);
        // The extents that a mode brings with it depend on the player's device.
        played.windowExtent = played.viewportExtent = {};
    }
    if (iMapping.HasFreeExtents()) {
        RecordValue(EmfRecord::kSetWindowExt, played.windowExtent, iMapping.windowExtent);
        RecordValue(EmfRecord::kSetViewportExt, played.viewportExtent, iMapping.viewportExtent);
    }
    RecordValue(EmfRecord::kSetWindowOrg, played.windowOrigin, iMapping.windowOrigin);
    RecordValue(EmfRecord::kSetViewportOrg, played.viewportOrigin, iMapping.viewportOrigin);
    // The world transform is compared at full precision and converted just for the record.
    if (played.world != iMapping.world)
        _records.Write(EmfRecord::kSetWorldTransform, ToXform(played.world = iMapping.world));
}

template <class T>
void MetafileBackend::RecordSelection(std::shared_ptr<T>& ioPlayed, DWORD& ioSlot, const std::shared_ptr<T>& iObject) {
    // Compares the objects' identity, not their contents. The played pointer keeps its object
    // alive, so a new object cannot turn up at the same address and be taken for the old one.
    if (ioPlayed == iObject) return;
    // Slot 0 stands for no slot of ours, as with a stock object, so created objects start at 1.
    DWORD slot = 0;
    if (iObject->stockIndex < 0) {
        do {
            // Takes the lowest number that no selected object uses. With the pen in 1 and the
            // brush in 2, a new pen goes to 3, and 1 is free again afterwards. At most three slots
            // are taken, so the search ends by 4.
            ++slot;
        } while (slot == _penSlot || slot == _brushSlot || slot == _fontSlot);
        // The count includes slot 0: a highest slot of 3 makes it 4.
        _slotCount = std::max(_slotCount, slot + 1);
        RecordCreation(slot, *iObject);
    }
    _records.Write(EmfRecord::kSelectObject, slot ? slot : kStockObject | iObject->stockIndex);
    // The old object goes after the new one has been selected, because an object still in use
    // cannot be deleted.
    if (ioSlot) _records.Write(EmfRecord::kDeleteObject, ioSlot);
    ioSlot = slot;
    ioPlayed = iObject;
}

void MetafileBackend::RecordCreation(DWORD iSlot, const Pen& iPen) {
    if (!iPen.extended) return _records.Write(EmfRecord::kCreatePen, iSlot, iPen.style, iPen.width, kZero, iPen.color);
    // The place of a bitmap for the pen's pattern, left empty because the pen is solid.
    constexpr DWORD kNoBitmap[4] = {};
    _records.Write(EmfRecord::kExtCreatePen, iSlot, kNoBitmap, iPen.style, iPen.width, BS_SOLID, iPen.color,
                   /*hatch*/ kZero, /*dash count*/ kZero, /*dashes*/ kZero);
}

void MetafileBackend::RecordCreation(DWORD iSlot, const Brush& iBrush) {
    if (!iBrush.tile) return _records.Write(EmfRecord::kCreateBrushIndirect, iSlot, iBrush.style, iBrush.color, kZero);
    // The tile travels inside the record, so the metafile does not depend on the bitmap
    // afterwards.
    const PackedDib tile(iBrush.tile->view, kPatternBrushSize);
    _records.Write(EmfRecord::kCreateDIBPatternBrush, iSlot, DIB_RGB_COLORS, tile.places, tile.header, tile.colors,
                   tile.bits);
}

void MetafileBackend::RecordCreation(DWORD iSlot, const Font& iFont) {
    _records.Write(EmfRecord::kExtCreateFontIndirect, iSlot, iFont.description, kFontExtension);
}

void MetafileBackend::RecordPen(const DrawingState& iState) {
    // Stroke, Fill and DrawArc all come through here before writing their points, which are
    // logical and need the mapping in place.
    RecordMapping(iState.mapping);
    RecordSelection(_played.pen, _penSlot, iState.pen);
    if (_played.miterLimit != iState.miterLimit)
        _records.Write(EmfRecord::kSetMiterLimit, RoundToLong(_played.miterLimit = iState.miterLimit));
}

void MetafileBackend::RecordBrush(const DrawingState& iState) {
    RecordSelection(_played.brush, _brushSlot, iState.brush);
    RecordValue(EmfRecord::kSetPolyFillMode, _played.fillMode, iState.fillMode);
    RecordValue(EmfRecord::kSetBrushOrg, _played.brushOrigin, iState.brushOrigin);
}

void MetafileBackend::ClipRemoved() {
    // Replacing the clip by a region of zero bytes takes it away.
    _records.Write(EmfRecord::kExtSelectClipRgn, kZero, kReplaceRegion);
    _clips.clear();
}

void MetafileBackend::ClipIntersected(const DrawingState& iState, const RECT& iRectangle) {
    // The rectangle is in logical units, so the player must have the mapping first.
    RecordMapping(iState.mapping);
    RECT box = Ordered(iRectangle);
    // Some players take two rectangles in a row for one even-odd region, which hides what they have in common.
    if (_clips.size() == 1 && _clips[0].toDevice == iState.toDevice) {
        // The boxes can be compared because both were given under the same mapping: 0 to 10 and 5
        // to 20 become 5 to 10. ClipRemoved then empties the list, so the merged box is again the
        // single entry and a third rectangle can be merged likewise.
        box = Common(box, _clips[0].box);
        ClipRemoved();
    }
    _records.Write(EmfRecord::kIntersectClipRect, box);
    _clips.push_back({box, iState.toDevice});
}

// Shapes

RECT MetafileBackend::Cover(const DrawingState& iState, const DeviceBox& iBox) {
    // Just the part inside the clip counts towards the bounds of the whole metafile; without a
    // clip that is the full box.
    const DeviceBox visible = iBox.Within(iState.clip.value_or(iBox));
    _bounds.Add(visible);
    return Enclosing(visible);
}

RECT MetafileBackend::CoverOutlined(const DrawingState& iState, const DeviceBox& iBox) {
    // Half the pen's width lies on either side of the line, so a pen 4 pixels wide grows the box
    // by 2.
    return Cover(iState, iState.pen->IsNull() ? iBox : iBox.Grown(iState.PenWidth() / 2));
}

template <class... Fields>
void MetafileBackend::RecordPoints(EmfRecord iWide, EmfRecord iShort, std::span<const POINT> iPoints,
                                   const Fields&... iFields) {
    std::vector<POINTS> shortPoints;
    shortPoints.reserve(iPoints.size());
    for (const POINT point : iPoints) {
        // One coordinate outside -32768 to 32767, such as 40000, sends the whole list to the wide
        // record. The other fields are the same in both forms and come before the points.
        if (!std::in_range<short>(point.x) || !std::in_range<short>(point.y))
            return _records.Write(iWide, iFields..., iPoints);
        shortPoints.push_back({static_cast<short>(point.x), static_cast<short>(point.y)});
    }
    _records.Write(iShort, iFields..., std::span(shortPoints));
}

void MetafileBackend::RecordPath(const Path& iPath, const RECT& iBounds) {
    iPath.ForEachRun([&](Path::Verb iVerb, std::span<const POINT> iPoints) {
        const DWORD count = CountOf(iPoints);
        switch (iVerb) {
            case Path::Verb::kMove:
                return _records.Write(EmfRecord::kMoveTo, iPoints[0]);
            case Path::Verb::kLines:
                // A single line takes 16 bytes this way, against 32 with bounds and a count.
                if (count == 1) return _records.Write(EmfRecord::kLineTo, iPoints[0]);
                return RecordPoints(EmfRecord::kPolylineTo, EmfRecord::kPolylineTo16, iPoints, iBounds, count);
            case Path::Verb::kCurves:
                return RecordPoints(EmfRecord::kPolyBezierTo, EmfRecord::kPolyBezierTo16, iPoints, iBounds, count);
            case Path::Verb::kClose:
                return _records.Write(EmfRecord::kCloseFigure);
        }
    });
}

void MetafileBackend::Stroke(const DrawingState& iState, const Path& iPath, bool iBracketed) {
    RecordPen(iState);
    const std::span<const POINT> points = iPath.Points();
    const RECT bounds = CoverOutlined(iState, BoxAround(iState.toDevice, points));
    if (iBracketed) {
        // The path must be closed off by EndPath before StrokePath can draw it, so the order of
        // these records is fixed.
        _records.Write(EmfRecord::kBeginPath);
        RecordPath(iPath, bounds);
        _records.Write(EmfRecord::kEndPath);
        _records.Write(EmfRecord::kStrokePath, bounds);
    } else if (iPath.EndsWithCurves()) {
        // This record takes its start from the first of its points instead of the current
        // position, so no move is needed before it.
        RecordPoints(EmfRecord::kPolyBezier, EmfRecord::kPolyBezier16, points, bounds, CountOf(points));
    } else {
        RecordPath(iPath, bounds);
    }
}

void MetafileBackend::Fill(const DrawingState& iState, const Polygons& iPolygons) {
    RecordPen(iState);
    RecordBrush(iState);
    const RECT bounds = CoverOutlined(iState, BoxAround(iState.toDevice, iPolygons.points));
    // A square and a triangle give 2 polygons, 7 points, the counts 4 and 3, and then the seven
    // points.
    RecordPoints(EmfRecord::kPolyPolygon, EmfRecord::kPolyPolygon16, iPolygons.points, bounds,
                 CountOf(iPolygons.counts), CountOf(iPolygons.points), iPolygons.counts);
}

void MetafileBackend::DrawArc(const DrawingState& iState, const EllipticArc& iArc) {
    RecordPen(iState);
    RecordBrush(iState);
    // Players run in the advanced graphics mode, so the direction is recorded as it holds in logical space.
    RecordValue(EmfRecord::kSetArcDirection, _played.arcDirection, iArc.clockwise ? AD_CLOCKWISE : AD_COUNTERCLOCKWISE);
    DeviceBox box;
    for (const DevicePoint point : iArc.Curves(iState.toDevice)) box.Add(point);
    // Arc records have no field for bounds, so this call serves to extend those of the metafile.
    // The box holds the control points too and so contains the curves.
    CoverOutlined(iState, box);
    _records.Write(iArc.chord ? EmfRecord::kChord : EmfRecord::kArc, Ordered(iArc.box), iArc.from, iArc.to);
}

void MetafileBackend::DrawPicture(const DrawingState& iState, const Blit& iBlit) {
    RecordMapping(PictureMapping(iState, iBlit));
    RecordValue(EmfRecord::kSetStretchBltMode, _played.stretchMode, iState.stretchMode);
    // Needed even though no brush is used, since GDI's halftone stretching depends on the brush
    // origin.
    RecordValue(EmfRecord::kSetBrushOrg, _played.brushOrigin, iState.brushOrigin);
    constexpr POINT kSourceOrigin = {0, 0};
    const SIZE sourceSize = {iBlit.picture.width, iBlit.picture.height};
    // The bounds come from the real placement, not from the flipped mapping; both cover the same
    // place.
    const RECT bounds = Cover(iState, iBlit.Placement(iState.toDevice).MapBox(0, 0, sourceSize.cx, sourceSize.cy));

    if (iBlit.kind == Blit::Kind::kStretch) {
        // The size passed here must match the fields written ahead of the bitmap, or its offsets
        // would point elsewhere.
        const PackedDib dib(iBlit.picture, kStretchDIBitsSize);
        _records.Write(EmfRecord::kStretchDIBits, bounds, iBlit.origin, kSourceOrigin, sourceSize, dib.places,
                       DIB_RGB_COLORS, SRCCOPY, iBlit.size, dib.header, dib.colors, dib.bits);
        return;
    }
    const bool keyed = iBlit.kind == Blit::Kind::kKeyed;
    const PackedDib dib(iBlit.picture, kBlendSize);
    // The two records share one layout, with the key of one where the blend of the other is, so a
    // single call writes both.
    _records.Write(keyed ? EmfRecord::kTransparentBlt : EmfRecord::kAlphaBlend, bounds, iBlit.origin, iBlit.size,
                   keyed ? iBlit.key : std::bit_cast<DWORD>(iBlit.blend), kSourceOrigin, ToXform({}), kWhite,
                   DIB_RGB_COLORS, dib.places, sourceSize, dib.header, dib.colors, dib.bits);
}

void MetafileBackend::DrawText(const DrawingState& iState, const TextRun& iRun) {
    RecordMapping(TextMapping(iState));
    RecordSelection(_played.font, _fontSlot, iState.font);
    RecordValue(EmfRecord::kSetTextColor, _played.textColor, iState.textColor);
    RecordValue(EmfRecord::kSetTextAlign, _played.textAlignment, iState.textAlignment);
    RecordValue(EmfRecord::kSetBkMode, _played.backgroundMode, iState.backgroundMode);

    const RECT bounds = Cover(iState, iRun.placement.MapBox(0, -iRun.ascent, iRun.width, iRun.descent));
    const Affine page = iState.mapping.PageToDevice();
    // Hundredths of a millimetre for one logical unit: a unit of one pixel at 96 to the inch is
    // about 26.46.
    const auto hundredthsPerUnit = [](double iScale) { return static_cast<FLOAT>(100 * kScreen.Millimetres(iScale)); };
    WideString text(iRun.text);
    // Fills the text up so that the advances after it start on a multiple of four. Three two-byte
    // characters take 8 bytes instead of 6, which puts the advances at 76 + 8 = 84; the count in
    // the record remains 3.
    text.resize(EmfRecordWriter::Padded(text.size() * sizeof(WCHAR)) / sizeof(WCHAR));
    const auto advancesOffset = static_cast<DWORD>(kTextOutSize + text.size() * sizeof(WCHAR));
    _records.Write(EmfRecord::kExtTextOut, bounds, iState.graphicsMode, hundredthsPerUnit(page.xx),
                   hundredthsPerUnit(page.yy), iRun.reference, CountOf(iRun.text), kTextOutSize, /*options*/ kZero,
                   kNoBounds, advancesOffset, std::span(text), std::span(iRun.advances));
}

// Call this once, as each call adds another end record. An empty answer means failure.
std::vector<BYTE> MetafileBackend::Finish(const DrawingState& iState) {
    // The last picture or text may have been recorded under an altered mapping; this returns the
    // player to the context's own.
    RecordMapping(iState.mapping);
    // The last field repeats the size of the record. It lies at byte 16 of 20, which is also the
    // offset given for the empty palette.
    _records.Write(EmfRecord::kEndOfFile, /*palette size*/ kZero, /*its offset*/ DWORD{16}, kEndOfFileSize);

    const std::span description(_description);
    // A description of 5 two-byte characters makes the header 108 + 10 = 118 bytes, padded to 120.
    const std::size_t size = EmfRecordWriter::Padded(kHeaderSize + description.size_bytes()) + _records.Bytes().size();
    // The header states the size in a DWORD. A larger metafile is given up before the file is
    // written.
    if (!std::in_range<DWORD>(size)) return {};
    constexpr DWORD kNoPixelFormat[3] = {};
    EmfRecordWriter header;
    // The record count gets one more for the header itself. Without a given frame, the bounds are
    // converted from pixels to hundredths of a millimetre.
    header.Write(EmfRecord::kHeader, Enclosing(_bounds), _frame.value_or(Enclosing(_bounds, kScreen.Millimetres(100))),
                 kSignature, kVersion, static_cast<DWORD>(size), _records.Count() + 1, _slotCount, CountOf(description),
                 description.empty() ? 0 : kHeaderSize, /*palette size*/ kZero, kScreen.page, ScreenSize(1),
                 kNoPixelFormat, ScreenSize(1000), description);

    std::vector<BYTE> bytes = header.Bytes();
    bytes.insert(bytes.end(), _records.Bytes().begin(), _records.Bytes().end());
    // With a file, both the writing and the commit must succeed before the bytes are handed back.
    if (_file && !(_file->Write(bytes.data(), bytes.size()) && _file->Commit())) return {};
    return bytes;
}

}  // namespace vuxhost
