#pragma once
// What a screen reader reads for a window in place of its text: the name
// its accessible object answers, kept by the system's property service.
#include <windows.h>

#include <string>

struct IAccPropServices;

namespace zorvane::win32 {

// The property service's class; MinGW declares it but defines it only in
// oleacc.dll's import library, which the program need not load for it.
inline constexpr CLSID kAccPropServices{0xb5f8350b, 0x0548, 0x48b1, {0xa6, 0xee, 0x88, 0xbd, 0x00, 0xb4, 0xa5, 0xe7}};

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
