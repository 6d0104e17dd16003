#include "engine/base/Value.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdlib>

namespace engine {

namespace {

int clampToInt(int64_t v) {
    return v < INT_MIN ? INT_MIN : v > INT_MAX ? INT_MAX : int(v);
}

int clampToInt(double v) {
    if (std::isnan(v)) return 0;
    // The limits are tested before the cast because converting an out-of-range double to int is
    // undefined. 3e9 becomes INT_MAX, and -2.9 truncates to -2.
    return v <= double(INT_MIN) ? INT_MIN : v >= double(INT_MAX) ? INT_MAX : int(v);
}

// Leading integer of a text as atoi reads it, without its overflow.
int64_t leadingInteger(const std::string& s) {
    // Stops at the first non-digit and saturates at the 64-bit limits: "12px" gives 12, "abc"
    // gives 0.
    long long v = std::strtoll(s.c_str(), nullptr, 10);
    return int64_t(v);
}

} // namespace

struct Value::MapBox {
    Dict map;
};
struct Value::VecBox {
    List vec;
};

Value::Value(Dict v) : data_(new MapBox{std::move(v)}) {}
Value::Value(List v) : data_(new VecBox{std::move(v)}) {}

Value::Value(const Value& o) {
    *this = o;
}

Value::Value(Value&& o) noexcept : data_(o.data_) {
    // The source must forget its box, or both destructors would delete it.
    o.data_ = std::monostate{};
}

Value& Value::operator=(const Value& o) {
    if (this == &o) return *this;
    Value copy;
    if (auto m = std::get_if<MapBox*>(&o.data_))
        copy.data_ = new MapBox{(*m)->map};
    else if (auto v = std::get_if<VecBox*>(&o.data_))
        copy.data_ = new VecBox{(*v)->vec};
    else
        copy.data_ = o.data_;
    // The copy is complete before the swap, so a failed allocation leaves this value untouched,
    // and assigning from an element nested inside this value works. The old contents are deleted
    // along with the local.
    std::swap(data_, copy.data_);
    return *this;
}

Value& Value::operator=(Value&& o) noexcept {
    if (this == &o) return *this;
    // The old contents move into o and live until o is destroyed or reassigned.
    std::swap(data_, o.data_);
    return *this;
}

Value::~Value() {
    if (auto m = std::get_if<MapBox*>(&data_))
        delete *m;
    else if (auto v = std::get_if<VecBox*>(&data_))
        delete *v;
}

Value::Type Value::getType() const {
    // Relies on Type listing its kinds in the same order as the variant's alternatives; change
    // both together.
    return Type(data_.index());
}

bool Value::asBool() const {
    switch (getType()) {
    case Type::BOOLEAN:
        return std::get<bool>(data_);
    case Type::INTEGER:
        return std::get<int64_t>(data_) != 0;
    case Type::DOUBLE:
        return std::get<double>(data_) != 0;
    case Type::STRING: {
        const auto& s = std::get<std::string>(data_);
        // Case matters and only a leading integer counts: "2x" is true, while "yes" and "0.5" are
        // false.
        return s == "true" || s == "YES" || leadingInteger(s) != 0;
    }
    default:
        return false;
    }
}

int Value::asInt() const {
    switch (getType()) {
    case Type::BOOLEAN:
        return std::get<bool>(data_) ? 1 : 0;
    case Type::INTEGER:
        return clampToInt(std::get<int64_t>(data_));
    case Type::DOUBLE:
        return clampToInt(std::get<double>(data_));
    case Type::STRING:
        return clampToInt(leadingInteger(std::get<std::string>(data_)));
    default:
        return 0;
    }
}

double Value::asDouble() const {
    switch (getType()) {
    case Type::BOOLEAN:
        return std::get<bool>(data_) ? 1 : 0;
    case Type::INTEGER:
        return double(std::get<int64_t>(data_));
    case Type::DOUBLE:
        return std::get<double>(data_);
    case Type::STRING:
        return std::strtod(std::get<std::string>(data_).c_str(), nullptr);
    default:
        return 0;
    }
}

std::string Value::asString() const {
    switch (getType()) {
    case Type::BOOLEAN:
        return std::get<bool>(data_) ? "true" : "false";
    case Type::INTEGER:
        return std::to_string(std::get<int64_t>(data_));
    case Type::DOUBLE: {
        // Gives six decimals, so 0.5 reads "0.500000".
        std::string s = std::to_string(std::get<double>(data_));
        return s;
    }
    case Type::STRING:
        return std::get<std::string>(data_);
    default:
        return "";
    }
}

namespace {
const Dict kEmptyMap;
const List kEmptyVector;
} // namespace

const Dict& Value::asDict() const {
    if (auto m = std::get_if<MapBox*>(&data_)) return (*m)->map;
    return kEmptyMap;
}

const List& Value::asList() const {
    if (auto v = std::get_if<VecBox*>(&data_)) return (*v)->vec;
    return kEmptyVector;
}

Dict& Value::asDict() {
    if (!std::holds_alternative<MapBox*>(data_)) *this = Value(Dict{});
    return std::get<MapBox*>(data_)->map;
}

List& Value::asList() {
    if (!std::holds_alternative<VecBox*>(data_)) *this = Value(List{});
    return std::get<VecBox*>(data_)->vec;
}

bool Value::operator==(const Value& o) const {
    if (getType() != o.getType()) return false;
    switch (getType()) {
    case Type::DICT:
        return asDict() == o.asDict();
    case Type::LIST:
        return asList() == o.asList();
    default:
        return data_ == o.data_;
    }
}

} // namespace engine
