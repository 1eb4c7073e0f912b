#pragma once

#include <array>
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>

#include "framework/geometry/Point2f.h"

/// The spelling of attribute values. Numbers have six significant digits, whatever the process locale.
namespace vuxprt::svg {

/// Red, green and blue, from 0 to 255.
using Color = std::array<unsigned char, 3>;

std::string Number(float iValue);
std::string Numbers(std::span<const float> iValues, std::string_view iSeparator);
/// Separated by blanks.
std::string Numbers(std::initializer_list<float> iValues);
/// As in "rgb(255, 0, 0)".
std::string Rgb(const Color& iColor);
/// The reference to the element of an identifier, as in "url(#Mask0)".
std::string Url(const std::string& iId);
/// In the standard alphabet, padded, on one line.
std::string Base64(std::span<const unsigned char> iBytes);

/// The "d" of a path. Points are given with y upwards and written as seen from the top of a page of that height.
class PathData {
public:
    explicit PathData(float iPageHeight = 0) : _pageHeight(iPageHeight) {}

    /// Applies to the points still to come.
    void SetPageHeight(float iPageHeight) { _pageHeight = iPageHeight; }

    void MoveTo(Point2f iPoint);
    /// Starts the path when it is still empty.
    void LineTo(Point2f iPoint);
    /// A move to the first point and lines through the others; there must be one.
    void AddPolyline(std::span<const Point2f> iPoints);
    void CurveTo(Point2f iControl1, Point2f iControl2, Point2f iEnd);
    /// Counter-clockwise on the paper. iDegrees is the turn of the first radius, clockwise.
    void ArcTo(float iRadius1, float iRadius2, float iDegrees, bool iIsLarge, Point2f iEnd);
    void Close() { _text += " z"; }
    /// Makes the next command start with a blank even when it is the first.
    void SkipSubpath() { _isStarted = true; }

    bool IsEmpty() const { return _text.empty(); }
    /// Leaves the path empty.
    std::string Take();

private:
    void AddCommand(char iCommand);
    void AddNumber(float iValue);
    void AddPoint(Point2f iPoint);

    float _pageHeight;
    bool _isStarted = false;
    std::string _text;
};

}  // namespace vuxprt::svg
