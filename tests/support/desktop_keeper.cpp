// Started once per test session with its output sent nowhere: it makes Wine start its desktop
// process now, so that process never inherits a test's output pipe (which would keep that test
// "running" until the whole suite ends), and keeps the desktop alive until the session stops it.

#include <windows.h>

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR commandLine, int)
{
    HDC screen = GetDC(nullptr);
    if (screen != nullptr) ReleaseDC(nullptr, screen);
    // Tell the session the desktop is up: create the file named on the command line.
    if (commandLine != nullptr && *commandLine != L'\0') {
        HANDLE ready = CreateFileW(commandLine, GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
        if (ready != INVALID_HANDLE_VALUE) CloseHandle(ready);
    }
    Sleep(INFINITE);
    return 0;
}
