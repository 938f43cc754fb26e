#pragma once
// What a screen reader reads for a window in place of its text: the name
// its accessible object answers, kept by the system's property service.
#include <windows.h>

#include <string>

struct IAccPropServices;

namespace zorvane::win32 {

class SpokenName {
public:
    SpokenName() = default;
    ~SpokenName();
    SpokenName(const SpokenName&) = delete;
    SpokenName& operator=(const SpokenName&) = delete;

    // Empty: the window is read by its own text again. Whether the system
    // took it (a reader hears the text as shown when it did not).
    bool Set(HWND window, const std::wstring& text);

private:
    IAccPropServices* Services();

    IAccPropServices* services_ = nullptr; // made on first use, then kept: names change once a second
    bool comStarted_ = false;
    bool tried_ = false;
};

} // namespace zorvane::win32
