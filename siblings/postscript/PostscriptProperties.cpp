/*
 * Carries the language level and the EPSF flag between a generator's property object and the
 * attributes of an XML element. The tie keeps no values of its own: each load or save fetches the
 * properties from the generator it was made for.
 */
#include "siblings/postscript/PostscriptProperties.h"

#include "host/kernel/VUXNumbers.h"
#include "host/kernel/VUXTie.h"
#include "host/xml/VUXDom.h"
#include "printers/properties/VUXPrintEPSProperties.h"

namespace vuxsibling {
namespace {

constexpr const char* kLevelAttribute = "level";
constexpr const char* kEncapsulatedAttribute = "epsf";

// Empty when the attribute can't be read or holds no number; the caller then leaves the property
// alone.
std::optional<int> NumberAttribute(const VUXIDOMElement_var& iElement, const char* iName) {
    VUXUnicodeString text;
    return SUCCEEDED(iElement->GetAttribute(iName, text)) ? VUXLeadingNumber<int>(text.Bytes()) : std::nullopt;
}

class PropertiesTie final : public VUXTie<VUXIPrtGeneratorProperties, VUXPrintGenerator> {
public:
    using VUXTie::VUXTie;

    HRESULT RetrievePropertiesFromXMLElement(VUXIDOMElement_var& iElement) override {
        if (!iElement) return S_FALSE;
        // The level is passed on without a range check; the generator clamps it when a document
        // begins.
        if (const auto level = NumberAttribute(iElement, kLevelAttribute)) Properties().SetLevel(*level);
        if (const auto epsf = NumberAttribute(iElement, kEncapsulatedAttribute)) Properties().SetEPSF(*epsf);
        return S_OK;
    }

    HRESULT SavePropertiesWithXMLElement(VUXIDOMElement_var& ioElement) override {
        if (!ioElement) return E_POINTER;
        ioElement->SetAttribute(kLevelAttribute, std::to_string(Properties().GetLevel()));
        ioElement->SetAttribute(kEncapsulatedAttribute, std::to_string(Properties().GetEPSF()));
        return S_OK;
    }

private:
    // The cast is unchecked, so the tie may only be made for a generator whose GetProperties
    // returns a VUXPrintEPSProperties.
    VUXPrintEPSProperties& Properties() const { return static_cast<VUXPrintEPSProperties&>(*Target().GetProperties()); }
};

}  // namespace

VUXIPrtGeneratorProperties* CreatePropertiesTie(VUXPrintGenerator& ioGenerator) {
    return new PropertiesTie(&ioGenerator);
}

}  // namespace vuxsibling
