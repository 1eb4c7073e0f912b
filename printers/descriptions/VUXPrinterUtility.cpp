// Chooses the store of a description, and reads and writes whole XML documents.

#include "printers/descriptions/VUXPrinterUtility.h"

#include <iostream>

#include "framework/devices/VUXPrintFileGenerator.h"
#include "host/xml/VUXDomBuilder.h"
#include "printers/common/PrinterSettings.h"
#include "printers/descriptions/DescriptionValues.h"
#include "printers/driver_table/VUXPrintDriverManager.h"
#include "printers/manager/VUXPrinterManager.h"
#include "printers/manager/VUXPrintersSettingsCtl.h"
#include "printers/scripts/PrinterScripts.h"

using namespace vuxprt;

namespace {

// Routes each request about a printer to an XML or a text handler chosen from the device name, and
// does the XML work on whole documents. OnStore takes the kind from StoreOf and calls one of its
// two function arguments; a printer with no store gets 0. For XML, LoadDocument fetches the
// document element from a setting or a file for the element readers, while SavePrinterOnXML builds
// a new document and stores it once it is complete. The description has to be read before the
// generator, since EnsureGenerator picks the driver by the printer's language.
enum class Store { None, Xml, Text };

bool IsDescribed(const VUXPrinter& iPrinter) { return !iPrinter.IsExternal() && iPrinter.IsDriverUnix(); }

// Just the two spellings are sought, so ".Xml" does not count. The match may lie inside the name:
// "plot.xml.bak" is taken for XML.
bool NamesXmlFile(const VUXUnicodeString& iDeviceName) {
    const int position = iDeviceName.Find(".xml");
    return (position < 0 ? iDeviceName.Find(".XML") : position) > 0;
}

// The order of the tests settles names that fit several stores: a setting prefix beats both
// extensions, and "a.plot_cfg.xml" is Text.
Store StoreOf(const VUXPrinter& iPrinter, const char* iSettingPrefix) {
    const VUXUnicodeString& name = iPrinter.GetDeviceName();
    if (!IsDescribed(iPrinter)) return Store::None;
    if (name.Contains(iSettingPrefix)) return Store::Xml;
    if (name.Find(".plot_cfg") > 0) return Store::Text;
    return NamesXmlFile(name) ? Store::Xml : Store::None;
}

// A template so that the same dispatch serves the retrievals, which change the printer, and
// SavePrinter, which has a constant one.
template <class Printer>
int OnStore(Printer& ioPrinter, const char* iSettingPrefix, int (*iOnXml)(Printer&), int (*iOnText)(Printer&)) {
    const Store store = StoreOf(ioPrinter, iSettingPrefix);
    if (store == Store::None) return 0;
    return store == Store::Xml ? iOnXml(ioPrinter) : iOnText(ioPrinter);
}

VUXIXMLDOMDocumentBuilder_var NewBuilder() {
    VUXIXMLDOMDocumentBuilder_var builder;
    CreateVUXIXMLDOMDocumentBuilder(builder, CLSID_XML4C_DOM);
    return builder;
}

// The whole device name, prefix included, is the key of the setting. The source is null when no
// factory could be created.
VUXISAXInputSource_var StoredText(const VUXUnicodeString& iSettingName) {
    VUXUnicodeString text;
    VUXPrinterManager::GetPrintersSettingsCtl()->GetPrinterSetting(iSettingName, text);
    VUXIXMLSAX2Factory_var factory;
    CreateVUXIXMLSAX2Factory(factory, CLSID_XML4C_SAX);
    VUXISAXInputSource_var source;
    if (factory) factory->CreateInputSourceFromString(text, "BUFFER", source);
    return source;
}

/// The document element of the description; null when it cannot be read.
VUXIDOMElement_var LoadDocument(const VUXUnicodeString& iDeviceName, const char* iSettingPrefix) {
    const VUXIXMLDOMDocumentBuilder_var builder = NewBuilder();
    if (!builder) return nullptr;
    const VUXXMLOptions options = {{"VUXDoValidation", "false"}};
    VUXIDOMDocument_var document;
    if (iDeviceName.Contains(iSettingPrefix)) {
        builder->Parse(StoredText(iDeviceName), document, options);
    } else {
        builder->ParseFile(iDeviceName, document, options);
    }
    // The result of parsing is judged by the pointer alone: without a document the element stays
    // null, which callers take as unreadable.
    VUXIDOMElement_var element;
    if (document) document->GetDocumentElement(element);
    return element;
}

// The document starts with an empty "root" element, which PrinterElement steps through when
// reading. Null if the builder or a later step fails.
VUXIDOMDocument_var NewDocument(const VUXIXMLDOMDocumentBuilder_var& iBuilder) {
    VUXIDOMImplementation_var implementation;
    VUXIDOMDocument_var document;
    if (iBuilder) iBuilder->GetDOMImplementation(implementation);
    if (implementation) implementation->CreateDocument("", "root", nullptr, document);
    return document;
}

bool AppendToRoot(const VUXIDOMDocument_var& ioDocument, const VUXIDOMElement_var& iElement) {
    VUXIDOMElement_var root;
    if (FAILED(ioDocument->GetDocumentElement(root))) {
        std::cout << "Error while retrieving document element" << std::endl;
        return false;
    }
    if (FAILED(root->AppendChild(iElement))) {
        std::cout << "Error while appending child element" << std::endl;
        return false;
    }
    return true;
}

bool StoreDocument(const VUXIXMLDOMDocumentBuilder_var& iBuilder, const VUXIDOMDocument_var& iDocument,
                   const VUXUnicodeString& iDeviceName) {
    const VUXXMLOptions options = {{"VUXEncoding", "UTF-8"}};
    const bool isSetting = iDeviceName.Contains(kSettingPrefix);
    // The limit counts bytes, not characters, and binds settings alone. It is tested before
    // anything is written.
    if (isSetting && std::ssize(iDeviceName.Bytes()) > kMaxSettingName) return false;
    VUXUnicodeString text;
    if (FAILED(iBuilder->Write(iDocument, text, options))) return false;
    if (!isSetting) return StoreDescriptionFile(iDeviceName, text.Bytes());
    VUXPrintersSettingsCtl* settings = VUXPrinterManager::GetPrintersSettingsCtl();
    // A failed save to disk gives false although the setting has already been accepted by then.
    return SUCCEEDED(settings->SetPrinterSetting(iDeviceName, text)) && SUCCEEDED(settings->SaveOnDisk());
}

}  // namespace

