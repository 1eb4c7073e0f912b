/*
 * Turns XML text or files into DOM trees and back. Parse and ParseFile differ in where the bytes
 * come from and how their encoding is chosen; both end in ParseBytes, which fills a fresh tree and
 * hands out its document only once the content is accepted. Write and WriteToFile share
 * CheckWriting and Print and gather the whole text in memory first. CreateDocument builds its tree
 * through the DOM's own CreateElement, so the same name rules apply.
 */
#include "host/xml/VUXDomBuilder.h"

#include <algorithm>

#include "host/kernel/VUXFiles.h"
#include "host/xml/DomTree.h"

VUXImplementClass(VUXISAXInputSource, VUXBaseUnknown);
VUXImplementClass(VUXIXMLSAX2Factory, VUXBaseUnknown);
VUXImplementClass(VUXIDOMImplementation, VUXBaseUnknown);
VUXImplementClass(VUXIXMLDOMDocumentBuilder, VUXBaseUnknown);

namespace {

using vuxhost::DomTree;

// As a fragment, so that stray text beside the document element is kept and can be refused.
constexpr unsigned kParseOptions =
    pugi::parse_default | pugi::parse_ws_pcdata_single | pugi::parse_comments | pugi::parse_pi | pugi::parse_fragment;

// An absent option counts as the one supported value, so the default empty map passes.
bool IsAbsentOr(const VUXXMLOptions& iOptions, const char* iName, const char* iOnlyValue) {
    const auto option = iOptions.find(iName);
    return option == iOptions.end() || option->second == iOnlyValue;
}

// Looks at top-level nodes only; comments and instructions there are allowed. "<a/><b/>" fails
// with two elements and "<a/>x" with one text node, while white space after the element is dropped
// by the parser and does no harm.
bool HasOneElementAndNoText(const pugi::xml_document& iDocument) {
    const auto count = [&](pugi::xml_node_type iType) {
        return std::ranges::count(iDocument.children(), iType, &pugi::xml_node::type);
    };
    return count(pugi::node_element) == 1 && count(pugi::node_pcdata) + count(pugi::node_cdata) == 0;
}

// Leaves oDocument alone on failure and relies on both callers having set it to null.
HRESULT ParseBytes(const std::string& iBytes, pugi::xml_encoding iEncoding, const VUXXMLOptions& iOptions,
                   VUXIDOMDocument_var& oDocument) {
    if (!IsAbsentOr(iOptions, "VUXDoValidation", "false")) return E_NOTIMPL;
    const auto tree = std::make_shared<DomTree>();
    pugi::xml_document& document = tree->Document();
    // pugixml works on its own copy of the bytes, so the tree does not depend on the caller's
    // string after this call.
    if (!document.load_buffer(iBytes.data(), iBytes.size(), kParseOptions, iEncoding)) return E_FAIL;
    // Fragment parsing succeeds even on input without any element, so it is this check that
    // refuses an empty text.
    if (!HasOneElementAndNoText(document)) return E_FAIL;
    oDocument = vuxhost::HandleOf<VUXIDOMDocument_var>(tree, document);
    return S_OK;
}

// pugixml may deliver its output in several pieces, so each call appends to the text.
struct TextWriter final : pugi::xml_writer {
    void write(const void* iBytes, std::size_t iSize) override { text.append(static_cast<const char*>(iBytes), iSize); }

    std::string text;
};

// Both writers call this before anything else, so a null node or an unsupported encoding leaves
// the output text and the file untouched.
HRESULT CheckWriting(const VUXIDOMNode_var& iNode, const VUXXMLOptions& iOptions) {
    if (!iNode) return E_POINTER;
    return IsAbsentOr(iOptions, "VUXEncoding", "UTF-8") ? S_OK : E_NOTIMPL;
}

// Writes a document by walking its children with the DOM calls, so the output holds just what a
// DOM caller would see. The recursion through documents is one level deep, because a document's
// children are never documents.
void Print(const VUXIDOMNode_var& iNode, pugi::xml_writer& ioWriter) {
    if (iNode->GetNodeType() != VUXIDOMNode::DOCUMENT_NODE) {
        return vuxhost::NodeAt(iNode.Place()).print(ioWriter, "", pugi::format_raw, pugi::encoding_utf8);
    }
    // Printing single nodes adds no declaration, so it is written by hand. The parse options leave
    // out the declaration of a source text, so a document that was read and written again does not
    // get two.
    constexpr std::string_view kDeclaration = R"(<?xml version="1.0" encoding="UTF-8"?>)";
    ioWriter.write(kDeclaration.data(), kDeclaration.size());
    for (VUXIDOMNode_var child = iNode->GetFirstChild(); child; child = child->GetNextSibling()) Print(child, ioWriter);
}

}  // namespace

