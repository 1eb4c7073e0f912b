/*
 * Registers the timings and figures that set printing through the VUXPrt classes against Cairo.
 * The same sheet of strokes goes to a PDF or SVG device, to Cairo's own surfaces, or to a
 * generator that drops what it gets, which leaves the cost of the work ahead of a driver.
 * RegisterPrinting only stores closures; the jobs run later, when the benchmark library or the
 * closing table calls them. A job that fails ends the process through Require, so no figure is
 * made from it.
 */
#include <cstdio>
#include <cstdlib>

#include <cairo-pdf.h>
#include <cairo-svg.h>
#include <malloc.h>

#include "bench/Figures.h"
#include "bench/Sheets.h"
#include "drivers/qxml/VUXPrintXMLDevice.h"
#include "framework/generator/VUXPrintGenerator.h"
#include "host/xml/VUXDomBuilder.h"
#include "printers/device/VUXPrinterDevice.h"

namespace bench {
namespace {

// The growth figures start from a tenth of this, so that their larger scene has 100,000 elements
// again.
constexpr int kSheetStrokes = 100'000;

/// A timing of a job that failed would mean nothing.
void Require(bool iDone, const char* iWhat) {
    if (iDone) return;
    std::fprintf(stderr, "The benchmark could not %s.\n", iWhat);
    std::exit(EXIT_FAILURE);
}

// Adds the blocks inside malloc's arenas and those it maps on their own; large blocks may be
// either, so one number alone could miss them.
double HeapBytes() {
    const struct mallinfo2 heap = mallinfo2();
    return static_cast<double>(heap.uordblks + heap.hblkhd);
}

/// Takes the driver calls and does nothing with them.
class DiscardingGenerator : public VUXPrintGenerator {
public:
    DiscardingGenerator() : VUXPrintGenerator("NULL") {}

