/*
 * Builds the byte stream of an enhanced metafile, one record after another. Each Write lays down
 * the type, the total size and the given fields in the order of its arguments, so the caller
 * decides the layout. The writer also counts its records, which the metafile's header needs.
 */
#pragma once

#include <bit>
#include <span>
#include <type_traits>
#include <vector>

#include "host/windows/GdiTypes.h"

namespace vuxhost {

/// The records of an enhanced metafile that this host writes.
enum class EmfRecord : DWORD {
    // These numbers go into the file as they stand, so they must keep the values of the format.
    kHeader = 1,
    kPolyBezier = 2,
    kPolyBezierTo = 5,
    kPolylineTo = 6,
    kPolyPolygon = 8,
    kSetWindowExt = 9,
    kSetWindowOrg = 10,
    kSetViewportExt = 11,
    kSetViewportOrg = 12,
    kSetBrushOrg = 13,
    kEndOfFile = 14,
    kSetMapMode = 17,
    kSetBkMode = 18,
    kSetPolyFillMode = 19,
    kSetStretchBltMode = 21,
    kSetTextAlign = 22,
    kSetTextColor = 24,
    kMoveTo = 27,
    kIntersectClipRect = 30,
    kSetWorldTransform = 35,
    kSelectObject = 37,
    kCreatePen = 38,
    kCreateBrushIndirect = 39,
    kDeleteObject = 40,
    kArc = 45,
    kChord = 46,
    kLineTo = 54,
    kSetArcDirection = 57,
    kSetMiterLimit = 58,
    kBeginPath = 59,
    kEndPath = 60,
    kCloseFigure = 61,
    kStrokePath = 64,
    kExtSelectClipRgn = 75,
    kStretchDIBits = 81,
    kExtCreateFontIndirect = 82,
    kExtTextOut = 84,
    // The records ending in 16 hold points as pairs of 16-bit numbers.
    kPolyBezier16 = 85,
    kPolyBezierTo16 = 88,
    kPolylineTo16 = 89,
    kPolyPolygon16 = 91,
    kCreateDIBPatternBrush = 94,
    kExtCreatePen = 95,
    kAlphaBlend = 114,
    kTransparentBlt = 116,
};

/// Appends records to a block of bytes: a type, a size and the fields as they lie in memory, padded to four bytes.
class EmfRecordWriter {
public:
    static_assert(std::endian::native == std::endian::little, "Metafiles are little-endian.");

    /// A field is a plain value or a span of them.
    template <class... Fields>
    void Write(EmfRecord iType, const Fields&... iFields) {
        // The size includes the type and size fields and the padding. A record with one POINT
        // takes 8 + 8 = 16 bytes; one with 5 bytes of data takes 13, padded to 16.
        const std::size_t size = Padded(2 * sizeof(DWORD) + (BytesOf(iFields).size() + ... + 0));
        const std::size_t end = _bytes.size() + size;
        Append(iType);
        Append(static_cast<DWORD>(size));
        (Append(iFields), ...);
        // The end was worked out before anything was appended, so this adds just the padding, as
        // zeros.
        _bytes.resize(end);
        ++_count;
    }

    // Rounds up to a multiple of four: 5 gives 8, and 8 stays 8.
    static constexpr std::size_t Padded(std::size_t iSize) { return (iSize + 3) / 4 * 4; }

    const std::vector<BYTE>& Bytes() const { return _bytes; }
    DWORD Count() const { return _count; }

private:
    template <class T>
    static std::span<const BYTE> BytesOf(std::span<T> iValues) {
        return {reinterpret_cast<const BYTE*>(iValues.data()), iValues.size_bytes()};
    }

    template <class T>
    static std::span<const BYTE> BytesOf(const T& iValue) {
        // A pointer would write an address instead of the data behind it. Types that need more
        // than four-byte alignment do not fit the layout of the records.
        static_assert(std::is_trivially_copyable_v<T> && !std::is_pointer_v<T> && alignof(T) <= sizeof(DWORD));
        return BytesOf(std::span<const T>(&iValue, 1));
    }

    template <class Field>
    void Append(const Field& iField) {
        // Spans take the first overload of BytesOf and add their elements without a length, so the
        // caller writes the count as a field of its own.
        const std::span<const BYTE> bytes = BytesOf(iField);
        const std::size_t start = _bytes.size();
        _bytes.resize(start + bytes.size());
        std::copy(bytes.begin(), bytes.end(), _bytes.begin() + start);
    }

    std::vector<BYTE> _bytes;
    DWORD _count = 0;
};

}  // namespace vuxhost
