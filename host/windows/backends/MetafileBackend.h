#pragma once

#include <optional>

#include "host/windows/backends/Backend.h"
#include "host/windows/backends/EmfRecords.h"
#include "host/windows/system/OutputFile.h"

namespace vuxhost {

enum class MetafileKind { kEnhanced, kPicture };

/// Writes an enhanced metafile. Before each shape it records as much of the state as that shape depends on and a
/// player does not have yet.
class MetafileBackend final : public Backend {
public:
    /// iFile is null for a metafile in memory.
    MetafileBackend(MetafileKind iKind, std::unique_ptr<OutputFile> iFile, WideString iDescription,
                    std::optional<RECT> iFrame);

    MetafileKind Kind() const { return _kind; }

    /// The whole metafile; empty when its file could not be written.
    std::vector<BYTE> Finish(const DrawingState& iState);

    void Stroke(const DrawingState& iState, const Path& iPath, bool iBracketed) override;
    void Fill(const DrawingState& iState, const Polygons& iPolygons) override;
    void DrawArc(const DrawingState& iState, const EllipticArc& iArc) override;
    void DrawPicture(const DrawingState& iState, const Blit& iBlit) override;
    void DrawText(const DrawingState& iState, const TextRun& iRun) override;
    void ClipRemoved() override;
    void ClipIntersected(const DrawingState& iState, const RECT& iRectangle) override;

private:
    /// A rectangle that a player clips to, in the logical space that it was recorded in.
    struct Clip {
        RECT box;
        Affine toDevice;
    };

    /// Writes iType unless a player already has iValue, which ioPlayed keeps track of.
    template <class T>
    void RecordValue(EmfRecord iType, T& ioPlayed, const T& iValue);
    void RecordMapping(const Mapping& iMapping);
    void RecordPen(const DrawingState& iState);
    void RecordBrush(const DrawingState& iState);

    template <class T>
    void RecordSelection(std::shared_ptr<T>& ioPlayed, DWORD& ioSlot, const std::shared_ptr<T>& iObject);
    void RecordCreation(DWORD iSlot, const Pen& iPen);
    void RecordCreation(DWORD iSlot, const Brush& iBrush);
    void RecordCreation(DWORD iSlot, const Font& iFont);

    /// Writes a record that ends with points, in 16 bits when they all fit.
    template <class... Fields>
    void RecordPoints(EmfRecord iWide, EmfRecord iShort, std::span<const POINT> iPoints, const Fields&... iFields);
    void RecordPath(const Path& iPath, const RECT& iBounds);

    /// Counts what can be seen of iBox as part of the picture, and answers it as a record's bounds.
    RECT Cover(const DrawingState& iState, const DeviceBox& iBox);
    RECT CoverOutlined(const DrawingState& iState, const DeviceBox& iBox);

    const MetafileKind _kind;
    const std::unique_ptr<OutputFile> _file;
    const WideString _description;
    const std::optional<RECT> _frame;

    EmfRecordWriter _records;
    DeviceBox _bounds;

    /// The state of a player after the records so far, and where its objects are in its table (0 for stock ones).
    DrawingState _played;
    DWORD _penSlot = 0;
    DWORD _brushSlot = 0;
    DWORD _fontSlot = 0;
    DWORD _slotCount = 1;
    std::vector<Clip> _clips;
};

}  // namespace vuxhost
