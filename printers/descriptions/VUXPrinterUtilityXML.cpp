// The `printer` element of an XML description.

#include <iterator>

#include "framework/devices/VUXPrintFileGenerator.h"
#include "framework/interfaces/VUXIPrtGeneratorProperties.h"
#include "host/kernel/VUXNumbers.h"
#include "printers/common/TextPieces.h"
#include "printers/descriptions/DescriptionValues.h"
#include "printers/descriptions/VUXPrinterUtility.h"

using namespace vuxprt;

namespace {

using Attributes = std::vector<std::pair<const char*, VUXUnicodeString>>;

// Converts a printer to and from a tree of XML elements, whatever place the document is kept in. A
// full reading goes from description to generator to scripts, because the generator is created
// from the language that the description sets. Reading and saving share the tables of tags and
// attributes, so an entry changed there also changes what is found in stored descriptions. Reading
// passes over unknown elements. Saving stops at the first child it cannot append and answers 0,
// with the caller's element partly filled.
constexpr const char* kDefaultFormTag = "defaultFormat";
constexpr const char* kMaxFormTag = "maxFormat";
constexpr const char* kMarginsTag = "defaultMargins";

// Saving writes the scripts in this order; reading accepts them in any.
constexpr std::pair<const char*, ScriptAccess> kScriptTags[] = {
    {"execUnix", kUnixExecution},
    {"execWindows", kWindowsExecution},
    {"rtimeUnix", kUnixRuntime},
    {"rtimeWindows", kWindowsRuntime},
};

constexpr std::pair<const char*, float PrinterMargins::*> kMarginAttributes[] = {
    {"left", &PrinterMargins::left},
    {"right", &PrinterMargins::right},
    {"top", &PrinterMargins::top},
    {"bottom", &PrinterMargins::bottom},
};

// Compared exactly, in lower case, unlike the upper-case words of the text format.
constexpr std::pair<const char*, VUXPrintOrientation> kOrientations[] = {
    {"portrait", kOrientationPortrait},
    {"landscape", kOrientationLandscape},
};

/// Script text is escaped here and again by the writer; stored descriptions rely on that. The ampersand goes first
/// and comes back last.
constexpr std::pair<const char*, const char*> kEscapes[] = {
    {"&", "&amp;"}, {"<", "&lt;"}, {">", "&gt;"}, {"\"", "&quot;"}, {"'", "&apos;"},
};

// Built from the generator's own language, not the printer's: "HPGL2" gives "HPGL2Properties".
VUXUnicodeString PropertiesTag(const VUXPrintFileGenerator& iGenerator) {
    return iGenerator.GetLanguage().Bytes() + "Properties";
}

// Reading

VUXIDOMElement_var PrinterElement(VUXIDOMElement_var iElement) {
    // Looks at the first child of the root alone. A node that is not an element converts to null,
    // which the next line also covers.
    if (iElement && iElement->GetTagName() == "root") iElement = iElement->GetFirstChild();
    return iElement && iElement->GetTagName() == "printer" ? iElement : nullptr;
}

std::vector<VUXIDOMElement_var> ChildElements(const VUXIDOMElement_var& iParent) {
    std::vector<VUXIDOMElement_var> elements;
    for (VUXIDOMNode_var node = iParent->GetFirstChild(); node; node = node->GetNextSibling()) {
        // Text and comments convert to a null element and are left out, so callers see just the
        // direct child elements, in document order.
        if (const VUXIDOMElement_var element = node) elements.push_back(element);
    }
    return elements;
}

std::optional<VUXUnicodeString> Attribute(const VUXIDOMElement_var& iElement, const char* iName) {
    VUXUnicodeString value;
    // An empty value is kept apart from a failed read, since callers treat them differently: an
    // empty printer name rejects the description, an absent one does not.
    if (FAILED(iElement->GetAttribute(iName, value))) return std::nullopt;
    return value;
}

/// Nothing when the attribute is absent; iPreset when it holds no number.
std::optional<float> LengthAttribute(const VUXIDOMElement_var& iElement, const char* iName, float iPreset) {
    const std::optional<VUXUnicodeString> value = Attribute(iElement, iName);
    if (!value) return std::nullopt;
    std::string_view text = value->Bytes();
    return ReadLength(text).value_or(iPreset);
}

void ReadForm(const VUXIDOMElement_var& iElement, VUXPrintForm& ioForm) {
    const std::optional<VUXUnicodeString> name = Attribute(iElement, "name");
    // Without a name the form is left as it was, even if a size is given.
    if (!name) return;
    // A named form takes its name alone; any width and height beside it are ignored.
    if (!name->IsEmpty() && *name != VUXPrintForm::kUserName) return ioForm.SetName(name->Bytes());
    const std::optional<float> width = LengthAttribute(iElement, "width", 0);
    const std::optional<float> height = LengthAttribute(iElement, "height", 0);
    // Both attributes have to be present, but one that holds no number counts as 0: width "abc"
    // and height "841" make a form of 0 by 841.
    if (width && height) MakeUserForm(ioForm, *width, *height);
}

void ReadOrientation(const VUXIDOMElement_var& iElement, VUXPrintForm& ioForm) {
    // An absent attribute becomes an empty text, which matches no name, so the orientation stays
    // unchanged.
    const VUXUnicodeString given = Attribute(iElement, "orientation").value_or("");
    for (const auto& [name, orientation] : kOrientations) {
        if (given == name) ioForm.SetOrientation(orientation);
    }
}

void ReadMargins(const VUXIDOMElement_var& iElement, VUXPrinter& ioPrinter) {
    PrinterMargins margins;
    for (const auto& [name, margin] : kMarginAttributes) {
        const std::optional<float> length = LengthAttribute(iElement, name, PrinterMargins::kDefault);
        // One absent margin drops all four, and the printer keeps those it has. A margin that is
        // present but no number becomes kDefault, and the others still count.
        if (!length) return;
        margins.*margin = *length;
    }
    ioPrinter.SetDefaultMargins(margins.left, margins.right, margins.top, margins.bottom);
}

VUXPrinter::Script ScriptOf(VUXUnicodeString iText) {
    // Backwards through the table, so that the ampersand is restored last. A script that holds
    // "&lt;" literally is stored as "&amp;lt;"; restoring the ampersand first would go on to turn
    // it into "<".
    for (auto escape = std::rbegin(kEscapes); escape != std::rend(kEscapes); ++escape) {
        iText.ReplaceAll(escape->second, escape->first);
    }
    // Carriage returns are dropped so that both kinds of line ending give the same lines.
    iText.ReplaceAll("\r", "");
    VUXPrinter::Script script;
    for (const std::string_view line : Split(iText.Bytes(), '\n')) script.Append(VUXUnicodeString(line));
    return script;
}

// Writing

Attributes FormAttributes(const VUXPrintForm& iForm) {
    Attributes attributes = {{"name", iForm.GetName().Bytes()}};
    // The size goes with user forms alone, since ReadForm ignores it for named ones.
    if (IsUserForm(iForm)) {
        attributes.emplace_back("width", VUXFormatGeneral(iForm.GetWidth()));
        attributes.emplace_back("height", VUXFormatGeneral(iForm.GetHeight()));
    }
    return attributes;
}

// For the default form; the maximum form is saved without an orientation.
Attributes OrientedFormAttributes(const VUXPrintForm& iForm) {
    Attributes attributes = FormAttributes(iForm);
    for (const auto& [name, orientation] : kOrientations) {
        if (iForm.GetOrientation() == orientation) attributes.emplace_back("orientation", name);
    }
    return attributes;
}

Attributes MarginAttributes(const PrinterMargins& iMargins) {
    Attributes attributes;
    // Every margin in the table is written, as ReadMargins refuses a set with one absent.
    for (const auto& [name, margin] : kMarginAttributes) {
        attributes.emplace_back(name, VUXFormatGeneral(iMargins.*margin));
    }
    return attributes;
}

/// The new child; null on failure.
VUXIDOMElement_var AppendElement(const VUXIDOMElement_var& ioParent, const char* iTag, const Attributes& iAttributes) {
    VUXIDOMElement_var element;
    // Created by the parent's own document, because a DOM node cannot be appended in a document
    // other than its own.
    if (FAILED(ioParent->GetOwnerDocument()->CreateElement(iTag, element))) return nullptr;
    for (const auto& [name, value] : iAttributes) element->SetAttribute(name, value);
    return SUCCEEDED(ioParent->AppendChild(element)) ? element : nullptr;
}

bool AppendScript(const VUXIDOMElement_var& ioParent, const char* iTag, const VUXPrinter::Script& iScript) {
    VUXUnicodeString text;
    for (const VUXUnicodeString& line : iScript) text += line + "\n";
    // The line "a < b" becomes "a &lt; b" here, and "a &amp;lt; b" once the writer has escaped it
    // again.
    for (const auto& [plain, escaped] : kEscapes) text.ReplaceAll(plain, escaped);

    const VUXIDOMElement_var element = AppendElement(ioParent, iTag, {});
    VUXIDOMText_var node;
    // The element is already in the parent at this point, so a failure with the text leaves it
    // there empty.
    return element && SUCCEEDED(ioParent->GetOwnerDocument()->CreateTextNode(text, node)) &&
           SUCCEEDED(element->AppendChild(node));
}

bool AppendProperties(const VUXIDOMElement_var& ioParent, const VUXPrintFileGenerator& iGenerator) {
    VUXIDOMElement_var element;
    if (FAILED(ioParent->GetOwnerDocument()->CreateElement(PropertiesTag(iGenerator), element))) return false;
    const auto properties = VUXQuery<VUXIPrtGeneratorProperties>(&iGenerator);
    // A generator without this interface is no failure: the new element is dropped and the printer
    // is saved without properties.
    if (!properties) return true;
    properties->SavePropertiesWithXMLElement(element);
    return SUCCEEDED(ioParent->AppendChild(element));
}

}  // namespace

