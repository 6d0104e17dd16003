#pragma once
// Finds Japanese in a text the game shows: the checks that an English game
// shows no kana, kanji or full-width forms read it.

#include <cstddef>
#include <string>

namespace gametest {

// The first code point of the text in the kana, CJK or full-width blocks, or 0.
inline char32_t firstJapanese(const std::string& text) {
    for (size_t i = 0; i < text.size();) {
        unsigned char c = static_cast<unsigned char>(text[i]);
        int length = c < 0x80 ? 1 : c < 0xe0 ? 2 : c < 0xf0 ? 3 : 4;
        char32_t cp = length == 1 ? c : c & (0xff >> (length + 1));
        for (int k = 1; k < length && i + k < text.size(); ++k) cp = (cp << 6) | (text[i + k] & 0x3f);
        i += size_t(length);
        if ((cp >= 0x3000 && cp <= 0x30ff) || (cp >= 0x4e00 && cp <= 0x9fff) ||
            (cp >= 0xff00 && cp <= 0xffef))
            return cp;
    }
    return 0;
}

} // namespace gametest
