#pragma once

// The sixty keys of the on-screen keyboard in drawing order: where each lies and the size whose
// image lists draw it. The same for every keyboard. Pure.

#include "qiro/drawing/Box.h"

#include <array>
#include <string>

namespace qiro::screens {

enum class KeySize { Size50x50, Size150x50, Size75x100, Size125x50, Size75x50, Size400x50, LeftArrow, RightArrow };

struct KeyPlace {
    qiro::drawing::Box rect; // right and bottom exclusive
    KeySize size;
};

inline constexpr int kKeyCount = 60;
// Keys 0 to 57 carry a caption; the two arrow keys (58, 59) none.
inline constexpr int kCaptionedKeys = 58;
// The first key of the third row, drawn pressed by the caps flag.
inline constexpr int kCapsKey = 28;

const std::array<KeyPlace, kKeyCount>& KeyboardKeys();

// Every key size once, in the order the sizes first appear on the keyboard.
inline constexpr std::array<KeySize, 8> kKeySizes{KeySize::Size50x50,  KeySize::Size150x50, KeySize::Size75x100,
                                                  KeySize::Size125x50, KeySize::Size75x50,  KeySize::Size400x50,
                                                  KeySize::LeftArrow,  KeySize::RightArrow};

// The image list of a key size: "SCREEN KEYB Setup Key SZ 50_50 Deselect" (not pressed) or
// "... Select" (pressed); the arrows "SCREEN KEYB Setup Left Arrow Key Deselect" and so on.
std::wstring KeyImageListName(KeySize size, bool pressed);

} // namespace qiro::screens
