#pragma once

// A scene for the render tool: the control's size, then steps in order: parameters (each with
// its kind stated), Initialise, more parameters, Draw, and so on; every Draw is one frame.
//
//   # comment
//   size 100 82
//   set 2 string "Field"
//   set 3 double 0.5
//   set 4 ints 10 20 30          (also: doubles, strings, list; an empty vector has no items)
//   set 1 int 1                  (also: uint)
//   initialise
//   draw                         (or: draw timings)
//
// Pure: no platform calls.

#include <cstdint>
#include <list>
#include <optional>
#include <stdexcept>
#include <string>
#include <variant>
#include <vector>

namespace render {

using Value = std::variant<int, double, std::wstring, std::vector<int>, std::vector<double>, std::vector<std::wstring>,
                           std::list<std::wstring>, unsigned int>;

struct SetStep {
    std::int16_t id = 0;
    Value value;
};
struct InitialiseStep {};
struct DrawStep {
    bool timings = false;
};
using Step = std::variant<SetStep, InitialiseStep, DrawStep>;

struct Scene {
    int width = 0;
    int height = 0;
    std::vector<Step> steps;
    int drawCount() const;
};

class SceneError : public std::runtime_error {
public:
    SceneError(int line, const std::string& what);
    int line() const { return line_; }

private:
    int line_;
};

// Reads a scene; throws SceneError naming the line of the first fault.
Scene ParseScene(const std::wstring& text);

// Splits a line into words; a word in double quotes may hold blanks, \" and \\.
std::vector<std::wstring> SplitWords(const std::wstring& line);

// The file of frame n (from 1) of `frames` frames: the path itself for one frame, else
// "<path without .png>-<nnn>.png".
std::wstring FramePath(const std::wstring& path, int n, int frames);

} // namespace render