// Each step runs only if the one before answered 1, and a failure code is passed on as it is. What
// earlier steps changed in the printer stays changed.
int VUXPrinterUtility::RetrievePrinterFromXMLElement(VUXPrinter& ioPrinter, const VUXIDOMElement_var& iElement) {
    int result = RetrievePrinterDescriptionFromXMLElement(ioPrinter, iElement);
    if (result == 1) result = RetrievePrinterGeneratorFromXMLElement(ioPrinter, iElement);
    if (result == 1) result = RetrievePrinterScriptsFromXMLElement(ioPrinter, iElement);
    return result;
}

int VUXPrinterUtility::RetrievePrinterDescriptionFromXMLElement(VUXPrinter& ioPrinter,
                                                                const VUXIDOMElement_var& iElement) {
    if (!iElement) return E_FAIL;
    const VUXIDOMElement_var printer = PrinterElement(iElement);
    if (!printer) return 0;
    if (const std::optional<VUXUnicodeString> name = Attribute(printer, "name")) {
        // Rejected before anything in the printer is changed.
        if (name->IsEmpty()) return 0;
        ioPrinter.SetDescription(*name);
    }
    // An absent attribute keeps the printer's present language.
    if (const std::optional<VUXUnicodeString> language = Attribute(printer, "export")) ioPrinter.SetLanguage(*language);

    // New forms, set at the end in any case: a description without form elements replaces the
    // printer's forms with default ones. Margins differ, being set only by a complete element.
    VUXPrintForm defaultForm;
    VUXPrintForm maxForm;
    for (const VUXIDOMElement_var& child : ChildElements(printer)) {
        const VUXUnicodeString tag = child->GetTagName();
        if (tag == kDefaultFormTag) {
            ReadForm(child, defaultForm);
            ReadOrientation(child, defaultForm);
        } else if (tag == kMaxFormTag) {
            ReadForm(child, maxForm);
        } else if (tag == kMarginsTag) {
            ReadMargins(child, ioPrinter);
        }
    }
    ioPrinter.SetDefaultForm(defaultForm);
    ioPrinter.SetMaxForm(maxForm);
    return 1;
}

