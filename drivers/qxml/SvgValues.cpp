/*
 * Turns numbers, colours, references, bytes and path commands into the text of SVG attributes.
 * PathData gathers one "d" string command by command, and each point passes through AddPoint,
 * which turns y upwards into y downwards using the page height in force at that moment. The height
 * must therefore be set before the points are added. Take hands over the text and makes the object
 * ready for the next path.
 */
#include "drivers/qxml/SvgValues.h"

#include <algorithm>
#include <cstdint>
#include <utility>

#include "host/kernel/VUXNumbers.h"

namespace vuxprt::svg {

std::string Number(float iValue) { return VUXFormatGeneral(iValue); }

std::string Numbers(std::span<const float> iValues, std::string_view iSeparator) {
    std::string text;
    for (const float value : iValues) {
        if (!text.empty()) text += iSeparator;
        VUXAppendGeneral(text, value);
    }
    return text;
}

std::string Numbers(std::initializer_list<float> iValues) { return Numbers(iValues, " "); }

std::string Rgb(const Color& iColor) {
    const auto [red, green, blue] = iColor;
    return "rgb(" + std::to_string(red) + ", " + std::to_string(green) + ", " + std::to_string(blue) + ")";
}

std::string Url(const std::string& iId) { return "url(#" + iId + ")"; }

std::string Base64(std::span<const unsigned char> iBytes) {
    constexpr std::string_view kAlphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string text;
    // Four letters for each group of three bytes, the last one rounded up: 5 bytes need (5 + 2) /
    // 3 * 4 = 8.
    text.reserve((iBytes.size() + 2) / 3 * 4);
    for (std::size_t first = 0; first < iBytes.size(); first += 3) {
        const std::size_t count = std::min<std::size_t>(3, iBytes.size() - first);
        std::uint32_t bits = 0;
        for (std::size_t i = 0; i < 3; ++i) bits = bits << 8 | (i < count ? iBytes[first + i] : 0);
        // A group of `count` bytes fills count + 1 letters, and "=" makes up the rest. The single
        // byte 0x4D gives the values 19 and 16, hence "TQ==".
        for (std::size_t i = 0; i < 4; ++i) text += i <= count ? kAlphabet[bits >> (18 - 6 * i) & 0x3F] : '=';
    }
    return text;
}

void PathData::MoveTo(Point2f iPoint) {
    AddCommand('M');
    AddPoint(iPoint);
}

void PathData::LineTo(Point2f iPoint) {
    AddCommand(IsEmpty() ? 'M' : 'L');
    AddPoint(iPoint);
}

void PathData::AddPolyline(std::span<const Point2f> iPoints) {
    MoveTo(iPoints.front());
    for (const Point2f point : iPoints.subspan(1)) LineTo(point);
}

void PathData::CurveTo(Point2f iControl1, Point2f iControl2, Point2f iEnd) {
    AddCommand('C');
    for (const Point2f point : {iControl1, iControl2, iEnd}) AddPoint(point);
}

void PathData::ArcTo(float iRadius1, float iRadius2, float iDegrees, bool iIsLarge, Point2f iEnd) {
    AddCommand('A');
    for (const float value : {iRadius1, iRadius2, iDegrees}) AddNumber(value);
    // With y downwards, counter-clockwise is the direction of falling angles: the sweep flag is always 0.
    _text += iIsLarge ? " 1 0" : " 0 0";
    AddPoint(iEnd);
}

std::string PathData::Take() {
    _isStarted = false;
    return std::exchange(_text, {});
}

void PathData::AddCommand(char iCommand) {
    // After SkipSubpath this is already true while the text is still empty, so a following LineTo
    // writes " M".
    if (std::exchange(_isStarted, true)) _text += ' ';
    _text += iCommand;
}

void PathData::AddNumber(float iValue) {
    _text += ' ';
    VUXAppendGeneral(_text, iValue);
}

void PathData::AddPoint(Point2f iPoint) {
    AddNumber(iPoint.x);
    // On a page 297 high, y = 97 is written as 200; with a height of 0, y merely changes its sign.
    AddNumber(_pageHeight - iPoint.y);
}

}  // namespace vuxprt::svg
