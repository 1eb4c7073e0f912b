#pragma once

#include <vector>

#include "host/clipping/VUXPrint2DfPointsBuffer.h"
#include "host/clipping/VUXPrt2DElements.h"
#include "host/clipping/VUXPrt2DPolyPolygon.h"

/// The base of the operations on areas: add the operands, call the derived class's Run, read the result.
class VUXPrt2DPolygonalTools {
public:
    /// Which way an operand is made to run.
    enum OperandOrientation { oo_keep = 0, oo_ccw = 1, oo_cw = 2 };
    /// The subjects are cut by the tools, which combine by the even-odd rule.
    enum OperandType { op_subject = 1, op_tool = 2 };

    /// Copies an operand. False for fewer than three points or a coordinate that is not finite.
    bool AddPolygon(const VUXPrint2DfPointsBuffer& iPoints, OperandOrientation iOrientation, OperandType iType);
    /// Forgets the subjects and keeps the tools, ready for another run.
    void RemoveSubjects() { _subjects.clear(); }

    /// The result, one VUXPrt2DPolygon for each ring.
    VUXPrt2DElementList GetPolygons() const;

    /// The result in flat form; false when there is no ring.
    /// @param oDefinitions the number of rings, then the running totals of their points from the last to the first
    /// @param oPoints      x, y pairs
    /// @param oFlags       when given, for each ring 0 if it is an outline, else the number (from 1) of its outline
    bool RetrievePolyPolygon(std::vector<int>& oDefinitions, std::vector<float>& oPoints,
                             std::vector<int>* oFlags = nullptr) const;

protected:
    using Ring = VUXPrt2DPolyPolygon::Ring;

    VUXPrt2DPolygonalTools() = default;
    ~VUXPrt2DPolygonalTools() = default;

    std::vector<Ring> _subjects;
    VUXPrt2DPolyPolygon _tools;
    /// Each area of the result: its outline, then its holes.
    std::vector<std::vector<Ring>> _areas;
};

/// Keeps of each subject what lies inside the tools. Every point that is kept is wound round as often, and in the
/// same sense, as before, so the result can be filled by either rule. Rings are closed if their subject was.
class VUXPrt2DPolygonalToolIntersect : public VUXPrt2DPolygonalTools {
public:
    /// Invalid without a subject or without a tool.
    VUXPrt2DClipState Run();
};

/// Keeps of a set of areas what lies inside one convex tool. A clockwise subject that follows a counter-clockwise one
/// is a hole in it. An area wholly inside comes back as it was given.
class VUXPrt2DPolygonalToolKeepInConvexPolygon : public VUXPrt2DPolygonalTools {
public:
    /// False without a subject or without a tool.
    bool Run();
};

/// Unites the subjects by the non-zero winding rule into closed rings: each outline counter-clockwise and followed by
/// its clockwise holes.
class VUXPrt2DPolygonalToolNonZeroWindingNumber : public VUXPrt2DPolygonalTools {
public:
    /// False without a subject.
    bool Run();
};
