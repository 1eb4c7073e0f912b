#pragma once

#include "host/kernel/VUXBaseUnknown.h"
#include "host/kernel/VUXLists.h"

/// The options of the QXML generator, and the host's fonts as they were when it was made.
///
/// The class is not exported, so all that a client may call is inline or virtual.
class VUXPrintQXMLProperties : public VUXBaseUnknown {
    VUXDeclareClass;

    VUXPrintQXMLProperties();

    /// 1, as at first, draws texts as their outlines; anything else leaves them out.
    int GetTextAsGeometry() const { return _textAsGeometry; }
    void SetTextAsGeometry(int iAsGeometry) { _textAsGeometry = iAsGeometry; }

    /// The font families, each once, in ascending order.
    const VUXListValVUXUnicodeString& GetFontNames() const { return _fontNames; }
    /// The families that every reader of the document is expected to have.
    const VUXListValVUXUnicodeString& GetNativeFontNames() const { return _nativeFontNames; }
    /// For each of the font names: itself when it is native, else "Discretized".
    const VUXListValVUXUnicodeString& GetFontMapping() const { return _fontMapping; }

private:
    int _textAsGeometry = 1;
    VUXListValVUXUnicodeString _fontNames;
    VUXListValVUXUnicodeString _nativeFontNames = {"Times New Roman", "Arial", "Courier New"};
    VUXListValVUXUnicodeString _fontMapping;
};
