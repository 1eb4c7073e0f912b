/*
 * Prints JPEG and TIFF pictures through the fixture's device and compares the size drawn with the
 * one that the picture states. Both formats are also fed in damaged form, which has to make the
 * print return 0.
 */
#include "framework/images/VUXPrintFileImage.h"
#include "host/images/VUXImageFiles.h"
#include "host/images/VUXPixelImage.h"
#include "tests/support/RoadFakes.h"
#include "tests/support/Sandbox.h"

namespace {

using RasterInterpreter = vuxtest::RoadTest;

TEST_F(RasterInterpreter, PrintsAPictureAtTheSizeItStatesAndRefusesADamagedOne) {
    // The pixels are not square, so mixed-up axes would show: 400 * 0.1 = 40 mm wide and 100 * 0.2
    // = 20 mm high.
    VUXPixelImage pixels(400, 100, kPixelRGB);
    pixels.SetXPixelSize(0.1f);
    pixels.SetYPixelSize(0.2f);
    std::vector<unsigned char> bytes;
    WriteToMemoryJPEGPixelImage(&pixels, bytes, 75);
    const std::string file(bytes.begin(), bytes.end());

    VUXPrintFileImage photo(vuxtest::WriteFile("photo.jpg", file).c_str(), "JPEG");
    EXPECT_EQ(_device.Print(&photo, _parameters), 1);
    EXPECT_EQ(Output(), "[bitmap]");
    EXPECT_EQ(_writer->GetDrawingSize(), std::pair(40.f, 20.f));

    // The first one loses just its last 100 bytes, yet even its size is refused.
    for (const std::string& damaged : {file.substr(0, file.size() - 100), std::string(), std::string("<svg/>")}) {
        VUXPrintFileImage image(vuxtest::WriteFile("damaged.jpg", damaged).c_str(), "JPEG");
        float width = 0;
        float height = 0;
        EXPECT_EQ(image.GetSize(width, height), 0);
        EXPECT_EQ(_device.Print(&image, _parameters), 0);
    }
}

TEST_F(RasterInterpreter, PrintsATiffBufferAtTheSizeItStatesAndRefusesItCut) {
    // 400 by 200 pixels of a tenth of a millimetre.
    const std::string path = vuxtest::SandboxPath("scan.tif");
    // At 254 dots per inch a pixel measures 25.4 / 254 = 0.1 mm.
    const vuxtest::CommandResult scan =
        vuxtest::RunCommand("gs -q -r254 -g400x200 -sDEVICE=tiff24nc -o '" + path + "' -c showpage");
    ASSERT_EQ(scan.status, 0) << scan.output;
    const std::string file = vuxtest::ReadFile(path);

    VUXPrintFileImage picture(file.data(), static_cast<int>(file.size()), "TIFF");
    EXPECT_EQ(_device.Print(&picture, _parameters), 1);
    EXPECT_EQ(Output(), "[bitmap]");
    EXPECT_EQ(_writer->GetDrawingSize(), std::pair(40.f, 20.f));

    // Uncompressed, the pixels take 400 * 200 * 3 = 240000 bytes, so half the file cannot hold
    // them all.
    VUXPrintFileImage cut(file.data(), static_cast<int>(file.size() / 2), "TIFF");
    EXPECT_EQ(_device.Print(&cut, _parameters), 0);
}

}  // namespace
