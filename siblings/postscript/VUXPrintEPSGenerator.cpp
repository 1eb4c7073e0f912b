// The generator of the PostscriptDriver library: plain strokes, fills and images, to which the generator contract
// reduces everything else.

#include <algorithm>
#include <array>
#include <cmath>
#include <initializer_list>
#include <string>

#include "framework/devices/VUXPrintFileGenerator.h"
#include "host/images/VUXPixelImage.h"
#include "host/kernel/VUXDictionary.h"
#include "host/kernel/VUXNumbers.h"
#include "printers/properties/VUXPrintEPSProperties.h"
#include "siblings/postscript/PostscriptImage.h"
#include "siblings/postscript/PostscriptProperties.h"

namespace {

// An A4 page of 210 by 297 millimetres becomes about 595.28 by 841.89 points.
constexpr double kPointsPerMillimetre = 72 / 25.4;
/// Enough for a hundredth of a millimetre on a roll of 15 metres.
constexpr int kSignificantDigits = 7;
/// Interpreters limit the size of a path.
constexpr int kMaxPathPoints = 1000;
// With the "%%Title: " in front, the line stays below the 255 characters that the structuring
// conventions allow.
constexpr std::size_t kMaxTitleBytes = 200;
/// The language levels that this driver can write.
constexpr int kLowestLevel = 2;
constexpr int kHighestLevel = 3;

// Defined ahead of the first page's save, so the dictionary outlives each page's restore. The
// short names must match the operators that the drawing methods write.
constexpr const char* kProlog = R"(%%BeginProlog
/VUXPrt 8 dict def VUXPrt begin
/M /moveto load def /L /lineto load def /S /stroke load def
end
%%EndProlog
)";

/// One line of code: the operands, then the operator.
std::string Command(std::initializer_list<double> iOperands, const char* iOperator) {
    std::string line;
    for (const double operand : iOperands) {
        // Infinity and NaN have no PostScript notation and would be read as names, so they are
        // written as 0.
        VUXAppendGeneral(line, std::isfinite(operand) ? operand : 0, kSignificantDigits);
        line += ' ';
    }
    return line + iOperator + '\n';
}

/// A line break would end the comment and turn the rest of the text into code.
std::string CommentText(const VUXUnicodeString& iText) {
    std::string text = iText.Bytes().substr(0, kMaxTitleBytes);
    // The parameter is unsigned so that bytes from 128 on, as in UTF-8 text, are not taken for
    // negative values and blanked.
    const auto isControl = [](unsigned char iByte) { return iByte < ' '; };
    std::ranges::replace_if(text, isControl, ' ');
    return text;
}

// Writes lines to the stream as they come but paints them late: they gather in the current path
// until Stroke ends it. Whatever paints something else, changes the pen or ends the page must call
// Stroke first, or the lines would get the wrong look or order. Pen attributes are only stored
// here and reach the file when a stroke or fill needs them.
class VUXPrintEPSGenerator final : public VUXPrintFileGenerator {
public:
    VUXPrintEPSGenerator() : VUXPrintFileGenerator("EPS") {}

    using VUXPrintFileGenerator::QueryInterface;
    HRESULT QueryInterface(const IID& iId, void** oInterface) override {
        // A null result pointer also goes to the base class, so the tie is made only when there is
        // somewhere to store it.
        if (!oInterface || iId != VUXIPrtGeneratorProperties::ClassId()) {
            return VUXPrintFileGenerator::QueryInterface(iId, oInterface);
        }
        *oInterface = vuxsibling::CreatePropertiesTie(*this);
        return S_OK;
    }

    VUXBaseUnknown* GetProperties() override { return _properties.Get(); }
    // An encapsulated file describes a single page.
    unsigned char IsMultipageSupported() const override { return !IsEncapsulated(); }

private:
    using VUXPrintFileGenerator::DrvBegin;
    using VUXPrintFileGenerator::DrvFormFeed;

    struct Color {
        float red = 0;
        float green = 0;
        float blue = 0;
    };

    /// Attributes as the commands that set them.
    struct Settings {
        // Each string holds the last command written, so an empty one means that nothing was set
        // on this page yet.
        std::string color;
        std::string width;
        std::string cap;
        std::string join;
    };

    /// What the closing comments say about the whole document.
    struct Summary {
        int pages = 0;
        double width = 0;  ///< Points.
        double height = 0;
        int languageLevel = kLowestLevel;
    };

