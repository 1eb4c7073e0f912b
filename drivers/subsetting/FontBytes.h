#pragma once

#include "framework/common/BigEndian.h"

namespace vuxprt {

/// Part of a font file, as it is being written.
using listOfChar = std::string;

/// These append the low 8, 16 and 32 bits of a number.
inline void WriteCHAR(listOfChar& ioBytes, std::uint64_t iValue) { AppendBigEndian(ioBytes, iValue, 1); }
inline void WriteSHORT(listOfChar& ioBytes, std::uint64_t iValue) { AppendBigEndian(ioBytes, iValue, 2); }
inline void WriteULONG(listOfChar& ioBytes, std::uint64_t iValue) { AppendBigEndian(ioBytes, iValue, 4); }

/// A 16.16 number is carried bit for bit, since the version of a font may also be a tag.
inline std::uint32_t ReadFixed(BigEndianReader& ioReader) { return ioReader.ReadULONG(); }
inline void WriteFixed(listOfChar& ioBytes, std::uint32_t iBits) { WriteULONG(ioBytes, iBits); }

}  // namespace vuxprt
