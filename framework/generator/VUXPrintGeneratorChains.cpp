// Services for pen plotters: joining loose pieces into long strokes and telling corners from smooth bends.

#include <algorithm>
#include <cmath>
#include <map>
#include <optional>
#include <unordered_set>
#include <utility>

#include "framework/generator/VUXPrintGenerator.h"
#include "framework/generator/VUXPrintPolyline.h"

using namespace vuxprt;

namespace {

using PieceList = std::vector<VUXPrintPolyline*>;

constexpr double kSamePlace = 1e-6;  // mm
/// Joining compares every pair of pieces.
constexpr std::size_t kMaxPiecesToJoin = 10000;
/// The squared cosine of a turn of about 20 degrees.
constexpr double kSharpTurn = 0.883;

bool AreWithin(Point2f iA, Point2f iB, double iTolerance) {
    return std::abs(iA.x - iB.x) <= iTolerance && std::abs(iA.y - iB.y) <= iTolerance;
}

bool AreDuplicates(const VUXPrintPolyline& iA, const VUXPrintPolyline& iB) {
    return std::ranges::equal(AsPoints(iA.GetPoints(), iA.GetSize()), AsPoints(iB.GetPoints(), iB.GetSize()),
                              [](Point2f iP, Point2f iQ) { return AreWithin(iP, iQ, kSamePlace); });
}

/// The pieces seen so far, ordered along a skew direction that no hatching is likely to follow.
class SeenPieces {
public:
    /// False, and not added, when it duplicates an earlier piece.
    bool Add(const VUXPrintPolyline& iPiece) {
        constexpr double kSkew = 0.7548776662;
        const double key = iPiece.GetStart().x + kSkew * iPiece.GetStart().y;
        if (!std::isfinite(key)) return true;
        const bool isDuplicate =
            std::any_of(_pieces.lower_bound(key - 2 * kSamePlace), _pieces.upper_bound(key + 2 * kSamePlace),
                        [&](const auto& iEntry) { return AreDuplicates(*iEntry.second, iPiece); });
        if (!isDuplicate) _pieces.emplace(key, &iPiece);
        return !isDuplicate;
    }

private:
    std::multimap<double, const VUXPrintPolyline*> _pieces;
};

PieceList WithoutDuplicates(const PieceList& iPieces) {
    PieceList kept;
    SeenPieces seen;
    std::unordered_set<const VUXPrintPolyline*> listed;
    for (VUXPrintPolyline* piece : iPieces) {
        if (!piece || !listed.insert(piece).second) continue;
        if (seen.Add(*piece)) {
            kept.push_back(piece);
        } else {
            delete piece;
        }
    }
    return kept;
}

bool JoinIfTouching(VUXPrintPolyline& ioChain, VUXPrintPolyline& iOther, double iTolerance) {
    if (AreWithin(ioChain.GetEnd(), iOther.GetStart(), iTolerance)) {
        ioChain.AddPolylineAfter(&iOther);
    } else if (AreWithin(ioChain.GetStart(), iOther.GetEnd(), iTolerance)) {
        ioChain.AddPolylineBefore(&iOther);
    } else if (AreWithin(ioChain.GetEnd(), iOther.GetEnd(), iTolerance)) {
        ioChain.AddPolylineInvertAfter(&iOther);
    } else if (AreWithin(ioChain.GetStart(), iOther.GetStart(), iTolerance)) {
        ioChain.AddPolylineInvertBefore(&iOther);
    } else {
        return false;
    }
    return true;
}

/// Lets each piece in turn swallow the later ones that it touches.
void JoinIntoChains(PieceList& ioPieces, double iTolerance) {
    for (std::size_t chain = 0; chain < ioPieces.size(); ++chain) {
        for (std::size_t other = chain + 1; other < ioPieces.size();) {
            if (!JoinIfTouching(*ioPieces[chain], *ioPieces[other], iTolerance)) {
                ++other;
                continue;
            }
            delete ioPieces[other];
            ioPieces.erase(ioPieces.begin() + static_cast<std::ptrdiff_t>(other));
            // The chain has a new end, which the piece just passed over may touch.
            other = std::max(other - 1, chain + 1);
        }
    }
}

/// How far the first of three points is from the line through the other two; nothing when they make a sharp turn.
std::optional<float> SmoothDeviation(std::span<const Point2f> iPoints) {
    const double x1 = double{iPoints[1].x} - iPoints[0].x;
    const double y1 = double{iPoints[1].y} - iPoints[0].y;
    const double x2 = double{iPoints[2].x} - iPoints[1].x;
    const double y2 = double{iPoints[2].y} - iPoints[1].y;
    const auto dot = static_cast<float>(x1 * x2 + y1 * y2);
    const auto squared1 = static_cast<float>(x1 * x1 + y1 * y1);
    const auto squared2 = static_cast<float>(x2 * x2 + y2 * y2);
    if (dot <= 0) return std::nullopt;
    // Rounding can lift the ratio of collinear points above 1.
    const float squaredCosine = std::min(dot * dot / (squared2 * squared1), 1.0f);
    if (!(squaredCosine >= kSharpTurn)) return std::nullopt;
    return std::sqrt(squared1) * std::sin(std::acos(std::sqrt(squaredCosine)));
}

}  // namespace

void VUXPrintGenerator::SortPolyline(float iTolerance) {
    if (_inputPolylines.empty()) return;
    _sortedPolylines = WithoutDuplicates(std::exchange(_inputPolylines, {}));
    if (_sortedPolylines.size() <= kMaxPiecesToJoin) JoinIntoChains(_sortedPolylines, iTolerance + kSamePlace);
}

int VUXPrintGenerator::IsAnguleux(const float* const iPoints, float* oDeviation) {
    const std::optional<float> deviation = iPoints ? SmoothDeviation(AsPoints(iPoints, 3)) : std::nullopt;
    if (oDeviation) *oDeviation = deviation.value_or(0.0f);
    return !deviation;
}

int VUXPrintGenerator::IsHardPolyline(int iCount, const float* iPoints, float* oDeviation) {
    if (oDeviation) *oDeviation = 0.0f;
    const std::span<const Point2f> points = AsPoints(iPoints, iCount);
    if (points.size() < 3) return 1;
    float sum = 0.0f;
    for (std::size_t i = 0; i + 3 <= points.size(); ++i) {
        const std::optional<float> deviation = SmoothDeviation(points.subspan(i, 3));
        if (!deviation) return 1;
        sum += *deviation;
    }
    if (oDeviation) *oDeviation = sum / static_cast<float>(iCount - 1);
    return 0;
}
