#include <array>
#include <vector>

#include "bench/Figures.h"
#include "drivers/drawable/VUXDrawableRGBImage.h"

namespace bench {
namespace {

using Ends = std::array<int, 4>;

/// Two diagonals and two lines of awkward slopes, each crossing a 16 x 16 page.
const std::vector<Ends> kFarLines = {{-2'000'000'000, -2'000'000'000, 2'000'000'000, 2'000'000'000},
                                     {-2'000'000'000, 2'000'000'015, 2'000'000'000, -1'999'999'985},
                                     {-1'616'481'122, -104'334'272, 1'909'993'312, 123'278'764},
                                     {449'234'532, -1'992'294'689, -402'685'542, 1'785'856'254}};
/// About the same four, with their ends at the page's edges.
const std::vector<Ends> kNearLines = {{0, 0, 15, 15}, {0, 15, 15, 0}, {0, 9, 15, 10}, {8, 0, 5, 15}};

Work DrawLines(const std::vector<Ends>& iLines) {
    return [&iLines] {
        VUXDrawableRGBImage page(16, 16);
        for (const auto& [x0, y0, x1, y1] : iLines) page.DrawLine(x0, y0, x1, y1);
    };
}

}  // namespace

void RegisterDrawing() {
    Time("Lines from far away", [] { return DrawLines(kFarLines); });
    Time("Lines from the edges", [] { return DrawLines(kNearLines); });
    TimeRatio("Raster lines with ends at 2e9, against ends at the edges", 20, "Lines from far away",
              "Lines from the edges");
}

}  // namespace bench
