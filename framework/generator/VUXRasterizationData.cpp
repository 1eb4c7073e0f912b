/*
 * Defines the record's virtual destructor, which leaves the image alone.
 */
#include "framework/generator/VUXRasterizationData.h"

VUXRasterizationData::~VUXRasterizationData() = default;