int VUXPrinterUtility::RetrievePrinterDescription(VUXPrinter& ioPrinter) {
    return OnStore(ioPrinter, kSettingPrefix, RetrievePrinterDescriptionOnXML, RetrievePrinterDescriptionOnTXT);
}

int VUXPrinterUtility::RetrievePrinterGenerator(VUXPrinter& ioPrinter) {
    return OnStore(ioPrinter, kShortSettingPrefix, RetrievePrinterGeneratorOnXML, RetrievePrinterGeneratorOnTXT);
}

int VUXPrinterUtility::SavePrinter(const VUXPrinter& iPrinter) {
    return OnStore(iPrinter, kSettingPrefix, SavePrinterOnXML, SavePrinterOnTXT);
}

int VUXPrinterUtility::RetrievePrinterScripts(VUXPrinter& ioPrinter) {
    if (!IsDescribed(ioPrinter)) return 0;
    // A printer whose name fits no store also gets 0 here, and goes on to the default scripts.
    int read = OnStore(ioPrinter, kSettingPrefix, RetrievePrinterScriptsOnXML, RetrievePrinterScriptsOnTXT);
    // A name that holds both extensions is read both ways, and the XML reader has the last word.
    if (StoreOf(ioPrinter, kSettingPrefix) == Store::Text && NamesXmlFile(ioPrinter.GetDeviceName())) {
        // This result replaces that of the text reader. If "a.plot_cfg.xml" reads as text but not
        // as XML, the defaults below still apply, though just to scripts left empty.
        read = RetrievePrinterScriptsOnXML(ioPrinter);
    }
    // After a successful reading an empty script is left empty, as the description's own choice.
    if (read == 1) return 1;

    if (ioPrinter.GetWindowsRuntimeScript().IsEmpty()) UseDefaultRunTimeScript(ioPrinter);
    if (ioPrinter.GetWindowsExecutionScript().IsEmpty()) {
        const VUXListValVUXUnicodeString& queues = VUXPrinterManager::GetQueueList();
        // The list counts from 1, so this is the first queue; without queues the script is made
        // for an empty name.
        UseDefaultExecutionScript(ioPrinter, queues.IsEmpty() ? VUXUnicodeString() : queues[1]);
    }
    return 1;
}

VUXPrintFileGenerator* VUXPrinterUtility::EnsureGenerator(VUXPrinter& ioPrinter) {
    // Through the constant form: the other one would come back here.
    const VUXPrinter& printer = ioPrinter;
    // An existing generator is kept without comparing its language with the printer's.
    if (!printer.GetGenerator()) {
        ioPrinter.SetGenerator(VUXAdopt(VUXPrintDriverManager::GetGenerator(printer.GetLanguage().Bytes())).Get());
    }
    // Read back from the printer, so an unknown language comes out as null.
    return printer.GetGenerator();
}

int VUXPrinterUtility::RetrievePrinterDescriptionOnXML(VUXPrinter& ioPrinter) {
    const VUXIDOMElement_var element = LoadDocument(ioPrinter.GetDeviceName(), kShortSettingPrefix);
    // Null is tested here because the element reader would answer E_FAIL for it instead of 0.
    return element ? RetrievePrinterDescriptionFromXMLElement(ioPrinter, element) : 0;
}

int VUXPrinterUtility::RetrievePrinterGeneratorOnXML(VUXPrinter& ioPrinter) {
    VUXPrintFileGenerator* generator = EnsureGenerator(ioPrinter);
    if (!generator) return 0;
    // A generator without properties has nothing to load, so the description is not even opened.
    if (!generator->GetProperties()) return 1;
    const VUXIDOMElement_var element = LoadDocument(ioPrinter.GetDeviceName(), kSettingPrefix);
    return element ? RetrievePrinterGeneratorFromXMLElement(ioPrinter, element) : 0;
}

int VUXPrinterUtility::RetrievePrinterScriptsOnXML(VUXPrinter& ioPrinter) {
    return RetrievePrinterScriptsFromXMLElement(ioPrinter, LoadDocument(ioPrinter.GetDeviceName(), kSettingPrefix));
}

int VUXPrinterUtility::SavePrinterOnXML(const VUXPrinter& iPrinter) {
    const VUXIXMLDOMDocumentBuilder_var builder = NewBuilder();
    const VUXIDOMDocument_var document = NewDocument(builder);
    VUXIDOMElement_var element;
    if (document) document->CreateElement("printer", element);
    // The order guards against null: a missing builder gives no document, hence no element, and
    // the first call then answers 0 before the others use either. Nothing is stored unless the
    // whole tree was built.
    return SavePrinterWithXMLElement(iPrinter, element) && AppendToRoot(document, element) &&
           StoreDocument(builder, document, iPrinter.GetDeviceName());
}
