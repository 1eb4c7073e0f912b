#include "framework/common/HostFonts.h"

#include "host/fonts/VUXFont.h"

namespace vuxprt {

std::vector<HostFont> ListHostFonts() {
    std::vector<HostFont> fonts;
    for (int i = 0; i < VUXFont::sGetFontCount(); ++i) {
        HostFont& font = fonts.emplace_back();
        VUXUnicodeString name;
        VUXUnicodeString file;
        VUXFont::sGetFontGeneralInformation(i, name, font.kind, file);
        if (font.kind == kFontKindStroke) {
            name.ReplaceSubString(".font", "");
            font.names.familyName = name;
        } else {
            VUXOutlineFont::sGetFontOtherGeneralInformation(i, font.names);
        }
    }
    return fonts;
}

}  // namespace vuxprt
