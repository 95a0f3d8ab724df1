#pragma once

// What the system says an error code means, for one line of the tool's output.

#include <string>

namespace render {

// The system's text for the code on one line, without its closing full stop, then
// " (error <code>)"; a "%1" in the text reads "the file". Only the number when the system has no
// text for it.
std::wstring SystemErrorText(unsigned long code);

} // namespace render
