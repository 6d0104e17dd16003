// What a room photograph draws where it can be tapped: every label the
// picture places on itself lies inside one of the room's tap places (a
// hotspot, a tap area or an object), so a player who taps what is drawn hits
// it. The asset generator lists each placed label with its box.

#include "RoomsFixture.h"
#include "game/data/GameMainRoom.h"

#include <fstream>
#include <regex>
#include <sstream>

using namespace engine;

namespace roomtest {
namespace {

struct DrawnLabel {
    int roomId = 0;
    int picture = 0;
    std::string text;
    Rect box; // pixels of the photograph, y up as the nodes count it
    int pictureHeight = 0;
};

// Labels of the room photographs ("room_<id>_<picture>.jpg"), y turned upwards.
std::vector<DrawnLabel> roomLabels() {
    std::vector<DrawnLabel> labels;
    std::ifstream in(HALVARD_PLACED_LABELS);
    const std::regex roomPhoto(R"(room_(\d+)_(\d+)\.jpg$)");
    for (std::string line; std::getline(in, line);) {
        std::istringstream fields(line);
        std::string path, box, text;
        std::getline(fields, path, '\t');
        std::getline(fields, box, '\t');
        std::getline(fields, text);
        std::smatch m;
        if (!std::regex_search(path, m, roomPhoto)) continue;
        float x, y, w, h;
        std::istringstream(box) >> x >> y >> w >> h;
        labels.push_back({std::stoi(m[1]), std::stoi(m[2]), text, Rect(x, y, w, h), 0});
    }
    return labels;
}

// A world rectangle in the background's own coordinates.
Rect inBackground(Node* background, const Rect& world) {
    Vec2 a = background->convertToNodeSpace({world.getMinX(), world.getMinY()});
    Vec2 b = background->convertToNodeSpace({world.getMaxX(), world.getMaxY()});
    return Rect(std::min(a.x, b.x), std::min(a.y, b.y), std::abs(b.x - a.x), std::abs(b.y - a.y));
}

bool holds(const Rect& outer, const Rect& inner, float slack) {
    return inner.getMinX() >= outer.getMinX() - slack && inner.getMaxX() <= outer.getMaxX() + slack &&
           inner.getMinY() >= outer.getMinY() - slack && inner.getMaxY() <= outer.getMaxY() + slack;
}

class PhotoLabelsTest : public RoomTest {};

TEST_F(PhotoLabelsTest, EveryPlacedLabelLiesInsideAPlaceThatCanBeTapped) {
    std::vector<DrawnLabel> labels = roomLabels();
    ASSERT_FALSE(labels.empty()) << "no labels listed in " << HALVARD_PLACED_LABELS;
    for (const DrawnLabel& label : labels) {
        SCOPED_TRACE("room " + std::to_string(label.roomId) + " picture " + std::to_string(label.picture) +
                     ": \"" + label.text + "\"");
        GameApplication::getRoomMapInstance()->at(std::to_string(label.roomId))->setStatus(label.picture);
        GameMainBaseLayer* room = enter(label.roomId);
        ASSERT_NE(room, nullptr);
        Node* background = room->background;
        float height = background->getContentSize().height;
        Rect box(label.box.origin.x, height - label.box.getMaxY(), label.box.size.width,
                 label.box.size.height);
        bool inside = false;
        std::string places;
        // The places shown by the reveal key, and the pictures a tap answers
        // to while they are hidden (the television's light before it has power).
        std::vector<std::pair<std::string, Rect>> candidates;
        for (const RevealArea& area : room->revealAreas())
            candidates.push_back({area.key, inBackground(background, area.rect)});
        for (Node* child : background->getChildren())
            if (!child->isVisible()) candidates.push_back({child->getName(), child->getBoundingBox()});
        for (const auto& [key, r] : candidates) {
            inside = inside || holds(r, box, 2);
            places += " [" + key + " " + std::to_string(int(r.getMinX())) + "," +
                      std::to_string(int(r.getMinY())) + " " + std::to_string(int(r.size.width)) + "x" +
                      std::to_string(int(r.size.height)) + "]";
        }
        EXPECT_TRUE(inside) << "label at " << box.getMinX() << "," << box.getMinY() << " " << box.size.width
                            << "x" << box.size.height << "; places:" << places;
    }
}

} // namespace
} // namespace roomtest
