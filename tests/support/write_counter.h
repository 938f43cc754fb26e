#pragma once
// Counts the replacements of one file in a folder, as the kernel reports
// them: each settings write renames a finished temporary file over it (or,
// in a folder that takes no new file, rewrites it). Linux only.
#include <string>

namespace zorvane::testing {

class WriteCounter {
public:
    WriteCounter(const std::string& folder, std::string name);
    ~WriteCounter();
    WriteCounter(const WriteCounter&) = delete;
    WriteCounter& operator=(const WriteCounter&) = delete;

    int Count(); // the replacements since the counter was made

private:
    int fd_ = -1;
    std::string name_;
    int count_ = 0;
};

} // namespace zorvane::testing
