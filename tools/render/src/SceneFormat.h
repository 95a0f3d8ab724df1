#pragma once

// Writes a scene in the format that ParseScene reads (Scene.h), so that the calls the fuzzer made
// can be replayed: every text quoted with its control characters and lone surrogates escaped,
// doubles exact, NaN and infinities by name. Pure.

#include "Scene.h"

#include <string>
#include <vector>

namespace render {

// A text as a quoted scene word.
std::wstring QuoteText(const std::wstring& text);

// A double as a scene word that reads back to the same value ("nan", "inf", "-inf" included).
std::wstring DoubleWord(double value);

// The scene with `comments` as "# " lines before it.
std::wstring FormatScene(const Scene& scene, const std::vector<std::wstring>& comments = {});

} // namespace render
