#pragma once

// Numbers read from XML text: decimal, in the classic locale whatever the user's locale is.
// Leading white space and a sign are allowed; the number ends at the first character that
// cannot continue it ("12abc" is 12, "10.5" read as a long is 10). Text that does not start
// with a number, or a number outside the type's range, gives 0.

#include <string_view>

namespace xmlservice {

long parseLong(std::wstring_view text);
double parseDouble(std::wstring_view text);

} // namespace xmlservice
