#pragma once

#include <span>
#include <vector>

/// The row coder of bilevel images. A plain row has its most significant bit first and 1 for black. A coded row is
/// the lengths of its runs, white first, each in base 128 with the top bit marking that more digits follow.
namespace CCITT {

/// This coder works without tables, so there is nothing to build or to release.
inline void build_decoding_states() {}
inline void release_decoding_states() {}

std::vector<unsigned char> encode(const unsigned char* iRow, int iWidth);

/// Sets the black bits in ioRow, which holds (iWidth + 7) / 8 bytes and which the caller has cleared.
void decode(std::span<const unsigned char> iRuns, int iWidth, unsigned char* ioRow);

}  // namespace CCITT
