#pragma once
// Writes down, while a script plays, every tappable place of every
// photograph shown: the open view's hotspot, the hotspots, tap areas and
// objects, each in pixels of the photograph (origin at the top left, y
// downwards, as the asset generator draws). The asset generator stands the
// drawn objects of a scene on these rectangles.

#include <map>
#include <set>
#include <string>
#include <tuple>

namespace runner {

class StateProbe;

class PlaceRecorder {
public:
    // Notes what the front photograph offers now.
    void look(const StateProbe& probe);
    // Adds the places noted to the file ("PATH<TAB>KIND<TAB>X Y W H<TAB>KEY"
    // per line, sorted, each once, with what the file held already).
    bool writeInto(const std::string& file) const;

private:
    using Place = std::tuple<std::string, std::string, int, int, int, int, std::string>;
    std::set<Place> places_;
};

} // namespace runner
