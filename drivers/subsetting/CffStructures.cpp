#include "drivers/subsetting/CffStructures.h"

#include <algorithm>

namespace vuxprt {
namespace {

constexpr int kEscape = 12;
constexpr int kShortInteger = 28;
constexpr int kLongInteger = 29;
constexpr int kReal = 30;

/// The operand that starts with iFirst; nothing when that is an operator. A real number is skipped and reads as 0.
std::optional<int> ReadOperand(int iFirst, BigEndianReader& ioReader) {
    if (iFirst >= 32 && iFirst <= 246) return iFirst - 139;
    if (iFirst >= 247 && iFirst <= 250) return (iFirst - 247) * 256 + ioReader.ReadUCHAR() + 108;
    if (iFirst >= 251 && iFirst <= 254) return -(iFirst - 251) * 256 - ioReader.ReadUCHAR() - 108;
    if (iFirst == kShortInteger) return ioReader.ReadSHORT();
    if (iFirst == kLongInteger) return static_cast<int>(ioReader.ReadULONG());
    if (iFirst != kReal) return std::nullopt;

    constexpr int kEndNibble = 0xF;
    while (ioReader.Ok() && (ioReader.ReadUCHAR() & kEndNibble) != kEndNibble) continue;
    return 0;
}

}  // namespace

CffIndex ReadINDEXData(BigEndianReader& ioReader) {
    const std::size_t start = ioReader.Position();
    CffIndex index;
    if (const int count = ioReader.ReadUSHORT()) {
        const int offsetSize = ioReader.ReadUCHAR();
        if (offsetSize < 1 || offsetSize > 4) ioReader.Fail();
        BigEndianReader offsets(ioReader.ReadBytes((count + 1) * offsetSize));

        std::uint32_t offset = offsets.ReadUnsigned(offsetSize);
        if (offset != 1) ioReader.Fail();
        while (ioReader.Ok() && !offsets.AtEnd()) {
            const std::uint32_t next = offsets.ReadUnsigned(offsetSize);
            if (next < offset) ioReader.Fail();
            index.entries.push_back(ioReader.ReadBytes(next - offset));
            offset = next;
        }
    }
    index.whole = ioReader.Since(start);
    return index;
}

listOfChar WriteINDEXData(std::span<const std::string_view> iEntries) {
    listOfChar bytes;
    WriteSHORT(bytes, iEntries.size());
    if (iEntries.empty()) return bytes;

    std::size_t lastOffset = 1;
    for (const std::string_view entry : iEntries) lastOffset += entry.size();
    const int offsetSize = lastOffset < 0xFF ? 1 : lastOffset < 0xFFFF ? 2 : 4;
    WriteCHAR(bytes, offsetSize);

    std::size_t offset = 1;
    AppendBigEndian(bytes, offset, offsetSize);
    for (const std::string_view entry : iEntries) AppendBigEndian(bytes, offset += entry.size(), offsetSize);
    for (const std::string_view entry : iEntries) bytes += entry;
    return bytes;
}

std::optional<CffDict> CffDict::ReadTopDICT(std::string_view iData) {
    using enum CffOperator;
    static constexpr Rule kRules[] = {{Charset, 1, true}, {Encoding, 1, true},        {CharStrings, 1, true},
                                      {Private, 2, true}, {CharstringType, 1, false}, {Ros, 3, false},
                                      {FdArray, 1, true}, {FdSelect, 1, true}};
    return Read(iData, kRules);
}

std::optional<CffDict> CffDict::ReadPrivateDICT(std::string_view iData) {
    static constexpr Rule kRules[] = {{CffOperator::Subrs, 1, true}};
    return Read(iData, kRules);
}

std::optional<CffDict> CffDict::Read(std::string_view iData, std::span<const Rule> iRules) {
    CffDict dict;
    BigEndianReader reader(iData);
    while (!reader.AtEnd()) {
        Entry& entry = dict._entries.emplace_back(ReadEntry(reader));
        const auto rule = std::ranges::find(iRules, entry.op, &Rule::op);
        if (rule == iRules.end()) continue;
        if (entry.operands.size() != rule->operandCount) return std::nullopt;
        entry.holdsOffset = rule->holdsOffset;
    }
    if (!reader.Ok()) return std::nullopt;
    return dict;
}

CffDict::Entry CffDict::ReadEntry(BigEndianReader& ioReader) {
    Entry entry;
    const std::size_t start = ioReader.Position();
    while (!ioReader.AtEnd()) {
        const std::size_t position = ioReader.Position();
        const int first = ioReader.ReadUCHAR();
        if (const std::optional<int> operand = ReadOperand(first, ioReader)) {
            entry.operands.push_back(*operand);
            entry.operandBytes = ioReader.Since(start);
        } else {
            entry.op = static_cast<CffOperator>(first == kEscape ? first << 8 | ioReader.ReadUCHAR() : first);
            entry.operatorBytes = ioReader.Since(position);
            break;
        }
    }
    return entry;
}

std::span<const int> CffDict::Operands(CffOperator iOperator) const {
    const auto entry = std::ranges::find(_entries.rbegin(), _entries.rend(), iOperator, &Entry::op);
    return entry == _entries.rend() ? std::span<const int>() : entry->operands;
}

int CffDict::Value(CffOperator iOperator, int iDefault) const {
    const std::span<const int> operands = Operands(iOperator);
    return operands.empty() ? iDefault : operands.back();
}

void CffDict::Set(CffOperator iOperator, const std::vector<int>& iOperands) {
    for (Entry& entry : _entries) {
        if (entry.op == iOperator) entry.operands = iOperands;
    }
}

listOfChar CffDict::Write() const {
    listOfChar bytes;
    for (const Entry& entry : _entries) {
        if (entry.holdsOffset) {
            for (const int operand : entry.operands) {
                WriteCHAR(bytes, kLongInteger);
                WriteULONG(bytes, operand);
            }
        } else {
            bytes += entry.operandBytes;
        }
        bytes += entry.operatorBytes;
    }
    return bytes;
}

}  // namespace vuxprt
