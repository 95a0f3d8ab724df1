#pragma once

// The outside plug-in "MessageLog": the console's message log.

#include "qiro/Plugin.h"

#include <string>

namespace messagelog {

class MessageLog {
public:
    virtual void log(const long& level, const std::wstring& source, const std::wstring& text) = 0;

protected:
    ~MessageLog() = default;
};

using QiroMessageLog = qiro::ServicePlugin<MessageLog>;

} // namespace messagelog
