// Posts the numbers of the plug-in event messages, with made-up parameters, to the window
// whose handle is the first argument, as any program of the same logon session can. Exits with
// the number of posts that failed (2 without a usable handle).

#include <windows.h>

#include <cstdint>
#include <cwchar>

int wmain(int argc, wchar_t** argv)
{
    if (argc < 2) return 2;
    const auto value = static_cast<std::uintptr_t>(std::wcstoull(argv[1], nullptr, 10));
    HWND window = reinterpret_cast<HWND>(value);
    if (!IsWindow(window)) return 2;
    const WPARAM forged[] = {1, 0x10, 0xDEADBEEF, static_cast<WPARAM>(-1), 0};
    int failed = 0;
    for (UINT message = WM_USER + 1; message <= WM_USER + 6; ++message) {
        for (const WPARAM wParam : forged) {
            if (!PostMessageW(window, message, wParam, 1)) ++failed;
        }
    }
    return failed;
}
