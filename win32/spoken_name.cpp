#include "win32/spoken_name.h"

#include <initguid.h> // the property's and the interface's GUIDs are defined here, not linked
#include <oleacc.h>

namespace zorvane::win32 {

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
