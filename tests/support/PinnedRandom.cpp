// Loaded before the C library into a traced test program, so that the names that chance would pick are known
// beforehand: every random byte that the program asks for is zero.
#include <cstring>

#include <sys/random.h>

extern "C" ssize_t getrandom(void* oBytes, std::size_t iCount, unsigned int) {
    std::memset(oBytes, 0, iCount);
    return static_cast<ssize_t>(iCount);
}
