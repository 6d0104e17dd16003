#pragma once
// Reads every value of a property list the ways the game reads them.

#include "engine/base/Value.h"

namespace fuzz {

inline size_t walk(const engine::Value& v, int depth = 0) {
    size_t n = size_t(v.asBool()) + size_t(v.asInt() & 1) + v.asString().size();
    (void)v.asDouble();
    if (depth > 64) return n;
    for (const auto& [key, item] : v.asDict()) n += key.size() + walk(item, depth + 1);
    for (const auto& item : v.asList()) n += walk(item, depth + 1);
    return n;
}

} // namespace fuzz
