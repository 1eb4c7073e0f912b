#pragma once

#include <optional>
#include <string>
#include <vector>

#include "host/windows/SpoolerControl.h"

/// The spooler's own view of what SpoolerControl.h sets up.
namespace vuxhost {

std::vector<InstalledPrinter> InstalledPrinters();

/// Names are compared without regard to case, as on Windows.
std::optional<InstalledPrinter> FindPrinter(const std::string& iName);
std::optional<InstalledPrinter> ProfilePrinter();

bool SameName(const std::string& iLeft, const std::string& iRight);
bool Fails(WindowsCall iCall);
void RecordJob(SpooledJob iJob);

/// The driver's defaults with the selected members of iChanges, which may be null, laid over them.
DEVMODEW MergedDeviceMode(const InstalledPrinter& iPrinter, const DEVMODEW* iChanges);

/// The page that a merged device mode asks for, as it is turned, in tenths of a millimetre.
SIZE PageSize(const InstalledPrinter& iPrinter, const DEVMODEW& iMode);

}  // namespace vuxhost