int VUXPrinterUtility::RetrievePrinterGeneratorFromXMLElement(VUXPrinter& ioPrinter,
                                                              const VUXIDOMElement_var& iElement) {
    if (!iElement) return E_FAIL;
    VUXPrintFileGenerator* generator = EnsureGenerator(ioPrinter);
    if (!generator) return 0;
    // Success without looking for a `printer` element, as there is nothing to load.
    if (!generator->GetProperties()) return 1;
    const VUXIDOMElement_var printer = PrinterElement(iElement);
    const auto properties = VUXQuery<VUXIPrtGeneratorProperties>(generator);
    if (!printer || !properties) return 0;

    const VUXUnicodeString expected = PropertiesTag(*generator);
    // The last fitting child wins: for HP-GL/2 with both tags present, the later one in the
    // document is used. Without a fitting child, null is passed on.
    VUXIDOMElement_var found;
    for (const VUXIDOMElement_var& child : ChildElements(printer)) {
        const VUXUnicodeString tag = child->GetTagName();
        // The properties of HP-GL/2 include those of HP-GL.
        if (tag == expected || (expected == "HPGL2Properties" && tag == "HPGLProperties")) found = child;
    }
    properties->RetrievePropertiesFromXMLElement(found);
    return 1;
}

int VUXPrinterUtility::RetrievePrinterScriptsFromXMLElement(VUXPrinter& ioPrinter, const VUXIDOMElement_var& iElement) {
    const VUXIDOMElement_var printer = PrinterElement(iElement);
    if (!printer) return 0;
    // A script whose tag is missing keeps its earlier content, whereas the text reader clears all
    // scripts first.
    for (const VUXIDOMElement_var& child : ChildElements(printer)) {
        for (const auto& [tag, access] : kScriptTags) {
            if (child->GetTagName() != tag) continue;
            VUXUnicodeString text;
            GetValue(child, text);
            const VUXPrinter::Script script = ScriptOf(text);
            (ioPrinter.*access.set)(script);
            // The list counts from 1, so this is the first line, the only one examined for a
            // default here; the text reader examines every line. The test for emptiness protects
            // the access.
            if (!script.IsEmpty()) access.NoteDefault(ioPrinter, script[1]);
        }
    }
    return 1;
}

