// After the signature comes one rep: its kind, what that kind holds, then what all reps have.

#include "host/scene/storage/VUXNrf.h"

#include <algorithm>
#include <iterator>

#include "host/kernel/VUXNumbers.h"
#include "host/kernel/VUXString.h"
#include "host/scene/primitives/PrimitiveArrays.h"
#include "host/scene/reps/VUX2DReps.h"
#include "host/scene/reps/VUXRepContainer.h"
#include "host/scene/storage/NrfPrimitives.h"

namespace vuxhost::nrf {
namespace {

// VUXReadNrf cuts these characters off before it makes the reader, so lengths are measured against
// the bytes that follow.
constexpr std::string_view kSignature = "NRF1";
// The root has depth 0, so depths 0 to 63 are kept. The limit also bounds the recursion of
// WriteRep and ReadRep, which must agree on it.
constexpr int kMaxDepth = 64;

// These numbers are stored in the bytes, so changing one breaks forms already written. ReadRep
// uses kOnePrimitive as the upper bound, so it has to stay the highest.
enum RepKind : int { kLeftOut = 0, kContainer = 1, kBag = 2, kScissorBag = 3, kCustom = 4, kOnePrimitive = 5 };

using Rep = VUXRef<VUXRep>;

void WriteRep(const VUXRep& iRep, int iDepth, Writer& ioWriter);
Rep ReadRep(int iDepth, Reader& ioReader);

class StoredPrimitiveRep final : public VUX2DPrimitiveRep {
public:
    // The parameter is a reference of its own, so Detach gives that one up and leaves the caller's
    // in place.
    explicit StoredPrimitiveRep(VUXRef<VUXGraphicPrimitive> iPrimitive) : VUX2DPrimitiveRep(iPrimitive.Detach()) {}
};

// Attributes and materials

void WriteAttributes(const VUXGraphicAttributeSet& iAttributes, Writer& ioWriter) {
    ioWriter.Write(static_cast<int>(iAttributes.GetWord()), static_cast<int>(iAttributes.GetRGBAWord()));
}

VUXGraphicAttributeSet ReadAttributes(Reader& ioReader) {
    const auto [word, rgba] = ioReader.Next<std::array<int, 2>>();
    // The bits survive the trip through signed ints: 0xFFFFFFFF is stored as -1 and cast back to
    // 0xFFFFFFFF.
    return {static_cast<std::uint32_t>(word), static_cast<std::uint32_t>(rgba)};
}

void WriteMaterial(const VUXGraphicMaterial& iMaterial, Writer& ioWriter) {
    const std::vector<std::string> parameters = iMaterial.GetParameterNames();
    // One wrapping is stored for the whole texture. The parameter count goes last, directly before
    // the names and values it announces.
    ioWriter.Write(iMaterial.GetTextureImage(), iMaterial.GetWrapping(), iMaterial.GetMaterialPropertiesActivation(),
                   iMaterial.GetPlanar(0), iMaterial.GetPlanar(1), iMaterial.getShaderFileName(),
                   CountRecords(parameters));
    for (const std::string& name : parameters) ioWriter.Write(name, iMaterial.GetParameterValue(name));
}

VUXRef<VUXGraphicMaterial> ReadMaterial(Reader& ioReader) {
    const auto image = ioReader.Next<VUXRef<VUXPixelImage>>();
    const auto texture = image ? VUXMakeRef<VUXTexturePixelImage>(*image) : nullptr;
    const VUXTextureWrapping wrapping = ioReader.NextUpTo(kTextureRepeat);
    // Only the wrapping comes from the bytes, and it fills both wrapping arguments; the other
    // texture settings are fixed here, whatever the written material had.
    auto material = VUXMakeRef<VUXGraphicMaterial>(texture.Get(), kTextureReplace, kTextureLinear, kTextureLinear,
                                                   kMappingPlanar, wrapping, wrapping, nullptr, nullptr);
    material->SetMaterialPropertiesActivation(ioReader.ReadInt());
    for (const int component : {0, 1}) {
        const auto [x, y, z, constant] = ioReader.Next<VUXGraphicMaterial::Plane>();
        material->SetPlanar(component, x, y, z, constant);
    }
    material->setShaderFileName(ioReader.Next<std::string>(), nullptr);

    // A parameter starts with the length of its name, an int, which gives the least size per item.
    const int count = ioReader.NextLength(sizeof(int));
    // Mode and file name are set before the shader is generated, and the handles are asked for by
    // name only after that. Without parameters the mode is left alone.
    if (count > 0) material->setShaderMode(VUXGraphicMaterial::kGradientShader);
    material->GenerateShader();
    for (int i = 0; i < count; ++i) {
        const int handle = material->getParameter(ioReader.Next<std::string>().c_str());
        const auto [red, green, blue, alpha] = ioReader.Next<std::array<float, 4>>();
        material->setParameterColor(handle, red, green, blue, alpha);
    }
    return material;
}

// Bags and containers

void WriteChildren(const VUXRep& iParent, int iDepth, Writer& ioWriter) {
    // The count includes children that get left out, because WriteRep still writes a kind for
    // them. The two stay in step only as long as it does.
    ioWriter.Write(static_cast<int>(iParent.GetChildren().size()));
    for (const Rep& child : iParent.GetChildren()) WriteRep(*child, iDepth + 1, ioWriter);
}

template <class Parent>
Rep ReadChildren(VUXRef<Parent> ioParent, int iDepth, Reader& ioReader) {
    // Even a child that was left out takes one int, its kind. The failure test ends the loop at
    // the first damaged child instead of running through the whole count.
    for (int left = ioReader.NextLength(sizeof(int)); left > 0 && !ioReader.HasFailed(); --left) {
        // Null without a failure means a child that was left out; it is skipped and its siblings
        // are still read.
        if (const Rep child = ReadRep(iDepth + 1, ioReader)) ioParent->AddChild(*child);
    }
    return ioParent;
}

void WriteBag(const VUX2DBagRep& iBag, int iDepth, Writer& ioWriter) {
    // The flag tells ReadBag whether six floats follow: both vectors, then the origin.
    ioWriter.Write(int{iBag.GetMatrix() != nullptr});
    if (iBag.GetMatrix()) {
        VUXMathVector2Df u, v;
        VUXMathPoint2Df origin;
        iBag.GetMatrix()->GetComponents(u, v, origin);
        ioWriter.Write(u.x, u.y, v.x, v.y, origin.x, origin.y);
    }
    WriteChildren(iBag, iDepth, ioWriter);
}

Rep ReadBag(VUXRef<VUX2DBagRep> ioBag, int iDepth, Reader& ioReader) {
    if (ioReader.ReadInt()) {
        const auto [ux, uy, vx, vy, x, y] = ioReader.Next<std::array<float, 6>>();
        ioBag->SetMatrix(VUX3x3Matrix({ux, uy}, {vx, vy}, {x, y}));
    }
    return ReadChildren(std::move(ioBag), iDepth, ioReader);
}

// The table holds the number of polygons, their point counts, then the points, all as floats. For
// {2, 3, 0, x0, y0, x1, y1, x2, y2} polygons is 2, counts becomes {3, 0} and then {3}, and the
// points start at index 3.
void WriteScissor(const VUX2DScissorBagRep& iBag, Writer& ioWriter) {
    std::span<const float> table = iBag.GetScissor();
    std::vector<int> counts;
    if (!table.empty()) {
        const int polygons = VUXToInt(table.front());
        std::ranges::transform(table.subspan(1, polygons), std::back_inserter(counts), VUXToInt);
        // ArePolygons accepts positive counts only, so a zero left in would make the reader refuse
        // the whole form. An empty polygon has no points, so the points need no change.
        std::erase(counts, 0);
        table = table.subspan(1 + polygons);
    }
    ioWriter.Write(counts, table, iBag.GetScissorOption());
}

VUXRef<VUX2DBagRep> ReadScissor(Reader& ioReader) {
    std::vector<int> counts;
    std::vector<float> points;
    int option = 0;
    ioReader.Read(counts, points, option);
    // A mismatch fails the reader, yet a bag is still made because ReadBag needs one to fill. With
    // the counts cleared, CreateRep is told of zero polygons and not of counts that go beyond the
    // points.
    if (!ioReader.Check(ArePolygons(counts, points))) counts.clear();
    return VUXAdopt(VUX2DScissorBagRep::CreateRep(CountRecords(counts), counts.data(), points.data(), option));
}

// Reps of primitives

void WriteCustom(const VUX2DCustomRep& iRep, Writer& ioWriter) {
    const VUX2DBoundingBox box = iRep.GetBoundingElement();
    std::array<float, 4> sides{};
    box.GetParameter(sides[0], sides[1], sides[2], sides[3]);
    // The sides are written even for an empty box, so ReadCustom can take four floats before it
    // looks at the flag.
    ioWriter.Write(sides, int{box.IsEmpty()}, iRep.GetGPSize());
    for (int i = 0; i < iRep.GetGPSize(); ++i) {
        WriteAttributes(iRep.GetGA(i), ioWriter);
        WritePrimitive(*iRep.GetGP(i), ioWriter);
    }
}

Rep ReadCustom(Reader& ioReader) {
    const auto rep = VUXAdopt(VUX2DCustomRep::CreateRep());
    const auto [xMin, xMax, yMin, yMax] = ioReader.Next<std::array<float, 4>>();
    if (const bool isEmpty = ioReader.ReadInt(); !isEmpty) rep->AddBoundingElement({xMin, xMax, yMin, yMax});
    // An entry takes more than one int, as its attributes alone are two, so this bound is loose
    // and the failure test in the loop catches the rest.
    for (int left = ioReader.NextLength(sizeof(int)); left > 0 && !ioReader.HasFailed(); --left) {
        // Attributes are read before it is known whether a primitive follows. For a placeholder
        // they are dropped, but their bytes have to be consumed.
        const VUXGraphicAttributeSet attributes = ReadAttributes(ioReader);
        if (auto primitive = ReadPrimitive(ioReader)) rep->AddGP(primitive.Detach(), attributes);
    }
    return rep;
}

Rep ReadOnePrimitive(Reader& ioReader) {
    const VUXRef<VUXGraphicPrimitive> primitive = ReadPrimitive(ioReader);
    // An empty rep stands in for the placeholder. With null, ReadRep would return before reading
    // the attributes, layer and material that WriteRep stored, and the next sibling would start in
    // the middle of them.
    if (!primitive) return VUXAdopt(VUX2DCustomRep::CreateRep());
    return VUXMakeRef<StoredPrimitiveRep>(primitive);
}

// Any rep

RepKind KindOf(const VUXRep& iRep) {
    if (iRep.IsAKindOf(VUXRepContainer::ClassName())) return kContainer;
    // A scissor bag is a bag too, so it has to be tested first; otherwise it would be written as a
    // plain bag and lose its scissor.
    if (iRep.IsAKindOf(VUX2DScissorBagRep::ClassName())) return kScissorBag;
    if (iRep.IsAKindOf(VUX2DBagRep::ClassName())) return kBag;
    if (iRep.IsAKindOf(VUX2DCustomRep::ClassName())) return kCustom;
    return iRep.IsAKindOf(VUX2DPrimitiveRep::ClassName()) ? kOnePrimitive : kLeftOut;
}

// The casts rely on iKind being what KindOf answered for this very rep.
void WriteContent(RepKind iKind, const VUXRep& iRep, int iDepth, Writer& ioWriter) {
    switch (iKind) {
        case kContainer:
            return WriteChildren(iRep, iDepth, ioWriter);
        case kScissorBag:
            WriteScissor(static_cast<const VUX2DScissorBagRep&>(iRep), ioWriter);
            // After its scissor, a scissor bag goes on like any bag, with matrix and children.
            [[fallthrough]];
        case kBag:
            return WriteBag(static_cast<const VUX2DBagRep&>(iRep), iDepth, ioWriter);
        case kCustom:
            return WriteCustom(static_cast<const VUX2DCustomRep&>(iRep), ioWriter);
        case kOnePrimitive:
            return WritePrimitive(static_cast<const VUX2DPrimitiveRep&>(iRep).GetGP(), ioWriter);
        case kLeftOut:
            return;
    }
}

Rep ReadContent(RepKind iKind, int iDepth, Reader& ioReader) {
    switch (iKind) {
        case kContainer:
            return ReadChildren(VUXMakeRef<VUXRepContainer>(), iDepth, ioReader);
        case kScissorBag:
            // The scissor is read first because the bag is created from it; ReadBag then fills
            // that same bag.
            return ReadBag(ReadScissor(ioReader), iDepth, ioReader);
        case kBag:
            return ReadBag(VUXAdopt(VUX2DBagRep::CreateRep()), iDepth, ioReader);
        case kCustom:
            return ReadCustom(ioReader);
        case kOnePrimitive:
            return ReadOnePrimitive(ioReader);
        case kLeftOut:
            break;
    }
    return nullptr;
}

void WriteRep(const VUXRep& iRep, int iDepth, Writer& ioWriter) {
    // At depth 64 the kind becomes kLeftOut whatever the rep is, which ends the branch with a
    // single int.
    const RepKind kind = iDepth < kMaxDepth ? KindOf(iRep) : kLeftOut;
    ioWriter.Write(kind);
    if (kind == kLeftOut) return;
    WriteContent(kind, iRep, iDepth, ioWriter);
    WriteAttributes(iRep.GetGraphicAttributeSet(), ioWriter);
    ioWriter.Write(iRep.GetInheritanceMode(), iRep.GetLayerNumber(), int{iRep.GetGraphicMaterial() != nullptr});
    if (iRep.GetGraphicMaterial()) WriteMaterial(*iRep.GetGraphicMaterial(), ioWriter);
}

Rep ReadRep(int iDepth, Reader& ioReader) {
    // At the depth limit the only kind accepted is 0, so bytes that nest deeper fail the reader. A
    // kind out of range also comes back as kLeftOut, hence as null.
    const Rep rep = ReadContent(ioReader.NextUpTo(iDepth < kMaxDepth ? kOnePrimitive : kLeftOut), iDepth, ioReader);
    if (!rep) return nullptr;
    // Separate statements fix the order of the reads, which must match the order in WriteRep.
    rep->SetGraphicAttributeSet(ReadAttributes(ioReader));
    rep->SetInheritanceMode(ioReader.ReadInt());
    rep->SetLayerNumber(ioReader.ReadInt());
    if (ioReader.ReadInt()) rep->SetGraphicMaterial(ReadMaterial(ioReader).Get());
    // A failure anywhere below makes each level return null on the way up, so no partly read tree
    // reaches the caller.
    return ioReader.HasFailed() ? nullptr : rep;
}

}  // namespace
}  // namespace vuxhost::nrf

using namespace vuxhost::nrf;

std::string VUXWriteNrf(const VUXRep& iRep, int, const VUXColorMap*) {
    // Checked before the signature is written, so the result is empty and not a signature followed
    // by a zero.
    if (KindOf(iRep) == kLeftOut) return {};
    Writer writer;
    writer.WriteBytes(kSignature);
    WriteRep(iRep, 0, writer);
    return writer.GetBytes();
}

VUXRep* VUXReadNrf(std::string_view iBytes) {
    if (!iBytes.starts_with(kSignature)) return nullptr;
    Reader reader{std::string(iBytes.substr(kSignature.size()))};
    // Detach passes the reference held here to the caller.
    return ReadRep(0, reader).Detach();
}
