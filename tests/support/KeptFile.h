#pragma once

#include <functional>
#include <string>

#include <gtest/gtest.h>

#include "host/kernel/VUXTypes.h"

namespace vuxtest {

/// Whether iWrite, which writes more than 4 KB over the file at iPath, leaves that file whole when the disk stops it:
/// a file of 400 KB is put there first, and iWrite runs in a child process under a 4 KB file-size limit, as a full
/// disk would cut it. It must answer a failure, and leave the file byte for byte and nothing new in its folder.
testing::AssertionResult KeepsTheEarlierFileWhenCut(const std::string& iPath, const std::function<HRESULT()>& iWrite);

}  // namespace vuxtest
