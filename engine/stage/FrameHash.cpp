#include "engine/stage/FrameHash.h"

#include <cstring>

namespace engine {

template <class T> void FrameHash::add(const T& v) {
    unsigned char bytes[sizeof(T)];
    std::memcpy(bytes, &v, sizeof(T));
    for (unsigned char b : bytes) value_ = (value_ ^ b) * 1099511628211ull; // FNV-1a prime
}

void FrameHash::drawImage(const Image& image, const Rect& src, const Affine& toWorld, float w, float h,
                          Rgba tint) {
    add('i');
    add(image.id);
    add(src);
    add(toWorld);
    add(w);
    add(h);
    add(tint);
    add(globalAlpha_);
}

void FrameHash::fillRect(const Affine& toWorld, float w, float h, Rgba color) {
    add('f');
    add(toWorld);
    add(w);
    add(h);
    add(color);
    add(globalAlpha_);
}

void FrameHash::setClip(const Rect* world) {
    add('c');
    if (world) add(*world);
}

} // namespace engine
