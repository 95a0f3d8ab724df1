#pragma once

// The drawing bases of the controls: ControlBase keeps the resource library, the background
// colour, four pens and two background image-list names; SwitchBase, EncoderBase and TableBase
// group helpers by the kind of control. Helpers that select one of the four pens leave it
// selected; what a helper makes for itself it puts back and deletes.

#include "qiro/ColourMath.h"
#include "qiro/Gdi.h"
#include "qiro/KeptResources.h"
#include "qiro/ResourceLibrary.h"

#include <string>

#include <windows.h>

// Fills rect with colour when active is exactly 1, otherwise with its grey.
void FillRectGreyed(HDC dc, const RECT& rect, int active, COLORREF colour);
// Fills rect with a solid colour.
void FillSolid(HDC dc, const RECT& rect, COLORREF colour);

class ControlBase {
public:
    // Every control's constructor names the library it is created with `resources` and hands it
    // on here, so that `library` in the constructor, as everywhere else, is the kept one below.
    explicit ControlBase(qiro::ResourceLibrary* resources);
    ControlBase(const ControlBase&) = delete;
    ControlBase& operator=(const ControlBase&) = delete;

    // Makes the four pens (deleting those of an earlier call) and fetches the background colour.
    void Initialise(int width, int height, const std::wstring& backgroundColourName);
    void SetBackgroundImages(std::wstring firstList, std::wstring secondList, int width, int height);
    // The first list only when first is exactly 1; a list the library does not know draws nothing.
    void DrawBackgroundImage(int first, HDC dc, int index, const POINT& at, UINT style);
    // The background colour when active is exactly 1, its grey otherwise.
    void FillBackground(HDC dc, const RECT& rect, int active);
    // A 1-px frame inside r; raised adds a black right edge just outside r.
    void DrawBevel(HDC dc, const RECT& r, bool sunken);
    // A closed 1-px outline on the rectangle's inner border.
    void DrawOutline(HDC dc, const RECT& r);
    // The same outline with one of the control's own pens (left selected); a null pen draws nothing.
    void DrawOutlineWith(HDC dc, const RECT& r, HPEN pen);

protected:
    ~ControlBase() = default;

private:
    qiro::KeptResources keptResources;

protected:
    // The library the control was created with, behind keptResources: each name is asked of
    // the library once.
    qiro::ResourceLibrary* library;
    COLORREF backgroundColour = 0;
    qiro::Pen lightPen;   // 0xABABAB
    qiro::Pen blackPen;   // 0x000000
    qiro::Pen darkPen;    // 0x282828
    qiro::Pen outlinePen; // 0x2E2E2E
    std::wstring firstBackgroundList;
    std::wstring secondBackgroundList;
    int backgroundWidth = 0;
    int backgroundHeight = 0;
};

class SwitchBase {
public:
    // A switch key face (39 x 15) at the bottom-left of cell, its label in the "Function Key" font.
    void DrawFunctionKey(HDC dc, const RECT& cell, qiro::ResourceLibrary* library, const std::wstring& label,
                         const std::wstring& baseColour, bool on, bool active, bool marked);
    // A small lock sign near the bottom-left of cell; wide only when wide is exactly 1.
    void DrawLockGlyph(HDC dc, const RECT& cell, COLORREF colour, int wide);
};

class EncoderBase {
public:
    // The fixed area (62, 49)-(82, 79) beside the knob, in the palette colour "Black".
    void FillBlackArea(HDC dc, qiro::ResourceLibrary* library);
};

class TableBase : public ControlBase {
public:
    explicit TableBase(qiro::ResourceLibrary* resources) : ControlBase(resources) {}
    // The standard background "Field Bright" of the table screens and of the other screens,
    // meters and curves that paint on it.
    void Initialise(int width, int height);

protected:
    ~TableBase() = default;
};

// The geometry of a function key for a cell (pure, shared by drawing and tests).
RECT FunctionKeyFace(const RECT& cell);
RECT LockGlyphRect(const RECT& cell);
