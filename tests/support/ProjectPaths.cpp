/*
 * Turns VUX_SOURCE_DIR and VUX_BINARY_DIR into paths for the tests.
 */
#include "tests/support/ProjectPaths.h"

namespace vuxtest {

std::filesystem::path SourceDirectory() { return VUX_SOURCE_DIR; }

std::filesystem::path BinaryDirectory() { return VUX_BINARY_DIR; }

}  // namespace vuxtest
