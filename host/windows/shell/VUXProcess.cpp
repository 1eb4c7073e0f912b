#include "host/windows/shell/VUXProcess.h"

#include <cstdio>

#include "host/windows/shell/BatchInterpreter.h"

int VUXStartProcess(const char* iBatchFile) {
    if (!iBatchFile) return -1;
    const auto script = vuxhost::BatchChannel::ForReading(iBatchFile);
    if (!script.IsOpen()) return -1;
    // The script writes to the same descriptor, behind the back of the stream's buffer.
    std::fflush(stdout);
    vuxhost::BatchInterpreter(script.ReadAll(), {iBatchFile}).Run();
    return 0;
}
