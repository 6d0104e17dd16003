#pragma once
// A small variant for property-list data: null, bool, int, double, text,
// dictionary and array.

#include <cstdint>
#include <string>
#include <unordered_map>
#include <variant>
#include <vector>

namespace engine {

class Value;
using Dict = std::unordered_map<std::string, Value>;
using List = std::vector<Value>;

class Value {
public:
    enum class Type { NONE, BOOLEAN, INTEGER, DOUBLE, STRING, DICT, LIST };

    Value() = default;
    Value(bool v) : data_(v) {}
    Value(int v) : data_(int64_t(v)) {}
    Value(int64_t v) : data_(v) {}
    Value(double v) : data_(v) {}
    Value(const char* v) : data_(std::string(v)) {}
    Value(std::string v) : data_(std::move(v)) {}
    Value(Dict v);
    Value(List v);
    Value(const Value& o);
    Value(Value&& o) noexcept;
    Value& operator=(const Value& o);
    Value& operator=(Value&& o) noexcept;
    ~Value();

    Type getType() const;

    // Conversions are lenient, as property lists are: numbers from text,
    // text from numbers; anything else gives the zero value. asInt clamps
    // out-of-range numbers to the int range and reads NaN and text that is
    // no number as 0.
    bool asBool() const;
    int asInt() const;
    double asDouble() const;
    std::string asString() const;
    const Dict& asDict() const;
    const List& asList() const;
    Dict& asDict();
    List& asList();

    bool operator==(const Value& o) const;

private:
    struct MapBox;
    struct VecBox;
    std::variant<std::monostate, bool, int64_t, double, std::string, MapBox*, VecBox*> data_;
};

} // namespace engine
