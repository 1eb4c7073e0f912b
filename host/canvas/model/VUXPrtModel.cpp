/*
 * Stores the pages of a drawing and the colours they name by index. A page is entered twice: as a
 * reference held by the model, and as a pointer in the list that readers get.
 */
#include "host/canvas/model/VUXPrtModel.h"

VUXImplementClass(VUXPrtImageElt, VUXPrtNodeTreeElt);
VUXImplementClass(VUXPrtModel, VUXBaseUnknown);

unsigned int VUXPrtColourTable::AddColour(unsigned char iRed, unsigned char iGreen, unsigned char iBlue) {
    _colours.push_back({iRed, iGreen, iBlue});
    return GetColourCount() - 1;
}

void VUXPrtColourTable::GetColour(unsigned int iIndex, unsigned char& oRed, unsigned char& oGreen,
                                  unsigned char& oBlue) const {
    // An index out of range yields three zeros, so the outputs are set in either case.
    const auto [red, green, blue] = iIndex < _colours.size() ? _colours[iIndex] : std::array<unsigned char, 3>{};
    oRed = red;
    oGreen = green;
    oBlue = blue;
}

VUXPrtImageElt::VUXPrtImageElt(double iWidth, double iHeight) : _width(iWidth), _height(iHeight) {}

void VUXPrtImageElt::GetSize(double& oWidth, double& oHeight) const {
    oWidth = _width;
    oHeight = _height;
}

void VUXPrtModel::AddImage(VUXRef<VUXPrtImageElt> iImage) {
    // This must come first, as the move below leaves `iImage` empty.
    _images.Append(iImage.Get());
    _references.push_back(std::move(iImage));
}

HRESULT VUXPrtModel::Read(VUX2DStringStream&) {
    // The mark is not cleared again, so `GetImages` gives null from then on, even if pages are
    // added later.
    _unreadable = true;
    return E_FAIL;
}
