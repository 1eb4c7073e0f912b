#pragma once

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "framework/devices/VUXPrintFileGenerator.h"
#include "framework/images/VUXPrintImage.h"
#include "host/windows/SpoolerControl.h"
#include "printers/manager/VUXPrinterManager.h"

/// Stands for the host's set-up dialog, which may use the manager's private operations.
class VUXPrinterManagerDialog {
public:
    static int CreatePrinter() { return VUXPrinterManager::CreatePrinter(); }
    static void RemovePrinter(int iIndex) { VUXPrinterManager::RemovePrinter(iIndex); }
};

namespace vuxtest {

using Texts = std::vector<std::string>;
using Margins = std::array<float, 4>;

/// Replaces the spooler's printers by ordinary ones of these names.
void InstallPrinters(const Texts& iNames);
/// The descriptions of the manager's printers, in its order.
Texts ListedPrinters();

/// A described printer that has read nothing yet.
VUXPrinter DescribedBy(const std::string& iDeviceName);
/// The same after reading description, generator and scripts.
VUXPrinter ReadPrinter(const std::string& iDeviceName);

Margins MarginsOf(const VUXPrinter& iPrinter);
/// Such as "A4 ISO 210x297 portrait".
std::string FormText(const VUXPrintForm& iForm);
Texts LinesOf(const VUXListValVUXUnicodeString& iList);
/// The names of the files in the temporary directory.
Texts TemporaryFiles();

/// What iBody writes to standard output.
std::string OutputOf(const std::function<void()>& iBody);

/// Makes the drivers of "HPGL2" and "CGM" exist. Both have print parameters for properties; that of "HPGL2" also keeps
/// their DPI in XML descriptions, as the attribute "dpi", and takes -1 when it is handed no element.
void RegisterFakeDrivers();
VUXRef<VUXPrintFileGenerator> NewFakeDriver(const char* iLanguage);
VUXPrintParameters& FakePropertiesOf(VUXPrinter& ioPrinter);

/// A page with one line on it.
class LineImage final : public VUXPrintImage {
public:
    using VUXPrintImage::Decode;

    int GetSize(float& oWidth, float& oHeight) override;
    int Decode(VUXPrintGenerator* iGenerator, const VUXPrintParameters& iParameters) override;
};

}  // namespace vuxtest
