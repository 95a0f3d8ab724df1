#pragma once

// The interface through which the graphical user interface drives a control: parameters, one
// Initialise with the size, any number of Draw calls, then Destroy. Every control library has
// the same slot order and exports only CreateControl.

#include "qiro/ResourceLibrary.h"

#include <cstdint>
#include <list>
#include <string>
#include <vector>

#include <windows.h>

namespace qiro {

class Control {
public:
    virtual void Initialise(int width, int height) = 0;
    virtual void Draw(HDC dc, int width, int height, bool showTimings) = 0;

    // One overload per kind of value a control reads; the two integer overloads and the
    // character-pointer overload carry the integer and the string kind.
    virtual bool SetValue(std::int16_t id, int value) = 0;
    virtual bool SetValue(std::int16_t id, const double& value) = 0;
    virtual bool SetValue(std::int16_t id, const std::wstring& value) = 0;
    virtual bool SetValue(std::int16_t id, const std::vector<int>& value) = 0;
    virtual bool SetValue(std::int16_t id, const std::vector<double>& value) = 0;
    virtual bool SetValue(std::int16_t id, const std::vector<std::wstring>& value) = 0;
    virtual bool SetValue(std::int16_t id, const std::list<std::wstring>& value) = 0;
    virtual bool SetValue(std::int16_t id, unsigned int value) = 0;
    virtual bool SetValue(std::int16_t id, const wchar_t* value) = 0;

    // True when values is not empty and every id was accepted; one value per id, in order.
    virtual bool SetValues(const std::vector<std::uint16_t>& ids, const std::vector<int>& values) = 0;
    virtual bool SetValues(const std::vector<std::uint16_t>& ids, const std::vector<double>& values) = 0;
    virtual bool SetValues(const std::vector<std::uint16_t>& ids, const std::vector<std::wstring>& values) = 0;

    // Ends the control; the pointer is dead afterwards.
    virtual void Destroy() = 0;

protected:
    ~Control() = default;
};

} // namespace qiro

// The one export of every control library (ordinal 1).
using CreateControlFunction = qiro::Control* (*)(qiro::ResourceLibrary* library);
