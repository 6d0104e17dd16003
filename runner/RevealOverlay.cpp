#include "runner/RevealOverlay.h"

#include "engine/Engine.h"
#include "game/explore/GameMainBaseLayer.h"
#include "runner/StateProbe.h"

namespace runner {

namespace {
constexpr int kOverlayZ = 100000;
constexpr const char* kOverlayName = "revealOverlay";
constexpr float kLine = 3;

engine::Rgba colourOf(RevealArea::Kind kind) {
    switch (kind) {
    case RevealArea::Kind::hotspot:
        return {255, 230, 0, 230};
    case RevealArea::Kind::tapArea:
        return {0, 230, 255, 230};
    default:
        return {255, 80, 200, 230};
    }
}
} // namespace

RevealOverlay* RevealOverlay::create() {
    return engine::createPooled<RevealOverlay>();
}

void RevealOverlay::show(bool shown) {
    auto* scene = engine::Stage::getInstance()->getRunningScene();
    if (!scene) return;
    auto* existing = scene->getChildByName(kOverlayName);
    if (shown && !existing) scene->addChild(create(), kOverlayZ, kOverlayName);
    if (!shown && existing) existing->removeFromParent();
}

void RevealOverlay::draw(engine::Renderer& renderer, const engine::Affine&, uint8_t) {
    StateProbe probe;
    auto* layer = probe.frontLayer();
    if (!layer) return;
    for (const auto& area : layer->revealAreas()) {
        const engine::Rect& r = area.rect;
        engine::Rgba c = colourOf(area.kind);
        auto edge = [&](float x, float y, float w, float h) {
            renderer.fillRect(engine::Affine{1, 0, 0, 1, x, y}, w, h, c);
        };
        edge(r.getMinX(), r.getMinY(), r.size.width, kLine);
        edge(r.getMinX(), r.getMaxY() - kLine, r.size.width, kLine);
        edge(r.getMinX(), r.getMinY(), kLine, r.size.height);
        edge(r.getMaxX() - kLine, r.getMinY(), kLine, r.size.height);
    }
}

} // namespace runner