HRESULT VUXIXMLSAX2Factory::CreateInputSourceFromString(const VUXUnicodeString& iText, const VUXUnicodeString& iName,
                                                        VUXISAXInputSource_var& oSource) const {
    oSource = VUXMakeRef<VUXISAXInputSource>(iText, iName);
    return S_OK;
}

HRESULT VUXIDOMImplementation::CreateDocument(const VUXUnicodeString& iNamespaceUri,
                                              const VUXUnicodeString& iQualifiedName, std::nullptr_t,
                                              VUXIDOMDocument_var& oDocument) const {
    oDocument = nullptr;
    const auto tree = std::make_shared<DomTree>();
    const auto document = vuxhost::HandleOf<VUXIDOMDocument_var>(tree, tree->Document());
    VUXIDOMElement_var element;
    if (const HRESULT status = document->CreateElement(iQualifiedName, element); FAILED(status)) return status;
    // The namespace "urn:a" with the name "r" gives <r xmlns="urn:a"/>. A prefix in the name
    // changes nothing: "p:r" also gets a plain "xmlns".
    if (!iNamespaceUri.IsEmpty()) element->SetAttribute("xmlns", iNamespaceUri);
    // Moves the node with pugixml directly, because AppendChild accepts only an element as parent.
    tree->Document().append_move(vuxhost::NodeAt(element.Place()));
    oDocument = document;
    return S_OK;
}

HRESULT VUXIXMLDOMDocumentBuilder::GetDOMImplementation(VUXIDOMImplementation_var& oImplementation) const {
    oImplementation = VUXMakeRef<VUXIDOMImplementation>();
    return S_OK;
}

HRESULT VUXIXMLDOMDocumentBuilder::Parse(const VUXISAXInputSource_var& iSource, VUXIDOMDocument_var& oDocument,
                                         const VUXXMLOptions& iOptions) const {
    oDocument = nullptr;
    // The text is already UTF-8 in memory, so the encoding is fixed and one named in the text's
    // own declaration has no effect.
    return iSource ? ParseBytes(iSource->GetText().Bytes(), pugi::encoding_utf8, iOptions, oDocument) : E_POINTER;
}

HRESULT VUXIXMLDOMDocumentBuilder::ParseFile(const VUXUnicodeString& iPath, VUXIDOMDocument_var& oDocument,
                                             const VUXXMLOptions& iOptions) const {
    oDocument = nullptr;
    const std::optional<std::string> bytes = VUXReadFile(iPath);
    // The encoding is detected from the bytes, by a byte order mark or the declaration. A file
    // that can't be read and one that is malformed both answer E_FAIL.
    return bytes ? ParseBytes(*bytes, pugi::encoding_auto, iOptions, oDocument) : E_FAIL;
}

HRESULT VUXIXMLDOMDocumentBuilder::Write(const VUXIDOMNode_var& iNode, VUXUnicodeString& oText,
                                         const VUXXMLOptions& iOptions) const {
    if (const HRESULT status = CheckWriting(iNode, iOptions); FAILED(status)) return status;
    TextWriter writer;
    Print(iNode, writer);
    oText = std::move(writer.text);
    return S_OK;
}

HRESULT VUXIXMLDOMDocumentBuilder::WriteToFile(const VUXIDOMNode_var& iNode, const VUXUnicodeString& iPath,
                                               const VUXXMLOptions& iOptions) const {
    if (const HRESULT status = CheckWriting(iNode, iOptions); FAILED(status)) return status;
    // The whole text first: the file may be one that its user keeps, which a write that fails half way must leave as
    // it was, and which is written where it stands only once the room for the new text is made.
    TextWriter writer;
    Print(iNode, writer);
    return VUXStoreFile(iPath, writer.text);
}

// Any other class id clears oBuilder, even if it held a builder before, and answers E_NOINTERFACE.
HRESULT CreateVUXIXMLDOMDocumentBuilder(VUXIXMLDOMDocumentBuilder_var& oBuilder, const CLSID& iImplementation) {
    oBuilder = iImplementation == CLSID_XML4C_DOM ? VUXMakeRef<VUXIXMLDOMDocumentBuilder>() : nullptr;
    return oBuilder ? S_OK : E_NOINTERFACE;
}

// Follows the same rule as the builder's function, with the class id for SAX.
HRESULT CreateVUXIXMLSAX2Factory(VUXIXMLSAX2Factory_var& oFactory, const CLSID& iImplementation) {
    oFactory = iImplementation == CLSID_XML4C_SAX ? VUXMakeRef<VUXIXMLSAX2Factory>() : nullptr;
    return oFactory ? S_OK : E_NOINTERFACE;
}
