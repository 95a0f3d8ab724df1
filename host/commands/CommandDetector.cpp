/*
 * Recognises command words typed one letter at a time. Each released letter key is appended to a
 * buffer capped at the longest word's length, and the buffer's ending is compared with each word
 * in the table. The matching row is cast to Command, so the enum must list its values in table
 * order.
 */
#include "CommandDetector.h"

#include <algorithm>

namespace host::commands {

std::size_t longestCommandWord()
{
    // The longest length is computed once, on the first call, and kept in a function-local static.
    static const std::size_t longest = [] {
        std::size_t length = 0;
        for (const wchar_t* word : commandWords) length = std::max(length, std::wstring(word).size());
        return length;
    }();
    return longest;
}

Command CommandDetector::keyReleased(unsigned virtualKey)
{
    // Digits, punctuation and codes outside 'A' to 'Z' return early and leave the buffer
    // untouched, so "SHUT7DOWN" still ends in SHUTDOWN.
    if (virtualKey < 'A' || virtualKey > 'Z') return Command::None;
    buffer_ += static_cast<wchar_t>(virtualKey);
    // Each call adds one letter, so dropping the first one keeps the buffer at no more than 16
    // letters.
    if (buffer_.size() > longestCommandWord()) buffer_.erase(0, 1);
    for (std::size_t row = 0; row < commandWords.size(); ++row) {
        const std::wstring word = commandWords[row];
        if (buffer_.size() >= word.size() && buffer_.compare(buffer_.size() - word.size(), word.size(), word) == 0)
            return static_cast<Command>(row);
    }
    return Command::None;
}

} // namespace host::commands
