#include "win32/spoken_name.h"

#include <initguid.h> // the property's and the interface's GUIDs are defined here, not linked
#include <oleacc.h>

namespace zorvane::win32 {

namespace {

// The property service's class; MinGW declares it but ships it only in
// an import library of oleacc.dll, which the program need not load for it.
constexpr CLSID kAccPropServices{0xb5f8350b, 0x0548, 0x48b1, {0xa6, 0xee, 0x88, 0xbd, 0x00, 0xb4, 0xa5, 0xe7}};

} // namespace

SpokenName::~SpokenName()
{
    if (services_)
        services_->Release();
    if (comStarted_)
        CoUninitialize();
}

IAccPropServices* SpokenName::Services()
{
    if (tried_)
        return services_;
    tried_ = true;
    // S_FALSE: COM was already started on this thread; either way it is
    // ours to balance. RPC_E_CHANGED_MODE: started otherwise, still usable.
    const HRESULT started = CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
    comStarted_ = SUCCEEDED(started);
    void* made = nullptr;
    if (SUCCEEDED(CoCreateInstance(kAccPropServices, nullptr, CLSCTX_INPROC_SERVER, IID_IAccPropServices, &made)))
        services_ = static_cast<IAccPropServices*>(made);
    return services_;
}

bool SpokenName::Set(HWND window, const std::wstring& text)
{
    IAccPropServices* const services = Services();
    if (!services || !window)
        return false;
    MSAAPROPID name = PROPID_ACC_NAME;
    if (text.empty())
        return SUCCEEDED(services->ClearHwndProps(window, OBJID_CLIENT, CHILDID_SELF, &name, 1));
    return SUCCEEDED(
        services->SetHwndPropStr(window, OBJID_CLIENT, CHILDID_SELF, name, const_cast<LPWSTR>(text.c_str())));
}

} // namespace zorvane::win32
