/*
 * Times cutting glyphs out of DejaVu Sans with VUXPrintFontSubsetCreator and with HarfBuzz, and
 * how the time of the former grows with the number of glyphs. Every run starts from the path of
 * the font and makes the whole subset in memory. A failure aborts the bench, so that no time is
 * kept for it.
 */
#include <cstdlib>
#include <numeric>
#include <sstream>
#include <vector>

#include <hb-subset.h>

#include "bench/Figures.h"
#include "drivers/subsetting/VUXPrintFontSubsetCreator.h"

namespace bench {
namespace {

constexpr const char* kFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

// Counts up from iFirst: 0 and 600 give glyphs 0 to 599.
std::vector<int> GlyphRange(int iFirst, int iCount) {
    std::vector<int> glyphs(iCount);
    std::iota(glyphs.begin(), glyphs.end(), iFirst);
    return glyphs;
}

/// DejaVu Sans has them in order from glyph 3 on.
std::vector<int> PrintableAscii() { return GlyphRange(3, '~' - ' ' + 1); }

void Subset(const std::vector<int>& iGlyphs) {
    std::ostringstream subset;
    if (VUXPrintFontSubsetCreator(kFont, 0).CreateSubset(subset, iGlyphs.data(), iGlyphs.size()) != 0) std::abort();
}

void SubsetWithHarfBuzz(const std::vector<int>& iGlyphs) {
    hb_blob_t* file = hb_blob_create_from_file(kFont);
    hb_face_t* face = hb_face_create(file, 0);
    hb_subset_input_t* input = hb_subset_input_create_or_fail();
    // Glyphs keep their numbers from the font instead of being renumbered without gaps.
    hb_subset_input_set_flags(input, HB_SUBSET_FLAGS_RETAIN_GIDS);
    for (const int glyph : iGlyphs) hb_set_add(hb_subset_input_glyph_set(input), glyph);

    hb_face_t* subset = hb_subset_or_fail(face, input);
    if (!subset) std::abort();
    hb_blob_destroy(hb_face_reference_blob(subset));  // Only this puts the file together.
    hb_face_destroy(subset);
    hb_subset_input_destroy(input);
    hb_face_destroy(face);
    hb_blob_destroy(file);
}

// Both closures hold copies of the glyphs, as they run long after the caller's temporary list is
// gone.
void TimeSubset(const std::string& iName, void (*iSubset)(const std::vector<int>&), const std::vector<int>& iGlyphs) {
    Time(iName, [=] { return [=] { iSubset(iGlyphs); }; });
}

}  // namespace

void RegisterSubsetting() {
    // Space to tilde makes 95 glyphs, numbers 3 to 97.
    TimeSubset("Subset of ASCII: VUXPrt", Subset, PrintableAscii());
    TimeSubset("Subset of ASCII: HarfBuzz", SubsetWithHarfBuzz, PrintableAscii());
    TimeRatio("DejaVu Sans subset to ASCII: time against HarfBuzz", 1, "Subset of ASCII: VUXPrt",
              "Subset of ASCII: HarfBuzz");

    TimeSubset("Subset of 600 glyphs", Subset, GlyphRange(0, 600));
    TimeSubset("Subset of 6000 glyphs", Subset, GlyphRange(0, 6000));
    // A limit of 10 allows growth no steeper than in proportion to the glyphs.
    TimeRatio("Subsets: time for ten times the glyphs", 10, "Subset of 6000 glyphs", "Subset of 600 glyphs");
}

}  // namespace bench
