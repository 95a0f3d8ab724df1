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
//   set 5 chars "Gain"           (a string through the character-pointer overload)
//   setvalues ints 2 7 8 1 0     (SetValues of ints, doubles or strings: the number of ids,
//                                 the ids, then the values, as many or as few as there are)
//   initialise                   (or: initialise <width> <height>, from 0 x 0; later draws
//                                 use that size)
//   draw                         (or: draw timings)
//
// A quoted text may hold blanks and the escapes \" \\ \n \r \t and \uXXXX (four hex digits);
// a backslash before anything else stays as it is. Pure: no platform calls.

#include <cstdint>
#include <list>
#include <optional>
#include <stdexcept>
#include <string>
#include <variant>
#include <vector>

namespace render {

// A string handed to the control through SetValue's character-pointer overload.
struct CharsText {
    std::wstring text;
    friend bool operator==(const CharsText&, const CharsText&) = default;
};

// One alternative per SetValue overload; the index of the alternative is the value's kind.
using Value = std::variant<int, double, std::wstring, std::vector<int>, std::vector<double>, std::vector<std::wstring>,
                           std::list<std::wstring>, unsigned int, CharsText>;
inline constexpr size_t kKindCount = std::variant_size_v<Value>;
inline constexpr size_t kIntsKind = 3, kDoublesKind = 4, kStringsKind = 5;

// The scene word of a kind ("int", "double", ... "chars").
const wchar_t* KindName(size_t kind);

struct SetStep {
    std::int16_t id = 0;
    Value value;
};
// SetValues: values holds a vector of ints, doubles or strings; its length may differ from
// the number of ids.
struct SetValuesStep {
    std::vector<std::uint16_t> ids;
    Value values;
};
struct InitialiseStep {
    std::optional<int> width, height; // the scene's size when absent
};
struct DrawStep {
    bool timings = false;
};
using Step = std::variant<SetStep, SetValuesStep, InitialiseStep, DrawStep>;

struct Scene {
    int width = 0;
    int height = 0;
    std::vector<Step> steps;
    // The line of the scene's text that each step came from, counted from 1 (comments, blank
    // lines and the size are no steps); empty for a scene that was not read from text.
    std::vector<int> stepLines{};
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

// Splits a line into words; a word in double quotes may hold blanks and escapes.
std::vector<std::wstring> SplitWords(const std::wstring& line);

// The file of frame n (from 1) of `frames` frames: the path itself for one frame, else
// "<path without .png>-<nnn>.png".
std::wstring FramePath(const std::wstring& path, int n, int frames);

} // namespace render
