#include "msxml/Com.h"
#include "msxml/Dom.h"

#include <windows.h>

#include <objbase.h>

#include <cstdio>

namespace msxml {

Apartment::Apartment()
{
    const HRESULT result = CoInitializeEx(nullptr, COINIT_MULTITHREADED);
    if (result == S_OK || result == S_FALSE) {
        joined_ = true;
    } else if (result != RPC_E_CHANGED_MODE) {
        // RPC_E_CHANGED_MODE means the thread already lives in a single-threaded apartment,
        // which serves the parser as well; anything else leaves COM unusable here.
        wchar_t code[16];
        std::swprintf(code, 16, L"0x%08lX", static_cast<unsigned long>(result));
        throw Error(std::wstring(L"COM cannot be used on this thread (") + code + L")");
    }
}

Apartment::Apartment(const Apartment&) : Apartment() {}

Apartment::~Apartment()
{
    if (joined_) CoUninitialize();
}

} // namespace msxml
