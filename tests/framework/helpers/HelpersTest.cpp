/*
 * Exercises the helpers for XML documents, the choice of a render technology, fonts and polygon
 * simplification. The XML tests write into the sandbox, parse the result back and check what
 * streams and nodes look like after success and failure. The font tests swap the process-wide font
 * table for one built by hand, which their fixture puts back afterwards. The polygon tests share
 * Simplify, which flattens polygons for the call and turns the raw records into faces. Describe
 * reduces these faces to short texts for exact cases, while WindingAt gives an independent count
 * for random ones.
 */
#include <limits>
#include <random>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "framework/common/BigEndian.h"
#include "framework/geometry/Point2f.h"
#include "framework/helpers/FontHelpers.h"
#include "framework/helpers/PolygonSimplification.h"
#include "framework/helpers/RenderTechnology.h"
#include "framework/helpers/XmlHelpers.h"
#include "host/canvas/streams/VUXPrintInputStream.h"
#include "host/fonts/VUXFont.h"
#include "host/scene/supports/VUXSupport.h"
#include "tests/support/CommaLocale.h"
#include "tests/support/KeptFile.h"
#include "tests/support/Sandbox.h"
#include "tests/support/XmlText.h"

namespace {

using namespace vuxprt;
using namespace vuxtest;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::UnorderedElementsAre;

TEST(XmlHelpersTest, TheAttributeListFollowsTheSystemIdentifier) {
    // The list goes in right behind the closing quote of the system identifier. The first case
    // also names the file in an earlier comment, which must not be taken for the identifier.
    // Without a closing quote or an identifier the text comes back unchanged.
    const std::pair<const char*, const char*> kCases[] = {
        {"<!--é.dtd--><!DOCTYPE a SYSTEM 'é.dtd'><a/>", "<!--é.dtd--><!DOCTYPE a SYSTEM 'é.dtd'[X]><a/>"},
        {"<!DOCTYPE a SYSTEM 'a.dtd'", "<!DOCTYPE a SYSTEM 'a.dtd'[X]"},
        {"<!DOCTYPE a SYSTEM 'a.dtd", "<!DOCTYPE a SYSTEM 'a.dtd"},
        {"<!--a.dtd--><!DOCTYPE a><a/>", "<!--a.dtd--><!DOCTYPE a><a/>"},
        {"<element file='a.dtd'/>", "<element file='a.dtd'/>"},
    };
    for (const auto& [before, after] : kCases) {
        VUXUnicodeString document = before;
        AppendAttListToDocTypeNode(document, "[X]");
        EXPECT_EQ(document, after);
    }
}

TEST(XmlHelpersTest, AWrittenBufferIsParsedWalkedAndExtended) {
    const std::string path = SandboxPath("list.xml");
    ASSERT_EQ(WriteXMLBufferToFile("<list><a>" + std::string(5000, 'x') + "</a> <b>é<c>no</c></b></list>", path), S_OK);
    VUXPrintInputFileStream stream(path, "XML");
    VUXIDOMElement_var root;
    ASSERT_EQ(BuildParser(&stream, "list", root), S_OK);
    EXPECT_FALSE(stream.IsOpen());

    VUXIDOMNode_var node = root->GetFirstChild();
    VUXUnicodeString text;
    // The node is both input and output: the walk goes from a over the blank text to b and hands
    // back the name of b.
    ASSERT_EQ(GetNextNode(node, node, text), S_OK);
    EXPECT_EQ(text, "b");
    VUXIDOMDocument_var document;
    // The document is still null here, so the write must leave no trace: "lost" is absent from the
    // value read below.
    WriteXMLValue(document, node, "lost");
    document = root->GetOwnerDocument();
    WriteXMLValue(document, node, "<&");
    EXPECT_EQ(GetValue(node, text), S_OK);
    // The value joins the direct text of b on both sides of c. The "no" inside c is left out, and
    // the added characters come back unescaped.
    EXPECT_EQ(text, "é<&");
    EXPECT_EQ(GetNextNode(node, node, text), E_FAIL);
    EXPECT_EQ(GetValue(node, text), E_FAIL);
}

TEST(XmlHelpersTest, AWriteThatTheDiskCutsLeavesTheEarlierFile) {
    const std::string path = SandboxPath("kept/list.xml");
    std::filesystem::create_directories(SandboxPath("kept"));
    EXPECT_TRUE(KeepsTheEarlierFileWhenCut(
        path, [&] { return WriteXMLBufferToFile("<list>" + std::string(8000, 'x') + "</list>", path); }));
}

TEST(XmlHelpersTest, StreamsWithoutADocumentFailAndAreClosed) {
    VUXPrintInputBufferStream empty("", 0, "XML");
    VUXPrintInputBufferStream broken("<a>", 3, "XML");
    VUXPrintInputFileStream missing(SandboxPath("missing.xml"), "XML");
    // The element type is spelled out because pointers to different stream classes and nullptr
    // give no common type to deduce.
    for (VUXPrintInputStream* stream :
         std::initializer_list<VUXPrintInputStream*>{&empty, &broken, &missing, nullptr}) {
        VUXIDOMElement_var root;
        EXPECT_EQ(BuildParser(stream, "", root), E_FAIL);
        EXPECT_FALSE(root || (stream && stream->IsOpen()));
    }
}

TEST(XmlHelpersTest, NumbersTakeTheDecimalMarkOfTheProcess) {
    vuxtest::UseCommaLocale();
    VUXUnicodeString numbers = "1.5 -0.25 3";
    GetStringWithLocalDecimalChar(numbers);
    EXPECT_EQ(numbers, "1,5 -0,25 3");
}

TEST(RenderTechnologyTest, FollowsTheViewModeUnlessAllIsDepthTested) {
    VUXSupport support(100, 100, nullptr);
    for (const auto& [mode, technology] : {std::pair(0x21, 3), {0x10, 3}, {0x3, 2}, {0x42, 0}}) {
        // Clears all bits first, so that a mode from the previous round does not mix with the next
        // one.
        support.SetViewMode(~0, 0);
        support.SetViewMode(mode, 1);
        EXPECT_EQ(VUXPrintGetBestRenderTechnologyForViewMode(support), technology) << mode;
    }
    // The support still has mode 0x42, which gave 0 above, so the 1 below comes from this switch
    // alone.
    VUXSetAllZBufferElementMode(1);
    EXPECT_EQ(VUXPrintGetBestRenderTechnologyForViewMode(support), 1);
    // The switch is global and would otherwise change the results of later tests.
    VUXSetAllZBufferElementMode(0);
}

class FontHelpersTest : public testing::Test {
protected:
    // Runs after a failed assertion too, so a table set by one test does not reach the next.
    ~FontHelpersTest() override { vuxhost::ResetFontTable(); }

