#include "framework/generator/VUXPrintGenerator.h"
#include "framework/images/VUXPrintInterpreter.h"
#include "host/canvas/streams/VUXPrintInputStream.h"
#include "host/images/VUXPixelImage.h"
#include "host/kernel/VUXDictionary.h"
#include "host/kernel/VUXRef.h"

namespace {

/// The reader of "RasterInterpreter": a picture file is one page that holds one bitmap. The kind of file is told from
/// its content, and its size from the resolution that it states.
class VUXPrintPixelInterpreter final : public VUXPrintInterpreter {
public:
    explicit VUXPrintPixelInterpreter(const VUXPrintInputStream& iStream) : VUXPrintInterpreter(iStream.GetLanguage()) {
        const std::string bytes = iStream.ReadAll().value_or("");
        _image = VUXAdopt(
            VUXPixelImage::CreateFromMemory({reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size()}));
        if (!_image) return;
        _xMax = _image->GetWidth() * _image->GetXPixelSize();
        _yMax = _image->GetHeight() * _image->GetYPixelSize();
    }

    int Replay(VUXPrintGenerator* iGenerator, const VUXPrintParameters&) override {
        if (!_image || (!_allPages && _currentPage > 1)) return 0;
        iGenerator->DrawBitmap(0, 0, 0, _image.Get());
        return 1;
    }

private:
    VUXRef<VUXPixelImage> _image;
};

void* CreateInterpreter(void* iStream) {
    VUXPrintInterpreter* interpreter =
        iStream ? new VUXPrintPixelInterpreter(*static_cast<VUXPrintInputStream*>(iStream)) : nullptr;
    return interpreter;
}

const VUXFactoryRegistration kRegistration("VUXPrintPixelInterpreter", "RasterInterpreter", CreateInterpreter);

}  // namespace
