#include "runner/PlaceRecorder.h"

#include "game/explore/GameMainBaseLayer.h"
#include "runner/StateProbe.h"

#include <cmath>
#include <fstream>
#include <sstream>

namespace runner {
namespace {

using engine::Rect;
using engine::Vec2;

std::string line(const std::string& path, const std::string& kind, Rect r, const std::string& key) {
    std::ostringstream out;
    out << path << '\t' << kind << '\t' << std::lround(r.origin.x) << ' ' << std::lround(r.origin.y) << ' '
        << std::lround(r.size.width) << ' ' << std::lround(r.size.height) << '\t' << key;
    return out.str();
}

} // namespace

void PlaceRecorder::look(const StateProbe& probe) {
    GameMainBaseLayer* layer = probe.frontLayer();
    const auto photo = probe.photo();
    if (!layer || !photo || photo->placeholder || !layer->background) return;
    engine::Node* background = layer->background;
    const float height = background->getContentSize().height;
    // A window rectangle in the photograph's pixels, y turned downwards.
    const auto inPhoto = [&](const Rect& world) {
        const Vec2 a = background->convertToNodeSpace({world.getMinX(), world.getMinY()});
        const Vec2 b = background->convertToNodeSpace({world.getMaxX(), world.getMaxY()});
        const float top = std::max(a.y, b.y);
        return Rect(std::min(a.x, b.x), height - top, std::abs(b.x - a.x), std::abs(b.y - a.y));
    };
    const auto note = [&](const char* kind, const Rect& world, const std::string& key) {
        const Rect r = inPhoto(world);
        places_.insert({photo->file, kind, int(std::lround(r.origin.x)), int(std::lround(r.origin.y)),
                        int(std::lround(r.size.width)), int(std::lround(r.size.height)), key});
    };
    if (const auto spot = probe.viewSpot()) note("spot", spot->rect, std::to_string(spot->hotspotId));
    for (const RevealArea& area : layer->revealAreas()) {
        const char* kind = area.kind == RevealArea::Kind::hotspot   ? "hotspot"
                           : area.kind == RevealArea::Kind::tapArea ? "tap"
                                                                    : "object";
        note(kind, area.rect, area.key);
    }
}

bool PlaceRecorder::writeInto(const std::string& file) const {
    std::set<std::string> lines;
    {
        std::ifstream in(file);
        for (std::string l; std::getline(in, l);)
            if (!l.empty()) lines.insert(l);
    }
    for (const auto& [path, kind, x, y, w, h, key] : places_)
        lines.insert(line(path, kind, Rect(float(x), float(y), float(w), float(h)), key));
    std::ofstream out(file, std::ios::trunc);
    for (const std::string& l : lines) out << l << '\n';
    return bool(out);
}

} // namespace runner
