#pragma once

class VUXUnicodeString;

/// The screen font of annotation texts, which exists in a few pixel sizes.
class VUXCharacterFont {
public:
    /// Index 0 is the default size; 1 to 7 are 8, 10, 12, 14, 18, 24 and 32 pixels high.
    static constexpr int kNbSizes = 8;

    /// The index, from 1, of the size nearest to a height in pixels.
    int GetFontIndex(float iPixels) const;

    /// Extent of a string in pixels. An unknown index stands for the default size.
    void GetStringSize(const VUXUnicodeString& iText, int& oWidth, int& oHeight, int& oDescent, int iIndex) const;
};

/// The style of the host's dialogs, which decides how its icons are coloured. 0 unless set.
int GetDialogLook();
void SetDialogLook(int iLook);
