#include "host/kernel/VUXString.h"

#include <ostream>

std::ostream& operator<<(std::ostream& ioStream, const VUXString& iText) { return ioStream << iText._bytes; }
