/*
 * Gives the host one table of registration functions and one module object that spans it. Some
 * rows enter an interface's class identifier and meta object in the host's dictionary; the others
 * are functions defined elsewhere for marshalling, generators, images and settings. The table is
 * constant-initialised, so it is complete before any dynamic initialisation, including that of the
 * module object, can read it.
 */
#include "framework/registration/VUXPrtModule.h"

#include <iterator>

#include "drivers/gdi/VUXPrintEMFGenerator.h"
#include "drivers/qxml/VUXPrintQXMLGenerator.h"
#include "framework/images/TIEVUXIPrintableVUXPrintImage.h"
#include "framework/interfaces/VUXIPrintDraftingInformations.h"
#include "framework/interfaces/VUXIPrintDraftingSVGInformations.h"
#include "framework/interfaces/VUXIPrintable.h"
#include "framework/interfaces/VUXIPrintableDrafting.h"
#include "framework/interfaces/VUXIPrintables.h"
#include "framework/interfaces/VUXIPrintablesDrafting.h"
#include "framework/interfaces/VUXIPrinterManager.h"
#include "framework/interfaces/VUXIPrtGeneratorProperties.h"
#include "framework/interfaces/VUXIPrtRasterGeneratorImageInfo.h"
#include "framework/interfaces/VUXITranslationService.h"
#include "host/kernel/VUXLinkage.h"
#include "model/images/VUXVectorImageRenderImpl.h"
#include "printers/marshalling/MarshallingTies.h"
#include "printers/publishing/TIEVUXIPublishSettingAttVUXPublishingSettingsCtl.h"

namespace vuxprt {
namespace {

// Each interface gets its own instantiation, which gives the table a plain function pointer that
// needs no arguments. A further interface therefore takes only one more row, placed between the
// two nulls.
template <class Interface>
VUXOMModule* RegisterInterface() {
    VUXFillDictionary::Register(Interface::ClassId(), Interface::MetaObject());
    return Module();
}

/// The host runs the rows in this order, and finds the ends of the table by the two nulls.
VUX_DATA_SECTION("qofom")
constinit const VUXRegistration kRegistrationTable[] = {
    nullptr,
    RegisterInterface<VUXIPrintDraftingInformations>,
    RegisterInterface<VUXIPrintDraftingSVGInformations>,
    RegisterInterface<VUXIPrintable>,
    RegisterInterface<VUXIPrintableDrafting>,
    RegisterInterface<VUXIPrintables>,
    RegisterInterface<VUXIPrintablesDrafting>,
    RegisterInterface<VUXIPrinterManager>,
    RegisterInterface<VUXIPrtGeneratorProperties>,
    RegisterInterface<VUXIPrtRasterGeneratorImageInfo>,
    RegisterInterface<VUXITranslationService>,
    RegisterTIEVUXMarshallableCorbaVUXMarshalCGMProperties,
    RegisterTIEVUXMarshallableCorbaVUXMarshalEPSProperties,
    RegisterTIEVUXMarshallableCorbaVUXMarshalHPGL2Properties,
    RegisterTIEVUXMarshallableCorbaVUXMarshalHPGLProperties,
    RegisterTIEVUXMarshallableCorbaVUXMarshalPDFProperties,
    RegisterTIEVUXMarshallableCorbaVUXMarshalRastProperties,
    RegisterQXMLGenerator,
    RegisterEMFGenerator,
    RegisterTIEVUXIPrintableVUXPrintImage,
    RegisterTIEVUXMarshallableCorbaVUXPrintSVGImportMarshalProperties,
    RegisterTIEVUXMarshallableCorbaVUXPrintSVGMarshalProperties,
    RegisterTIEVUXIPublishSettingAttVUXPublishingSettingsCtl,
    RegisterVectorImageRenderInterface,
    RegisterVectorImageRenderFactory,
    nullptr,
};

// Both pointers must land on a null row: the first row is one, and std::prev steps back from one
// past the end to the last.
VUXOMModule gModule(std::begin(kRegistrationTable), std::prev(std::end(kRegistrationTable)));

}  // namespace

// The object is local to this file, so other code reaches it through this function.
VUXOMModule* Module() { return &gModule; }

}  // namespace vuxprt
