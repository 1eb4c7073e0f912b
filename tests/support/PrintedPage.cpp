/*
 * Turns one page of a PDF into pixels and answers questions about them in millimetres. The
 * constructor runs pdftoppm for the picture and pdfinfo for the page size, and keeps both in
 * memory; the other methods only read them. Rows count down from the top while lengths count up
 * from the bottom, so each lookup flips the height.
 */
#include "tests/support/PrintedPage.h"

#include <algorithm>
#include <cmath>
#include <sstream>

#include <gtest/gtest.h>

#include "tests/support/Sandbox.h"

namespace vuxtest {
namespace {

constexpr double kMillimetresPerPoint = 25.4 / 72;

// Ink has at least one channel more than 96 below white: 158 counts, 159 does not, which leaves
// out pale edges of smoothed shapes.
bool IsInk(const PageColor& iColor) { return !iColor.IsNear(kPaperWhite, 96); }

/// What pdfinfo writes after iLabel.
std::istringstream InfoAfter(const std::string& iArguments, const std::string& iLabel) {
    const std::string info = RunCommand("pdfinfo " + iArguments).output;
    const std::size_t found = info.find(iLabel);
    // Without the label the stream is empty, and a number read from it comes out as 0.
    return std::istringstream(found == std::string::npos ? "" : info.substr(found + iLabel.size()));
}

}  // namespace

bool PageColor::IsNear(const PageColor& iOther, int iTolerance) const {
    return std::max({std::abs(red - iOther.red), std::abs(green - iOther.green), std::abs(blue - iOther.blue)}) <=
           iTolerance;
}

bool PageBox::IsNear(const PageBox& iOther, double iTolerance) const {
    return std::max({std::abs(left - iOther.left), std::abs(bottom - iOther.bottom), std::abs(right - iOther.right),
                     std::abs(top - iOther.top)}) <= iTolerance;
}

std::ostream& operator<<(std::ostream& ioStream, const PageColor& iColor) {
    return ioStream << "rgb(" << iColor.red << ", " << iColor.green << ", " << iColor.blue << ")";
}

std::ostream& operator<<(std::ostream& ioStream, const PageBox& iBox) {
    return ioStream << "(" << iBox.left << ", " << iBox.bottom << ") to (" << iBox.right << ", " << iBox.top << ")";
}

PrintedPage::PrintedPage(const std::string& iPdfPath, int iPage, int iPixelsPerMillimetre)
    : _scale(iPixelsPerMillimetre) {
    const std::string page = "-f " + std::to_string(iPage) + " -l " + std::to_string(iPage) + " '" + iPdfPath + "'";
    const std::string stem = SandboxPath("printed-page");
    // The resolution is in dots per inch, so 10 pixels per millimetre ask for 254. With
    // -singlefile the output is named after the stem alone, without a page number.
    const CommandResult result =
        RunCommand("pdftoppm -singlefile -r " + std::to_string(25.4 * _scale) + " " + page + " '" + stem + "'");
    if (result.status != 0) {
        ADD_FAILURE() << "cannot read page " << iPage << " of " << iPdfPath << ": " << result.output;
        return;
    }

    std::string word;
    // The size reads like "595 x 842 pts", and word swallows the x between the numbers.
    InfoAfter(page, std::to_string(iPage) + " size:") >> _width >> word >> _height;
    _width *= kMillimetresPerPoint;
    _height *= kMillimetresPerPoint;

    _pixels = ReadFile(stem + ".ppm");
    std::istringstream(_pixels.substr(0, 32)) >> word >> _columns >> _rows;
    // The pixels are the last three bytes per pixel of the file, so this drops the header whatever
    // its length.
    _pixels.erase(0, _pixels.size() - std::size_t{3} * _columns * _rows);
}

int PrintedPage::CountPages(const std::string& iPdfPath) {
    int pages = 0;
    InfoAfter("'" + iPdfPath + "'", "Pages:") >> pages;
    return pages;
}

PageColor PrintedPage::Pixel(int iColumn, int iRow) const {
    if (iColumn < 0 || iColumn >= _columns || iRow < 0 || iRow >= _rows) return kPaperWhite;
    const auto* const pixel = reinterpret_cast<const unsigned char*>(_pixels.data()) +
                              3 * (static_cast<std::size_t>(iRow) * _columns + iColumn);
    return {pixel[0], pixel[1], pixel[2]};
}

PageColor PrintedPage::At(double iX, double iY) const {
    // Rounding down keeps a point just left of the page outside it: -0.05 mm at 10 pixels becomes
    // column -1, where a plain cast would give 0.
    return Pixel(static_cast<int>(std::floor(iX * _scale)), static_cast<int>(std::floor((_height - iY) * _scale)));
}

bool PrintedPage::HasInkAt(double iX, double iY) const { return IsInk(At(iX, iY)); }

std::optional<PageBox> PrintedPage::Ink(const PageBox& iRegion) const {
    const auto pixels = [this](double iLength) { return static_cast<int>(std::lround(iLength * _scale)); };
    const int endRow = pixels(_height - iRegion.bottom);
    const int endColumn = pixels(iRegion.right);
    // The box starts inside out, so the first ink pixel sets all four sides, and right stays -1 on
    // a blank region.
    int left = _columns, right = -1, top = _rows, bottom = -1;
    for (int row = pixels(_height - iRegion.top); row < endRow; ++row) {
        for (int column = pixels(iRegion.left); column < endColumn; ++column) {
            const PageColor color = Pixel(column, row);
            if (color == kPaperWhite || !IsInk(color)) continue;
            left = std::min(left, column);
            right = std::max(right, column);
            top = std::min(top, row);
            bottom = row;
        }
    }
    if (right < 0) return std::nullopt;
    // A pixel covers an area, hence the + 1: column 20 alone at 10 pixels per millimetre spans 2.0
    // to 2.1.
    return PageBox{left / _scale, _height - (bottom + 1) / _scale, (right + 1) / _scale, _height - top / _scale};
}

}  // namespace vuxtest
