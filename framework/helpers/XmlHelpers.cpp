/*
 * Edits, parses and writes XML texts, handing most of the work to VUXPrintXMLParsingTools. The
 * stream overload of BuildParser drains its stream into one string and ends in the buffer
 * overload, so both kinds of input are parsed by the same call. Logic of its own lies in the
 * DOCTYPE insertion, the reading of streams and the creation of text nodes.
 */
#include "framework/helpers/XmlHelpers.h"

#include <string>
#include <utility>

#include "host/canvas/VUXPrintXMLParsingTools.h"
#include "host/canvas/streams/VUXPrintInputStream.h"

namespace {

// Appends blocks until Read gives 0, so a short block does not end the loop. The count is passed
// to append because a block has no terminator and may hold zero bytes.
std::string ReadToEnd(VUXPrintInputStream& ioStream) {
    std::string bytes;
    char block[4096];
    while (const std::size_t count = ioStream.Read(block, sizeof block)) bytes.append(block, count);
    return bytes;
}

}  // namespace

void AppendAttListToDocTypeNode(VUXUnicodeString& ioDocument, const VUXUnicodeString& iAttList) {
    const VUXUnicodeString keyword = "<!DOCTYPE";
    const VUXUnicodeString extension = ".dtd";
    const int declaration = ioDocument.Find(keyword);
    if (declaration < 0) return;
    // Searching from behind the keyword keeps a ".dtd" that stands earlier in the text from being
    // taken.
    const int found = ioDocument.Find(extension, declaration + keyword.Length());
    if (found < 0) return;

    // The extra 1 steps over the closing quote. In <!DOCTYPE a SYSTEM "a.dtd"> the extension is
    // found at 21, so the insertion goes to 21 + 4 + 1 = 26, just before the ">".
    const int afterQuote = found + extension.Length() + 1;
    // A text that breaks off right after ".dtd" has no quote to step over and stays as it is.
    if (afterQuote > ioDocument.Length()) return;
    ioDocument = ioDocument.Substring(0, afterQuote) + iAttList + ioDocument.Substring(afterQuote);
}

HRESULT BuildParser(VUXUnicodeString& iBuffer, const VUXUnicodeString& iName, VUXIDOMElement_var& oRoot) {
    return VUXPrintXMLParsingTools::BuildParser(iBuffer, iName, oRoot);
}

HRESULT BuildParser(VUXPrintInputStream* iStream, const VUXUnicodeString& iName, VUXIDOMElement_var& oRoot) {
    if (!iStream) return E_FAIL;
    // iName serves twice: it is passed to Open here and labels the document for the parser below.
    if (const HRESULT status = iStream->Open("rb", iName); FAILED(status)) return status;
    if (!iStream->IsOpen() || !iStream->HasMoreData()) {
        iStream->Close();
        return E_FAIL;
    }
    VUXUnicodeString text = ReadToEnd(*iStream);
    iStream->Rewind();
    iStream->Close();
    return BuildParser(text, iName, oRoot);
}

HRESULT GetNextNode(VUXIDOMNode_var iNode, VUXIDOMNode_var& oNext, VUXUnicodeString& oName) {
    return VUXPrintXMLParsingTools::GetNextNode(std::move(iNode), oNext, oName);
}

HRESULT GetValue(VUXIDOMNode_var& iNode, VUXUnicodeString& oValue) {
    return VUXPrintXMLParsingTools::GetValue(iNode, oValue);
}

void WriteXMLValue(VUXIDOMDocument_var& iDocument, VUXIDOMNode_var& iNode, VUXUnicodeString iValue) {
    if (!iDocument || !iNode) return;
    VUXIDOMText_var text;
    iDocument->CreateTextNode(iValue, text);
    if (text) iNode->AppendChild(text);
}

int GetStringWithLocalDecimalChar(VUXUnicodeString& ioText) {
    return VUXPrintXMLParsingTools::GetStringWithLocalDecimalChar(ioText);
}

HRESULT WriteXMLBufferToFile(const VUXUnicodeString& iBuffer, const VUXUnicodeString& iPath) {
    return VUXPrintXMLParsingTools::WriteXMLBufferToFile(iBuffer, iPath);
}