HRESULT VUXPrinterUtility::GetValue(const VUXIDOMNode_var& iNode, VUXUnicodeString& oText) {
    oText = {};
    const VUXIDOMElement_var element = iNode;
    // Neither an element nor a text node, which includes null: the text has already been emptied.
    if (!element && !VUXIDOMText_var(iNode)) return E_FAIL;
    for (VUXIDOMNode_var node = element ? element->GetFirstChild() : iNode; node; node = node->GetNextSibling()) {
        // A DOM may split one text over several nodes, so the pieces are joined; child elements
        // among them are skipped.
        if (const VUXIDOMText_var text = node) oText += text->GetData();
    }
    return S_OK;
}

int VUXPrinterUtility::SavePrinterWithXMLElement(const VUXPrinter& iPrinter, const VUXIDOMElement_var& ioElement) {
    // SavePrinterOnXML relies on this test when no document could be created.
    if (!ioElement) return 0;
    ioElement->SetAttribute("name", iPrinter.GetDescription());
    ioElement->SetAttribute("export", iPrinter.GetLanguage());
    if (!AppendElement(ioElement, kDefaultFormTag, OrientedFormAttributes(iPrinter.GetDefaultForm())) ||
        !AppendElement(ioElement, kMaxFormTag, FormAttributes(iPrinter.GetMaxForm())) ||
        !AppendElement(ioElement, kMarginsTag, MarginAttributes(DefaultMarginsOf(iPrinter)))) {
        return 0;
    }
    for (const auto& [tag, access] : kScriptTags) {
        if (!AppendScript(ioElement, tag, (iPrinter.*access.get)())) return 0;
    }
    // A printer without a generator counts as saved in full, with no properties element.
    return !iPrinter.GetGenerator() || AppendProperties(ioElement, *iPrinter.GetGenerator());
}