    void DrvBegin(const VUXPrintParameters&) override {
        // A level of 1 becomes 2 and one of 5 becomes 3. A masked image may raise the level later,
        // which is why the header defers it to the trailer.
        _summary = {.languageLevel = std::clamp(_properties->GetLevel(), kLowestLevel, kHighestLevel)};
        _pathPoints = 0;
        _stream << "%!PS-Adobe-3.0" << (IsEncapsulated() ? " EPSF-3.0" : "")
                << "\n%%Creator: VUXPrt\n%%Title: " << CommentText(_title) << '\n'
                << "%%Pages: (atend)\n%%BoundingBox: (atend)\n%%LanguageLevel: (atend)\n%%EndComments\n"
                << kProlog;
        OpenPage();
    }

    void DrvFormFeed() override {
        ClosePage();
        OpenPage();
    }

    void DrvEnd() override {
        // The last page must be closed first, since this can still write a stroke. The box covers
        // the largest width and height of all pages, rounded up: A4 gives 596 by 842.
        ClosePage();
        _stream << "%%Trailer\n%%Pages: " << _summary.pages << "\n%%BoundingBox: 0 0 "
                << VUXToInt(std::ceil(_summary.width)) << ' ' << VUXToInt(std::ceil(_summary.height))
                << "\n%%LanguageLevel: " << _summary.languageLevel << "\n%%EOF\n";
    }

    void DrvMoveTo(float iX, float iY) override {
        // A move to the present position keeps the pen down, so the next line continues the same
        // subpath and gets a join instead of two caps.
        if (iX == _x && iY == _y) return;
        // Long paths are split only here, where a subpath ends anyway. Splitting within a run of
        // lines would break its joins, so such a run may exceed the limit.
        if (_pathPoints > kMaxPathPoints) Stroke();
        _x = iX;
        _y = iY;
        _penIsDown = false;
    }

    void DrvLineTo(float iX, float iY) override {
        // Painting clears the current path and with it the current point, so the first line after
        // a Stroke needs a moveto even if the pen is still down.
        if (!_penIsDown || _pathPoints == 0) _stream << Command({_x, _y}, "M");
        _stream << Command({iX, iY}, "L");
        _x = iX;
        _y = iY;
        _penIsDown = true;
        ++_pathPoints;
    }

    void DrvFillArea(int iPolygonCount, const int* iCounts, const float* iPoints) override {
        if (!iCounts || !iPoints) return;
        // Lines drawn earlier are painted first; otherwise the polygons would join their path and
        // be filled together with them.
        Stroke();
        if (_fillMode == kFillModePattern) return FillPatternPolygon(iPolygonCount, iCounts, iPoints);
        for (int polygon = 0; polygon < iPolygonCount; ++polygon) {
            // The points of all polygons follow one another as x, y pairs: counts of 3 and 4 take
            // 14 floats. They form one path, so that the fill rule can cut holes.
            for (int point = 0; point < iCounts[polygon]; ++point, iPoints += 2) {
                _stream << Command({iPoints[0], iPoints[1]}, point == 0 ? "M" : "L");
            }
        }
        Apply(_written.color, ColorCommand(_brushColor));
        _stream << (_fillRule == kFillRuleNonZero ? "fill\n" : "eofill\n");
    }

    void DrvDrawBitmap(float iX, float iY, const VUXPixelImage* iImage) override {
        if (!iImage || iImage->GetWidth() < 1 || iImage->GetHeight() < 1) return;
        const double width = iImage->GetWidth() * double{iImage->GetXPixelSize()};
        const double height = iImage->GetHeight() * double{iImage->GetYPixelSize()};
        // Rejects a size of zero, infinity or NaN, as scaling by zero would leave a matrix that
        // can't be inverted.
        if (!std::isnormal(width * height)) return;
        Stroke();
        if (vuxsibling::NeedsMask(*iImage)) _summary.languageLevel = kHighestLevel;
        // The restore at the end undoes the colour space and the scale, so what _written records
        // stays true.
        _stream << "gsave " << Command({iX, iY}, "translate") << Command({width, height}, "scale");
        vuxsibling::WriteImage(_stream, *iImage);
        _stream << "grestore\n";
    }

    void DrvDefineColor(int iIndex, float iRed, float iGreen, float iBlue) override {
        if (!IsColorIndex(iIndex)) return;
        // Stroke looks the colour up by its index, so pending lines must be painted before their
        // entry changes. Fills are painted at once and need no such step.
        if (iIndex == _penColor) Stroke();
        _colors[iIndex] = {iRed, iGreen, iBlue};
    }

    void DrvSelectDrawColor(int iIndex) override {
        if (IsColorIndex(iIndex)) ChangePen(_penColor, iIndex);
    }

