#pragma once

#include <memory>

#include "host/kernel/VUXUnicodeString.h"
#include "host/windows/ClassLibrary.h"

/// Turning the generator's text attributes into a font of the system.
namespace vuxprt {

struct FontRequest {
    bool isMessageFont = false;  ///< The system's own face, weight and width are wanted.
    VUXUnicodeString face;
    int weight = FW_NORMAL;
    bool italic = false;
    int height = 0;      ///< Device units.
    int escapement = 0;  ///< Tenths of a degree, as GDI takes it.
    float widthFactor = 1.0f;
};

/// Empty for a font number that has no face of its own.
const char* BuiltInFace(int iFontId);

/// From one of the contract's weight codes.
int WeightOfCode(int iCode);

/// From the name that an outline font gives its weight; FW_DONTCARE for one that says nothing definite.
int WeightOfName(const VUXUnicodeString& iName);

/// The font asked for or else any font of that size, for use on iDC; null when there is neither.
std::unique_ptr<CFont> MakeFont(const CDC& iDC, const FontRequest& iRequest);

}  // namespace vuxprt
