/*
 * Makes the marshalling extensions of the driver properties reachable through
 * `VUXMarshallableCorba`. Registering an extension enters a creation function in the dictionary
 * under the extension's class and that interface; the function wraps a given object in a tie,
 * which forwards both marshalling calls to it. An entry exists only after its register function
 * has been called.
 */
#include "printers/marshalling/MarshallingTies.h"

#include "framework/registration/VUXPrtModule.h"
#include "host/kernel/VUXTie.h"
#include "host/kernel/marshalling/VUXMarshallableCorba.h"
#include "printers/marshalling/VUXMarshalCGMProperties.h"
#include "printers/marshalling/VUXMarshalEPSProperties.h"
#include "printers/marshalling/VUXMarshalHPGL2Properties.h"
#include "printers/marshalling/VUXMarshalHPGLProperties.h"
#include "printers/marshalling/VUXMarshalPDFProperties.h"
#include "printers/marshalling/VUXMarshalRastProperties.h"
#include "printers/marshalling/VUXPrintSVGImportMarshalProperties.h"
#include "printers/marshalling/VUXPrintSVGMarshalProperties.h"

namespace {

// An extension needs just the two member functions with matching parameters. It does not have to
// derive from the interface, because the tie supplies the virtual overrides.
template <class Extension>
class MarshallingTie final : public VUXTie<VUXMarshallableCorba, Extension> {
public:
    using VUXTie<VUXMarshallableCorba, Extension>::VUXTie;

    int Marshal(int iStream, int iFlag) override { return this->Target().Marshal(iStream, iFlag); }
    VUXBaseUnknown* Unmarshal(int iStream, VUXBaseUnknown* ioObject, int iFlag) override {
        return this->Target().Unmarshal(iStream, ioObject, iFlag);
    }
};

}  // namespace

// For VUXMarshalEPSProperties this defines
// `RegisterTIEVUXMarshallableCorbaVUXMarshalEPSProperties`, a name that must agree with the
// declaration in the header, or callers fail to link. The closing static_assert takes up the
// semicolon written after each use.
#define VUX_DEFINE_MARSHALLING_TIE(Extension)                                                      \
    using TIEVUXMarshallableCorba##Extension = MarshallingTie<Extension>;                          \
    static VUXIUnknown* CreateTIEVUXMarshallableCorba##Extension(VUXBaseUnknown* iObject, void*) { \
        return new TIEVUXMarshallableCorba##Extension(iObject);                                    \
    }                                                                                              \
    VUXOMModule* RegisterTIEVUXMarshallableCorba##Extension() {                                    \
        VUXFillDictionary::Register(Extension::MetaObject(), VUXMarshallableCorba::MetaObject(),   \
                                    CreateTIEVUXMarshallableCorba##Extension);                     \
        return vuxprt::Module();                                                                   \
    }                                                                                              \
    static_assert(true)

VUX_DEFINE_MARSHALLING_TIE(VUXMarshalCGMProperties);
VUX_DEFINE_MARSHALLING_TIE(VUXMarshalEPSProperties);
VUX_DEFINE_MARSHALLING_TIE(VUXMarshalHPGL2Properties);
VUX_DEFINE_MARSHALLING_TIE(VUXMarshalHPGLProperties);
VUX_DEFINE_MARSHALLING_TIE(VUXMarshalPDFProperties);
VUX_DEFINE_MARSHALLING_TIE(VUXMarshalRastProperties);
VUX_DEFINE_MARSHALLING_TIE(VUXPrintSVGImportMarshalProperties);
VUX_DEFINE_MARSHALLING_TIE(VUXPrintSVGMarshalProperties);
