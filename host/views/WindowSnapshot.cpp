#include "WindowSnapshot.h"

#include "ViewHandles.h"

namespace host {

bool saveWindowSnapshot(HWND window, const std::wstring& path)
{
    RECT box;
    if (!GetWindowRect(window, &box)) return false;
    const int width = box.right - box.left;
    const int height = box.bottom - box.top;
    if (width <= 0 || height <= 0) return false;

    BITMAPINFO info = {};
    info.bmiHeader.biSize = sizeof info.bmiHeader;
    info.bmiHeader.biWidth = width;
    info.bmiHeader.biHeight = height; // bottom-up, as every viewer reads it
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    void* bits = nullptr;
    MemoryDc memory(CreateCompatibleDC(nullptr));
    if (!memory) return false;
    GdiObject bitmap(CreateDIBSection(memory.get(), &info, DIB_RGB_COLORS, &bits, nullptr, 0));
    if (!bitmap || bits == nullptr) return false;
    {
        // The screen's pixels: the list and bars are drawn by their own controls.
        WindowDc screen(nullptr);
        Selection selected(memory.get(), bitmap.get());
        if (!BitBlt(memory.get(), 0, 0, width, height, screen.get(), box.left, box.top, SRCCOPY)) return false;
        GdiFlush();
    }

    const DWORD imageSize = static_cast<DWORD>(width) * static_cast<DWORD>(height) * 4;
    BITMAPFILEHEADER header = {};
    header.bfType = 0x4D42; // "BM"
    header.bfOffBits = sizeof header + sizeof info.bmiHeader;
    header.bfSize = header.bfOffBits + imageSize;
    FileHandle file(CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr));
    if (!file) return false;
    // A short write (a full disk) is a failure too, not a saved picture.
    const auto write = [&file](const void* data, DWORD size) {
        DWORD written = 0;
        return WriteFile(file.get(), data, size, &written, nullptr) && written == size;
    };
    return write(&header, sizeof header) && write(&info.bmiHeader, sizeof info.bmiHeader) && write(bits, imageSize);
}

} // namespace host
