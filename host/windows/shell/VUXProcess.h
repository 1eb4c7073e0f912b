#pragma once

/// Runs a batch file in a copy of the process environment and waits for its end. Answers 0, or -1 when the file
/// cannot be read; what the script itself reports is not available.
int VUXStartProcess(const char* iBatchFile);
