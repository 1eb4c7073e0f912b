#pragma once

#include <optional>
#include <span>
#include <vector>

#include "drivers/subsetting/FontBytes.h"

/// The two containers of the Compact Font Format. What is read points into the font's data; damage fails the reader.
namespace vuxprt {

struct CffIndex {
    std::string_view whole;  ///< From the count to the end of the data.
    std::vector<std::string_view> entries;
};

CffIndex ReadINDEXData(BigEndianReader& ioReader);
listOfChar WriteINDEXData(std::span<const std::string_view> iEntries);

/// A two-byte operator is 0x0C00 plus its second byte.
enum class CffOperator {
    Charset = 15,
    Encoding = 16,
    CharStrings = 17,
    Private = 18,
    Subrs = 19,
    CharstringType = 0x0C06,
    Ros = 0x0C1E,
    FdArray = 0x0C24,
    FdSelect = 0x0C25,
};

/// A DICT that is written back byte for byte, but for its offsets. Those always take the five-byte form, so the size
/// of a dictionary is known before the offsets are.
class CffDict {
public:
    /// A Top DICT or a font DICT; nothing when it is damaged.
    static std::optional<CffDict> ReadTopDICT(std::string_view iData);
    static std::optional<CffDict> ReadPrivateDICT(std::string_view iData);

    /// The operands of the last use of an operator; empty when it is not used.
    std::span<const int> Operands(CffOperator iOperator) const;
    int Value(CffOperator iOperator, int iDefault = 0) const;
    /// Gives an offset operator new operands, wherever it is used.
    void Set(CffOperator iOperator, const std::vector<int>& iOperands);

    listOfChar Write() const;

private:
    struct Rule {
        CffOperator op;
        std::size_t operandCount;
        bool holdsOffset;
    };

    struct Entry {
        CffOperator op{};
        std::vector<int> operands;
        std::string_view operandBytes;
        std::string_view operatorBytes;
        bool holdsOffset = false;
    };

    static std::optional<CffDict> Read(std::string_view iData, std::span<const Rule> iRules);
    static Entry ReadEntry(BigEndianReader& ioReader);

    std::vector<Entry> _entries;
};

}  // namespace vuxprt
