/*
 * Checks the XML document classes by building or parsing small trees and comparing the text they
 * are written as. Nodes belong to the document that made them and show up in the output once they
 * are appended. Refusals come back as failed results or null handles, and the tests then confirm
 * that the tree is as it was before.
 */
#include <gtest/gtest.h>

#include "tests/support/KeptFile.h"
#include "tests/support/Sandbox.h"
#include "tests/support/XmlText.h"

namespace vuxtest {
namespace {

// The result of CreateElement is not looked at: a refused tag shows as a null handle, which a
// later test relies on.
VUXIDOMElement_var NewElement(const VUXIDOMDocument_var& iDocument, const char* iTag) {
    VUXIDOMElement_var element;
    iDocument->CreateElement(iTag, element);
    return element;
}

TEST(Dom, WritesOnlyWhatWasAttachedWithAttributesInOrderAndEscaped) {
    VUXIDOMDocument_var document;
    VUXIDOMElement_var root;
    ASSERT_EQ(VUXIDOMImplementation().CreateDocument("", "root", nullptr, document), S_OK);
    document->GetDocumentElement(root);
    const VUXIDOMElement_var loose = NewElement(document, "loose");
    const VUXIDOMElement_var child = NewElement(document, "a");
    EXPECT_FALSE(loose->GetNextSibling() || loose->GetParentNode());

    VUXIDOMText_var text;
    // Taken as plain characters, not as markup, so its ampersand is escaped once more on writing.
    document->CreateTextNode("1 < 2 &amp;", text);
    child->SetAttribute("z", "old");
    child->SetAttribute("xlink:href", "");
    // Replaces the value but keeps the place, so z is still written before xlink:href.
    child->SetAttribute("z", "\"&\n");
    child->AppendChild(text);
    root->AppendChild(child);

    EXPECT_EQ(XmlText(document), R"(<?xml version="1.0" encoding="UTF-8"?>)"
                                 R"(<root><a z="&quot;&amp;&#10;" xlink:href="">1 &lt; 2 &amp;amp;</a></root>)");
    // Preset to tell two cases apart: an absent attribute fails and leaves the argument alone, a
    // present but empty one succeeds and clears it.
    VUXUnicodeString value = "preset";
    EXPECT_EQ(child->GetAttribute("absent", value), E_FAIL);
    EXPECT_EQ(value, "preset");
    EXPECT_EQ(child->GetAttribute("xlink:href", value), S_OK);
    EXPECT_EQ(value, "");
}

TEST(Dom, ASaveThatTheDiskCutsLeavesTheEarlierFile) {
    VUXIDOMDocument_var document;
    ASSERT_EQ(VUXIDOMImplementation().CreateDocument("", "root", nullptr, document), S_OK);
    VUXIDOMElement_var root;
    document->GetDocumentElement(root);
    VUXIDOMText_var text;
    document->CreateTextNode(std::string(8000, 'x'), text);
    root->AppendChild(text);
    const std::string path = SandboxPath("doc.xml");
    EXPECT_TRUE(
        KeepsTheEarlierFileWhenCut(path, [&] { return VUXIXMLDOMDocumentBuilder().WriteToFile(document, path); }));

    // The same document can still be saved after the attempt that was cut short.
    ASSERT_EQ(VUXIXMLDOMDocumentBuilder().WriteToFile(document, path), S_OK);
    EXPECT_EQ(ReadFile(path), XmlText(document));
}

TEST(Dom, RefusesWhatWouldBreakTheTree) {
    const VUXIDOMElement_var root = ParseXml("<a><b/></a>");
    // Appending a node below its own descendant would close a cycle.
    EXPECT_TRUE(FAILED(root->GetFirstChild()->AppendChild(root)));
    // A node of another document has to be imported before it can be appended.
    EXPECT_TRUE(FAILED(root->AppendChild(ParseXml("<foreign/>"))));
    // Written out as a name, this would turn into two attributes.
    EXPECT_TRUE(FAILED(root->SetAttribute("x=\"\" y", "")));
    EXPECT_FALSE(NewElement(root->GetOwnerDocument(), "two words"));
    EXPECT_FALSE(VUXIDOMText_var(root));
    // Calling through a null handle throws instead of crashing.
    EXPECT_THROW(VUXIDOMElement_var()->GetTagName(), std::logic_error);
    EXPECT_EQ(XmlText(root), "<a><b/></a>");
}

TEST(Dom, AnImportedTreeOutlivesItsSource) {
    const VUXIDOMElement_var target = ParseXml("<target/>");
    VUXIDOMNode_var copy;
    // The source is a temporary and is gone after this statement, so the copy must own all it
    // needs. The children come along even though the flag is false.
    target->GetOwnerDocument()->ImportNode(ParseXml("<svg w='1'><g><path/></g></svg>"), false, copy);
    target->AppendChild(copy);
    EXPECT_EQ(XmlText(target), R"(<target><svg w="1"><g><path/></g></svg></target>)");
}

TEST(Dom, ParsesWellFormedTextAndLoadsNothingElse) {
    // Blank text between elements is dropped, but a blank that is the sole content of an element
    // is kept.
    EXPECT_EQ(XmlText(ParseXml("<?xml version='1.0'?>\n<a>\n <!--c-->\n <b> </b>\n</a>\n")), "<a><!--c--><b> </b></a>");
    for (const char* malformed : {"", "text", "<a>", "<a></b>", "<a/><b/>", "<a/>tail"}) {
        EXPECT_FALSE(ParseXml(malformed)) << malformed;
    }
    const std::string secret = WriteFile("secret", "classified");
    // The external entity is not read; its reference survives as literal text, with the ampersand
    // escaped.
    EXPECT_EQ(XmlText(ParseXml("<!DOCTYPE a [<!ENTITY e SYSTEM '" + secret + "'>]><a>&e;</a>")), "<a>&amp;e;</a>");
}

}  // namespace
}  // namespace vuxtest
