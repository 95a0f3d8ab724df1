#pragma once

// A failure met while reading a configuration file leaves the reader naming where it happened:
// the file and, where there is one, the table or item being read, added to its message. The
// failure keeps its kind, so every catcher (and the crash report) sees what it saw before, with
// the place added.

#include <string>

namespace qiro {

// " (<item> in \"<file>\")", or " (in \"<file>\")" without an item. A message that names the
// file already gets only the item: " (<item>)", or nothing.
std::wstring placeSuffix(const std::wstring& message, const std::wstring& file, const std::wstring& item);

// Call inside a catch block: throws the caught failure again with the place added to its
// message: an xml::OpenFailedException, a qiro::NotFoundException, any other qiro::Exception
// (as a plain one), a std::invalid_argument or a std::out_of_range. Anything else (memory
// exhaustion, a failure without a message of its own) passes on unchanged.
[[noreturn]] void rethrowNamingPlace(const std::wstring& file, const std::wstring& item = std::wstring());

} // namespace qiro