    void DrvSelectFillColor(int iIndex) override {
        if (IsColorIndex(iIndex)) _brushColor = iIndex;
    }

    void DrvSetDrawWidth(float iWidth) override {
        // Negative widths and NaN are ignored. Zero is allowed and gives the thinnest line of the
        // device.
        if (iWidth >= 0) ChangePen(_penWidth, iWidth);
    }

    void DrvSetLineCap(VUXPrintLineAttribute iCap) override {
        // PostScript numbers the caps 0 for butt, 1 for round and 2 for square; other values fall
        // back to butt.
        ChangePen(_penCap, iCap == kLineCapRound ? 1 : iCap == kLineCapSquare ? 2 : 0);
    }

    void DrvSetLineJoin(VUXPrintLineAttribute iJoin) override {
        // Here 0 is a mitred join, 1 a round one and 2 a bevelled one.
        ChangePen(_penJoin, iJoin == kLineJoinRound ? 1 : iJoin == kLineJoinBevel ? 2 : 0);
    }

    void OpenPage() {
        const double width = _paperWidth * kPointsPerMillimetre;
        const double height = _paperHeight * kPointsPerMillimetre;
        _summary.width = std::max(_summary.width, width);
        _summary.height = std::max(_summary.height, height);
        ++_summary.pages;
        // The restore of the previous page took its settings back, so everything must be written
        // anew.
        _written = {};
        _stream << "%%Page: " << _summary.pages << ' ' << _summary.pages << '\n';
        // An included file must leave the page of the including document alone.
        if (!IsEncapsulated()) {
            _stream << "%%BeginPageSetup\n<< /PageSize [" << Command({width, height}, "] >> setpagedevice")
                    << "%%EndPageSetup\n";
        }
        // From here on coordinates and widths are in millimetres.
        _stream << "save VUXPrt begin 2 setmiterlimit "
                << Command({kPointsPerMillimetre, kPointsPerMillimetre}, "scale");
    }

    void ClosePage() {
        Stroke();
        // restore leaves the dictionary stack alone, so end has to remove VUXPrt, or each page
        // would leave one more entry there.
        _stream << "end restore showpage\n";
    }

    /// Strokes the lines that were collected, if any.
    void Stroke() {
        if (_pathPoints == 0) return;
        Apply(_written.color, ColorCommand(_penColor));
        Apply(_written.width, Command({_penWidth}, "setlinewidth"));
        Apply(_written.cap, std::to_string(_penCap) + " setlinecap\n");
        Apply(_written.join, std::to_string(_penJoin) + " setlinejoin\n");
        _stream << "S\n";
        _pathPoints = 0;
    }

    /// The lines collected so far keep the pen that they were drawn with.
    template <class Attribute>
    void ChangePen(Attribute& ioAttribute, Attribute iValue) {
        // Setting the same value again doesn't split the path.
        if (ioAttribute != iValue) Stroke();
        ioAttribute = iValue;
    }

    // Strokes and fills share the colour record, so a fill in the pen's colour writes no second
    // colour command.
    void Apply(std::string& ioWritten, std::string iCommand) {
        if (iCommand != ioWritten) _stream << iCommand;
        ioWritten = std::move(iCommand);
    }

    std::string ColorCommand(int iIndex) const {
        // Needs no range check, since both indices start at 0 and change only to values that
        // passed IsColorIndex.
        const Color& color = _colors[iIndex];
        return Command({color.red, color.green, color.blue}, "setrgbcolor");
    }

    bool IsEncapsulated() const { return _properties->GetEPSF() != 0; }

    const VUXRef<VUXPrintEPSProperties> _properties = VUXMakeRef<VUXPrintEPSProperties>();
    std::array<Color, kColorTableSize> _colors;
    int _penColor = 0;
    int _brushColor = 0;
    float _penWidth = 0;
    int _penCap = 0;  ///< This and the join are in the language's numbering.
    int _penJoin = 0;
    Settings _written;  ///< What the open page is set to.

    float _x = 0;
    float _y = 0;
    bool _penIsDown = false;
    // Counts the lines since the last Stroke; 0 means that there is nothing to paint.
    int _pathPoints = 0;
    Summary _summary;
};

void* CreateGenerator(void*) {
    // Goes through the base pointer because a void pointer may only be turned back into the type
    // it came from.
    VUXBaseUnknown* generator = new VUXPrintEPSGenerator;
    return generator;
}

const VUXFactoryRegistration kRegistration("VUXPrintEPSGenerator", "PostscriptDriver", CreateGenerator);

}  // namespace