    /// When the first line arrived, at which time a scene's whole queue exists.
    double heapBytesAtFirstLine = 0;

private:
    // Zero means that no line has come yet, so only the first move reads the heap. Discard relies
    // on the same zero to notice a scene that drew nothing.
    void DrvMoveTo(float, float) override {
        if (heapBytesAtFirstLine == 0) heapBytesAtFirstLine = HeapBytes();
    }
    void DrvLineTo(float, float) override {}
    void DrvBegin(const VUXPrintParameters&) override {}
    void DrvEnd() override {}
    void DrvFormFeed() override {}
    void DrvFillArea(int, const int*, const float*) override {}
    void DrvDrawBitmap(float, float, const VUXPixelImage*) override {}
    void DrvDefineColor(int, float, float, float) override {}
    void DrvSelectDrawColor(int) override {}
    void DrvSelectFillColor(int) override {}
    void DrvSetDrawWidth(float) override {}
};

/// Answers how far the heap had grown when the first line reached the driver.
double Discard(VUXPrintImage& iImage, bool iMergeOverlaps) {
    VUXPrintParameters parameters = SheetParameters();
    // SheetParameters leaves this off, so each caller's choice is set on this copy.
    parameters.SetLTOCheck(iMergeOverlaps);
    DiscardingGenerator generator;
    // The scene, the parameters and the generator exist by now, so the difference holds only what
    // Decode allocates before its first line.
    const double before = HeapBytes();
    Require(iImage.Decode(&generator, parameters) == 1 && generator.heapBytesAtFirstLine > 0, "draw a scene");
    return generator.heapBytesAtFirstLine - before;
}

// Built at the first call and kept until the process ends, so the image from GeneratorCallsOf,
// which only refers to the strokes, can use it at any time.
const std::vector<Stroke>& Sheet() {
    static const std::vector<Stroke> strokes = ScatteredStrokes(kSheetStrokes);
    return strokes;
}

void StrokeWithCairo(cairo_surface_t* (*iCreateSurface)(const char*, double, double), const char* iPath) {
    // Cairo measures PDF and SVG surfaces made this way in points, 72 to an inch: 841 mm become
    // about 2384.
    constexpr double kPointsPerMillimetre = 72 / 25.4;
    cairo_surface_t* surface =
        iCreateSurface(iPath, kSheetWidth * kPointsPerMillimetre, kSheetHeight * kPointsPerMillimetre);
    cairo_t* context = cairo_create(surface);
    // From here on coordinates and pen width are in millimetres, as the strokes are.
    cairo_scale(context, kPointsPerMillimetre, kPointsPerMillimetre);
    cairo_set_line_width(context, kPenWidth);
    for (const auto& [points, color] : Sheet()) {
        cairo_set_source_rgb(context, color[0] / 255.0, color[1] / 255.0, color[2] / 255.0);
        // The first call finds no current point and acts as a move, because cairo_stroke has
        // cleared the path of the stroke before.
        for (std::size_t i = 0; i < points.size(); i += 2) cairo_line_to(context, points[i], points[i + 1]);
        cairo_stroke(context);
    }
    cairo_destroy(context);
    // Finishing writes out the rest of the file, so an error may show only afterwards. The status
    // must be read before the surface is destroyed.
    cairo_surface_finish(surface);
    Require(cairo_surface_status(surface) == CAIRO_STATUS_SUCCESS, "write Cairo's file");
    cairo_surface_destroy(surface);
}

void WritePdfWithCairo() { StrokeWithCairo(cairo_pdf_surface_create, "cairo.pdf"); }

void WriteSvgWithCairo() { StrokeWithCairo(cairo_svg_surface_create, "cairo.svg"); }

void PrintPdf(VUXPrintImage& iImage) {
    VUXPrinterDevice device(nullptr, "sheet.pdf");
    Require(device.Print(&iImage, SheetParameters()) == 1, "print a PDF");
}

// The device fills the tree under the root element, and only then is the whole document written.
// Both steps belong to the timed work, as Cairo's timing includes its file too.
void PrintSvg() {
    VUXIDOMDocument_var document;
    VUXIDOMElement_var root;
    VUXIDOMImplementation().CreateDocument("http://www.w3.org/2000/svg", "svg", nullptr, document);
    document->GetDocumentElement(root);
    VUXPrintXMLDevice device(root, "QXML");
    // The temporary image lives until the end of this full expression, and so through the whole of
    // Print.
    Require(device.Print(GeneratorCallsOf(Sheet()).Get(), SheetParameters()) == 1, "build an SVG tree");
    Require(SUCCEEDED(VUXIXMLDOMDocumentBuilder().WriteToFile(document, "sheet.svg")), "write an SVG file");
}

/// Times a scene of iCount elements and one of ten times as many, and makes a figure of their ratio.
void RegisterGrowth(const std::string& iWhat, double iLimit, int iCount, bool iMergeOverlaps,
                    VUXRef<VUXPrintImage> (*iMakeScene)(int)) {
    constexpr int kGrowth = 10;
    const auto sized = [&](int iElements) {
        // The count makes the two names differ, which they must, as best times are kept by name.
        // The scene is made in the preparation, so only Discard is timed.
        return Sized{iWhat + ", discarded: " + std::to_string(iElements),
                     [=] { return [=, scene = iMakeScene(iElements)] { Discard(*scene, iMergeOverlaps); }; }};
    };
    // Work in proportion to the number of elements would give 10; a limit above that leaves room
    // for somewhat steeper growth.
    TimeGrowth(iWhat + ": time for ten times as many", iLimit, kGrowth, sized(iCount), sized(kGrowth * iCount));
}

}  // namespace

void RegisterPrinting() {
    // The scene is built in the preparation, so the time covers only its way from scene to file.
    Time("PDF: VUXPrt", [] { return [scene = SceneOf(Sheet())] { PrintPdf(*scene); }; });
    Time("PDF: Cairo", [] { return WritePdfWithCairo; });
    // Both names must match those given to Time, or Seconds answers NaN and the ratio is never
    // marked as missed.
    TimeRatio("100,000 polylines from a scene to PDF: time against Cairo alone", 1.3, "PDF: VUXPrt", "PDF: Cairo");

    RegisterGrowth("Polylines", 12, kSheetStrokes / 10, false,
                   [](int iCount) { return SceneOf(ScatteredStrokes(iCount)); });
    // The growth of the heap up to the first line, shared out over the 100,000 strokes.
    Figure("Bytes for a queued polyline", 400, [] { return Discard(*SceneOf(Sheet()), false) / kSheetStrokes; });
    RegisterGrowth("Dashed segments with overlaps merged", 15, kSheetStrokes / 10, true, OverlappingDashes);

    Time("SVG: VUXPrt", [] { return PrintSvg; });
    Time("SVG: Cairo", [] { return WriteSvgWithCairo; });
    TimeRatio("100,000 polylines to an SVG file: time against Cairo's", 0.5, "SVG: VUXPrt", "SVG: Cairo");
    Figure("100,000 polylines to an SVG file: memory against Cairo's", 1,
           [] { return PeakBytes(PrintSvg) / PeakBytes(WriteSvgWithCairo); });
}

}  // namespace bench
