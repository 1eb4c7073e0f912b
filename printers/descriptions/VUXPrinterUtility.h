#pragma once

#include "framework/common/VUXPrtExport.h"
#include "host/xml/VUXDom.h"
#include "printers/manager/VUXPrinter.h"

/// Reads and writes the descriptions of described printers (docs/printer-descriptions.md). The device name says where
/// one is kept: in the settings when it holds "Setting : ", else in a ".plot_cfg" text file, else in an ".xml" file.
///
/// Everything answers 1 for success and 0 for failure. The first four fail for any other kind of printer.
class VUXPRT_API VUXPrinterUtility {
public:
    VUXPrinterUtility() = delete;

    /// Reads name, language, forms and margins. A text file that is rejected changes the device name to "empty".
    static int RetrievePrinterDescription(VUXPrinter& ioPrinter);
    /// Gives the printer a generator of its language, unless it has one, and loads the generator's properties.
    static int RetrievePrinterGenerator(VUXPrinter& ioPrinter);
    /// Reads the four scripts. When the description cannot be read, empty Windows scripts get default ones.
    static int RetrievePrinterScripts(VUXPrinter& ioPrinter);
    static int SavePrinter(const VUXPrinter& iPrinter);

    /// Reads everything from a `printer` element, or a `root` element around one. A null element gives E_FAIL.
    static int RetrievePrinterFromXMLElement(VUXPrinter& ioPrinter, const VUXIDOMElement_var& iElement);
    /// Fills an element that the caller has created, normally named `printer`.
    static int SavePrinterWithXMLElement(const VUXPrinter& iPrinter, const VUXIDOMElement_var& ioElement);

private:
    static int RetrievePrinterDescriptionOnXML(VUXPrinter& ioPrinter);
    static int RetrievePrinterGeneratorOnXML(VUXPrinter& ioPrinter);
    static int RetrievePrinterScriptsOnXML(VUXPrinter& ioPrinter);
    static int SavePrinterOnXML(const VUXPrinter& iPrinter);

    static int RetrievePrinterDescriptionFromXMLElement(VUXPrinter& ioPrinter, const VUXIDOMElement_var& iElement);
    static int RetrievePrinterGeneratorFromXMLElement(VUXPrinter& ioPrinter, const VUXIDOMElement_var& iElement);
    static int RetrievePrinterScriptsFromXMLElement(VUXPrinter& ioPrinter, const VUXIDOMElement_var& iElement);
    /// The text among an element's children, or that of a text node and the siblings after it.
    static HRESULT GetValue(const VUXIDOMNode_var& iNode, VUXUnicodeString& oText);

    static int RetrievePrinterDescriptionOnTXT(VUXPrinter& ioPrinter);
    static int RetrievePrinterGeneratorOnTXT(VUXPrinter& ioPrinter);
    static int RetrievePrinterScriptsOnTXT(VUXPrinter& ioPrinter);
    static int SavePrinterOnTXT(const VUXPrinter& iPrinter);

    /// The printer's generator, created from the driver table when it has none; null when there is no such driver.
    static VUXPrintFileGenerator* EnsureGenerator(VUXPrinter& ioPrinter);
};
