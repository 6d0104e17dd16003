// The host bridge's UTF-8 to UTF-16 conversion: any bytes give well-formed
// UTF-16 (surrogates only in pairs), and valid UTF-8 comes back unchanged
// when encoded again.

#include "JniText.h"

#include <cstdlib>
#include <string>

namespace {

std::string toUtf8(const std::u16string& text) {
    std::string out;
    for (size_t i = 0; i < text.size(); ++i) {
        char32_t cp = text[i];
        if (cp >= 0xD800 && cp <= 0xDBFF) {
            if (i + 1 >= text.size() || text[i + 1] < 0xDC00 || text[i + 1] > 0xDFFF) std::abort();
            cp = 0x10000 + ((cp - 0xD800) << 10) + (text[++i] - 0xDC00);
        } else if (cp >= 0xDC00 && cp <= 0xDFFF) {
            std::abort();
        }
        if (cp < 0x80) {
            out += char(cp);
        } else if (cp < 0x800) {
            out += char(0xC0 | (cp >> 6));
            out += char(0x80 | (cp & 0x3F));
        } else if (cp < 0x10000) {
            out += char(0xE0 | (cp >> 12));
            out += char(0x80 | ((cp >> 6) & 0x3F));
            out += char(0x80 | (cp & 0x3F));
        } else {
            out += char(0xF0 | (cp >> 18));
            out += char(0x80 | ((cp >> 12) & 0x3F));
            out += char(0x80 | ((cp >> 6) & 0x3F));
            out += char(0x80 | (cp & 0x3F));
        }
    }
    return out;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string utf8(reinterpret_cast<const char*>(data), size);
    std::u16string text = hosts::utf8ToUtf16(utf8);
    if (text.size() > utf8.size()) std::abort();
    std::string back = toUtf8(text);
    // Without a replacement character the input was valid and must match.
    if (text.find(u'\uFFFD') == std::u16string::npos && back != utf8) std::abort();
    return 0;
}
