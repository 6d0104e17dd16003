#pragma once
// One finger on the screen, in design units.

#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"

namespace engine {

class Touch : public Ref {
public:
    static Touch* create(int id, Vec2 location);
    Vec2 getLocation() const { return location_; }
    Vec2 getStartLocation() const { return start_; }
    void moveTo(Vec2 location) {
        previous_ = location_;
        location_ = location;
    }

private:
    Touch() = default;
    int id_ = 0;
    Vec2 location_, previous_, start_;
};

// What listeners receive beside the touch; kept for the familiar signature.
class Event {
public:
    enum class Type { TOUCH, ACCELERATION };
    explicit Event(Type t) : type_(t) {}
    Type getType() const { return type_; }

private:
    Type type_;
};

struct Acceleration {
    double x = 0, y = 0, z = 0; // in g
    double timestamp = 0;
};

} // namespace engine
