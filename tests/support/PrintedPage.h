#pragma once

#include <optional>
#include <ostream>
#include <string>

/// Reads printed pages back with an independent reader. Lengths are millimetres from the lower left corner of the page.
namespace vuxtest {

struct PageColor {
    int red = 0;
    int green = 0;
    int blue = 0;

    bool IsNear(const PageColor& iOther, int iTolerance) const;
    bool operator==(const PageColor&) const = default;
};

inline constexpr PageColor kPaperWhite = {255, 255, 255};

struct PageBox {
    double left = 0;
    double bottom = 0;
    double right = 0;
    double top = 0;

    bool IsNear(const PageBox& iOther, double iTolerance) const;
};

std::ostream& operator<<(std::ostream& ioStream, const PageColor& iColor);
std::ostream& operator<<(std::ostream& ioStream, const PageBox& iBox);

/// One page of a PDF file as pixels.
class PrintedPage {
public:
    /// iPage counts from 1. A page that cannot be read fails the test and has no size.
    explicit PrintedPage(const std::string& iPdfPath, int iPage = 1, int iPixelsPerMillimetre = 10);

    /// 0 when the file is not a PDF.
    static int CountPages(const std::string& iPdfPath);

    double Width() const { return _width; }
    double Height() const { return _height; }

    /// White outside the page.
    PageColor At(double iX, double iY) const;
    bool HasInkAt(double iX, double iY) const;

    /// The box around everything within iRegion that is clearly not white; nothing when it is blank.
    std::optional<PageBox> Ink(const PageBox& iRegion) const;
    std::optional<PageBox> Ink() const { return Ink({0, 0, _width, _height}); }

private:
    PageColor Pixel(int iColumn, int iRow) const;

    double _scale;
    double _width = 0;
    double _height = 0;
    int _columns = 0;
    int _rows = 0;
    std::string _pixels;
};

}  // namespace vuxtest
