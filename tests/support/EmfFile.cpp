/*
 * Cuts the bytes of an enhanced metafile into records and lets tests look these up by type. The
 * constructor walks the records by their stated sizes and then compares the header's totals with
 * what it found. The lookups build on one another and return records in file order.
 */
#include "tests/support/EmfFile.h"

#include <algorithm>

#include <gtest/gtest.h>

namespace vuxtest {

std::vector<int> EmfEntry::Ints(std::size_t iOffset, std::size_t iCount) const {
    std::vector<int> values;
    for (std::size_t i = 0; i < iCount; ++i) values.push_back(At(iOffset + 4 * i));
    return values;
}

std::u16string EmfEntry::Text(std::size_t iOffset, std::size_t iLength) const {
    std::u16string text;
    for (std::size_t i = 0; i < iLength; ++i) text += At<char16_t>(iOffset + 2 * i);
    return text;
}

EmfFile::EmfFile(const std::string& iBytes) {
    for (std::size_t offset = 0; offset < iBytes.size();) {
        const std::size_t size = EmfEntry{iBytes.substr(offset, 8)}.At<std::uint32_t>(4);
        // A size of 0 would keep the loop in place for good, and one beyond the remaining bytes
        // would cut a short record.
        if (size < 8 || size % 4 != 0 || size > iBytes.size() - offset) {
            ADD_FAILURE() << "a record of " << size << " bytes at " << offset;
            return;
        }
        _records.push_back({iBytes.substr(offset, size)});
        offset += size;
    }
    const EmfEntry header = Only(kEmfHeader);
    EXPECT_EQ(header.bytes.substr(40, 4), " EMF");
    EXPECT_EQ(header.At<std::uint32_t>(48), iBytes.size());
    EXPECT_EQ(header.At<std::uint32_t>(52), _records.size());
    // There is a last record here, since the header lookup above throws when none were found.
    EXPECT_EQ(_records.back().At<EmfType>(0), kEmfEnd);
}

EmfFile EmfFile::Take(HENHMETAFILE iMetafile) {
    // The first call, without a buffer, just asks for the length; the second fills the string.
    std::string bytes(GetEnhMetaFileBits(iMetafile, 0, nullptr), '\0');
    GetEnhMetaFileBits(iMetafile, static_cast<UINT>(bytes.size()), reinterpret_cast<BYTE*>(bytes.data()));
    EXPECT_TRUE(DeleteEnhMetaFile(iMetafile));
    return EmfFile(bytes);
}

EmfFile EmfFile::Take(HMETAFILE iMetafile) {
    std::string bytes(GetMetaFileBitsEx(iMetafile, 0, nullptr), '\0');
    GetMetaFileBitsEx(iMetafile, static_cast<UINT>(bytes.size()), bytes.data());
    EXPECT_TRUE(DeleteMetaFile(iMetafile));
    return EmfFile(bytes);
}

std::vector<EmfEntry> EmfFile::All(EmfType iType) const {
    std::vector<EmfEntry> found;
    std::ranges::copy_if(_records, std::back_inserter(found),
                         [iType](const EmfEntry& iRecord) { return iRecord.At<EmfType>(0) == iType; });
    return found;
}

EmfEntry EmfFile::Only(EmfType iType) const {
    const std::vector<EmfEntry> found = All(iType);
    EXPECT_EQ(found.size(), 1u) << "records of type " << iType;
    // With several records the first is returned after the failure is noted; with none, at()
    // throws and ends the test.
    return found.at(0);
}

std::vector<int> EmfFile::Fields(EmfType iType, std::size_t iOffset, std::size_t iCount) const {
    std::vector<int> fields;
    for (const EmfEntry& record : All(iType))
        std::ranges::copy(record.Ints(iOffset, iCount), std::back_inserter(fields));
    return fields;
}

}  // namespace vuxtest