    /// Makes the table one copy of a real font, with other embedding rights.
    static VUXFont* FontWithRights(const std::string& iName, unsigned char iRights) {
        // An earlier call may have left a table without DejaVu Sans, which the next line looks up.
        vuxhost::ResetFontTable();
        std::string bytes = ReadFile(VUXPrintGetFontFromName("DejaVu Sans")->GetFilePath().Bytes());
        // An entry of the font's table directory holds a tag and a checksum of four bytes each,
        // then the offset of the table, hence 8 bytes past the tag.
        const std::size_t table = BigEndianReader(bytes, bytes.find("OS/2") + 8).ReadULONG();
        // The embedding rights are the big-endian 16-bit fsType at byte 8 of the OS/2 table; the
        // rights given fill its low byte.
        bytes.replace(table + 8, 2, {'\0', static_cast<char>(iRights)});
        vuxhost::SetFontTable({{.name = iName, .kind = kFontKindTrueType, .filePath = WriteFile(iName, bytes)}});
        return VUXFont::sGetFont(iName.c_str(), 0, false);
    }
};

TEST_F(FontHelpersTest, FindsFontsByTheNamesThatUsersSee) {
    // An empty file name means that no font is found. The kind in parentheses must follow the name
    // without a space, and Simplex is found only without its extension.
    const std::pair<const char*, const char*> kCases[] = {
        {"DejaVu Sans(True Type)", "DejaVuSans.ttf"},
        {"DejaVu Sans Bold(Open Type)", "DejaVuSans-Bold.ttf"},
        {"DejaVuSans-Bold", "DejaVuSans-Bold.ttf"},
        {"Simplex", "Simplex.font"},
        {"DejaVu Sans (True Type)", ""},
        {"Simplex.font", ""},
    };
    for (const auto& [name, file] : kCases) {
        const VUXFont* font = VUXPrintGetFontFromName(name);
        EXPECT_EQ(font ? font->GetName() : "", file) << name;
    }
}

TEST_F(FontHelpersTest, ListsTheFacesOfAFamilyUpToAStrokeFont) {
    const auto face = [](const char* iFamily, VUXFontKind iKind, const std::string& iName) {
        return VUXFontDescription{
            .name = iName, .kind = iKind, .familyName = iFamily, .fullName = iName + " full", .postScriptName = iName};
    };
    // For family F, "a" is listed by its plain name and "b" and "e" by their full names, while "c"
    // is skipped for its kind and "d" for its family. The stroke font has no family but matches as
    // "F" and ends the list, so "f" is never reached.
    vuxhost::SetFontTable({face("F", kFontKindType1, "a"), face("F", kFontKindTrueType, "b"),
                           face("F", kFontKindOther, "c"), face("G", kFontKindOther, "d"),
                           face("F", kFontKindOpenType, "e"), face("", kFontKindStroke, "F.font"),
                           face("F", kFontKindTrueType, "f")});
    VUXListValVUXUnicodeString names;
    VUXUnicodeString family = "F";
    EXPECT_EQ(GetFontFullNameList(family, names), S_OK);
    family = "G";
    // G has only a face of a kind that is not listed. The call fails and leaves the four names
    // from before in place.
    EXPECT_EQ(GetFontFullNameList(family, names), E_FAIL);
    EXPECT_THAT(names, ElementsAre("a", "b full", "e full", "F"));
}

TEST_F(FontHelpersTest, OnlyARestrictedLicenceForbidsEmbedding) {
    EXPECT_EQ(IsEmbeddingAllowed(nullptr), E_FAIL);
    EXPECT_EQ(IsEmbeddingAllowed(VUXPrintGetFontFromName("Simplex")), E_FAIL);
    EXPECT_EQ(IsEmbeddingAllowed(FontWithRights("editable.ttf", 8)), S_OK);
    // 6 is 2 + 4: the restricted bit forbids embedding only when it stands alone.
    EXPECT_EQ(IsEmbeddingAllowed(FontWithRights("mixed.ttf", 6)), S_OK);
    // This font has the same rights as the restricted one below and is still allowed, so its name
    // decides.
    EXPECT_EQ(IsEmbeddingAllowed(FontWithRights("SymbC.ttf", 2)), S_OK);

    VUXFont* restricted = FontWithRights("restricted.ttf", 2);
    EXPECT_EQ(IsEmbeddingAllowed(restricted), S_FALSE);
    std::filesystem::remove(SandboxPath("restricted.ttf"));
    // The rights are read from the file at each call, so an answer given earlier does not outlive
    // the file.
    EXPECT_EQ(IsEmbeddingAllowed(restricted), E_FAIL);
}

using Loop = std::vector<Point2f>;

struct Face {
    int winding;
    std::vector<Loop> loops;
};

// Passes all points as one flat array with a point count for each polygon, then copies each
// returned record into a Face. The caller owns the records and their arrays.
std::vector<Face> Simplify(const std::vector<Loop>& iPolygons) {
    std::vector<int> counts;
    Loop points;
    for (const Loop& polygon : iPolygons) {
        counts.push_back(PointCount(polygon));
        points.insert(points.end(), polygon.begin(), polygon.end());
    }
    VUXRawCollPV records;
    EXPECT_EQ(SimplifyPolygonAndGetWindingNumber(std::ssize(counts), counts.data(), AsFloats(points), records), S_OK);

    std::vector<Face> faces;
    for (void* pointer : records) {
        // The collection holds void pointers, so the type must be restored before deletion. The
        // record does not free its two arrays, which are deleted by hand below.
        const std::unique_ptr<VUXPrintSimplifiedFace> record(static_cast<VUXPrintSimplifiedFace*>(pointer));
        faces.push_back({record->windingNumber, {}});
        const float* next = record->coordinates;
        for (const int count : std::span(record->loopPointCounts, record->loopCount)) {
            faces.back().loops.emplace_back(AsPoints(next, count).begin(), AsPoints(next, count).end());
            // Coordinates of all loops lie end to end, two floats to a point: after a loop of 4
            // points the next one starts 8 floats on.
            next += 2 * count;
        }
        delete[] record->loopPointCounts;
        delete[] record->coordinates;
    }
    return faces;
}

/// Each face as its winding number and the point counts of its loops.
std::vector<std::string> Describe(const std::vector<Loop>& iPolygons) {
    std::vector<std::string> texts;
    for (const Face& face : Simplify(iPolygons)) {
        std::string& text = texts.emplace_back(std::to_string(face.winding) + ":");
        for (const Loop& loop : face.loops) text += " " + std::to_string(loop.size());
    }
    return texts;
}

// Runs counterclockwise with y upwards, which gives winding number 1 inside; Reversed turns that
// into -1.
Loop Square(float iFrom, float iTo) { return {{iFrom, iFrom}, {iTo, iFrom}, {iTo, iTo}, {iFrom, iTo}}; }
Loop Reversed(const Loop& iLoop) { return {iLoop.rbegin(), iLoop.rend()}; }

// Counts the edges that cross a ray from the point towards positive x: upward ones add 1, downward
// ones subtract 1. For (0.5, 0.5) in Square(0, 1) only the right edge counts, with a cross product
// of 0.25 + 0.25, so the result is 1.
int WindingAt(Point2f iPoint, const std::vector<Loop>& iLoops) {
    int winding = 0;
    for (const Loop& loop : iLoops) {
        for (std::size_t i = 0; i < loop.size(); ++i) {
            const Point2f from = loop[i] - iPoint;
            const Point2f to = loop[(i + 1) % loop.size()] - iPoint;
            // One end is tested with <= and the other with >, so a vertex exactly at the height of
            // the ray is not counted twice.
            if (from.y <= 0 && to.y > 0 && Cross(from, to) > 0) ++winding;
            if (from.y > 0 && to.y <= 0 && Cross(from, to) < 0) --winding;
        }
    }
    return winding;
}

TEST(PolygonSimplificationTest, GivesAFaceForEachRegion) {
    constexpr float kInfinity = std::numeric_limits<float>::infinity();
    EXPECT_THAT(Describe({}), IsEmpty());
    // Empty, collinear and infinite polygons are dropped without failing the call or harming the
    // valid square.
    EXPECT_THAT(Describe({{}, {{0, 0}, {1, 1}, {2, 2}}, Square(0, kInfinity), Square(0, 1)}), ElementsAre("1: 4"));
    EXPECT_THAT(Describe({Reversed(Square(0, 1))}), ElementsAre("-1: 4"));
    EXPECT_THAT(Describe({Square(0, 1), Square(0, 1), Square(0, 1)}), ElementsAre("3: 4"));
    // The opposite directions cancel to 0 inside the small square, so it becomes a hole, the
    // second loop, and not a face. With equal directions, as in the next case, it is also a face
    // of its own with winding number 2.
    EXPECT_THAT(Describe({Square(0, 3), Reversed(Square(1, 2))}), ElementsAre("1: 4 4"));
    EXPECT_THAT(Describe({Square(0, 3), Square(1, 2)}), UnorderedElementsAre("1: 4 4", "2: 4"));
    // The squares share the one from 1 to 2, which counts twice; what remains of each is an L with
    // 6 corners.
    EXPECT_THAT(Describe({Square(0, 2), Square(1, 3)}), UnorderedElementsAre("1: 6", "1: 6", "2: 4"));
    EXPECT_THAT(Describe({Square(0, 2), Square(1, 3), Reversed(Square(0.25f, 0.5f))}),
                UnorderedElementsAre("1: 6 4", "1: 6", "2: 4"));
    // The path crosses itself at (1, 1), so one triangle runs counterclockwise and the other
    // clockwise. In the star below, the pentagon in the middle is enclosed twice.
    EXPECT_THAT(Describe({{{0, 0}, {2, 2}, {2, 0}, {0, 2}}}), UnorderedElementsAre("1: 3", "-1: 3"));
    EXPECT_THAT(Describe({{{0, 10}, {-6, -8}, {9.5f, 3}, {-9.5f, 3}, {6, -8}}}),
                UnorderedElementsAre("1: 3", "1: 3", "1: 3", "1: 3", "1: 3", "2: 5"));
}

TEST(PolygonSimplificationTest, TangledPolygonsKeepTheirWindingNumbers) {
    // The fixed seed yields the same polygons in each run, so a reported round can be repeated.
    std::minstd_rand random(1);
    for (int round = 0; round < 100; ++round) {
        // A coarse lattice makes many edges meet and overlap.
        std::vector<Loop> polygons(3, Loop(7));
        for (Loop& polygon : polygons) {
            for (Point2f& point : polygon) point = {static_cast<float>(random() % 9), static_cast<float>(random() % 9)};
        }
        const std::vector<Face> faces = Simplify(polygons);
        for (int i = 0; i < 16 * 16; ++i) {
            // Probes cover the lattice from 0 to 8 in steps of 0.5; i = 17 gives (0.6371, 0.7934).
            // The uneven offsets keep them off the polygon edges, where the winding number jumps.
            const Point2f probe{i % 16 * 0.5f + 0.1371f, i / 16 * 0.5f + 0.2934f};
            int winding = 0;
            int covering = 0;
            for (const Face& face : faces) {
                covering += WindingAt(probe, face.loops);
                winding += WindingAt(probe, face.loops) * face.winding;
            }
            ASSERT_EQ(winding, WindingAt(probe, polygons)) << "round " << round << ", probe " << i;
            // Loops of a face run counterclockwise around it whatever the sign of its winding
            // number, so each face adds 1 here. The sum must be 1 where the winding number is not
            // 0, and 0 elsewhere: faces neither overlap nor cover empty regions.
            ASSERT_EQ(covering, winding != 0) << "round " << round << ", probe " << i;
        }
    }
}

}  // namespace
