#include "KeyMessage.h"

namespace hooks {

std::intptr_t keyCode(std::uint32_t scanCode, std::uint32_t flags)
{
    const std::intptr_t code = static_cast<std::intptr_t>(scanCode & 0xFF);
    return (flags & flagExtended) != 0 ? 0xE000 + code : code;
}

std::optional<KeyMessage> keyMessage(unsigned transition, std::uint32_t vk, std::uint32_t scanCode,
                                     std::uint32_t flags)
{
    unsigned message = 0;
    if (transition == messageKeyDown || transition == messageSystemKeyDown) {
        message = messageKeyDown;
    } else if (transition == messageKeyUp || transition == messageSystemKeyUp) {
        message = messageKeyUp;
    } else {
        return std::nullopt;
    }
    return KeyMessage{message, vk, keyCode(scanCode, flags)};
}

} // namespace hooks
