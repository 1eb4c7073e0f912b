/*
 * Constructing an object first makes sure that the settings have the codecs to store and load its
 * class; the setters take their lists and name by value and move them into the fields.
 */
#include "framework/parameters/VUXPrintVisuParameters.h"

#include <utility>

#include "framework/parameters/VUXPrintParametersStorage.h"

VUXImplementCreatableClass(VUXPrintVisuParameters, VUXBaseUnknown);

VUXPrintVisuParameters::VUXPrintVisuParameters() : _imageNumbers{-2} { VUXPrintParametersStorage::Register(); }

void VUXPrintVisuParameters::SetImageNumList(VUXRawCollint iNumbers) { _imageNumbers = std::move(iNumbers); }

void VUXPrintVisuParameters::SetImageNameList(VUXListValVUXUnicodeString iNames) { _imageNames = std::move(iNames); }

void VUXPrintVisuParameters::SetPrintFilterName(VUXUnicodeString iName) { _filterName = std::move(iName); }
