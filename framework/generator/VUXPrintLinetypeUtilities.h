#pragma once

class VUXVizDisplayContext;

/// The display context whose line-type table the functions below use; null for the host's global table. It is
/// process-wide: the scene render sets it and every generator's Begin clears it. A reference is held meanwhile, since
/// a job may go on after the viewer of an earlier page has been closed.
void SetLinetypeDisplayContext(VUXVizDisplayContext* iContext);
VUXVizDisplayContext* GetLinetypeDisplayContext();

/// Cuts a polyline into the dashes of a line type, whose lengths in millimetres are multiplied by iLengthFactor.
/// iStandardFlag selects the proportions of the second drafting standard. The *oCount points come in pairs, one pair
/// a dash, in an array that the caller gives to `free`. Both outputs are left alone when there is nothing to draw.
void SplitPolylineByLinetype(const float* iPoints, int iCount, int iLineType, int iLineTypeMode, float** oPoints,
                             int* oCount, float iLengthFactor, int iStandardFlag);

/// Finds the slot of the line-type table that holds these lengths (dashes positive, gaps negative), or stores them
/// in a free one. *oSlot is 0 when that is not possible.
void FindOrDefineLinetype(const float* iDashes, int iCount, int* oSlot);
