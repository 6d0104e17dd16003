#include "runner/SceneKinds.h"

#include "engine/Engine.h"
#include "engine/ui/Button.h"
#include "game/dialogue/GameDialogueLayer.h"
#include "game/explore/GameMainScene.h"
#include "game/items/GameMainItemView.h"
#include "game/panels/WebViewLayer.h"
#include "game/story/GameStoryScene.h"
#include "game/title/GameHomeScene.h"
#include "runner/StateProbe.h"

namespace runner {

std::string kindOfScene(engine::Scene* scene) {
    if (!scene) return "other";
    if (dynamic_cast<GameHomeScene*>(scene)) return "title";
    if (dynamic_cast<GameStoryScene*>(scene)) return "story";
    // Tested before the main scene, so a main scene with a web view among its direct children is
    // "web"; title and story scenes keep their own kind.
    for (auto* child : scene->getChildren())
        if (dynamic_cast<WebViewLayer*>(child)) return "web";
    if (dynamic_cast<GameMainScene*>(scene)) return "main";
    return "other";
}

std::vector<std::string> shownDialogueLines(engine::Scene* scene) {
    std::vector<std::string> out;
    for (auto* n : visibleNodes(scene)) {
        auto* box = dynamic_cast<GameDialogueLayer*>(n);
        // A box that was never started shows nothing and does not count.
        if (!box || box->isFinished() || !box->getTextLabel()) continue;
        const std::string& text = box->getTextLabel()->getString();
        if (!text.empty()) out.push_back(text);
    }
    return out;
}

bool isTappable(engine::Node* node) {
    return dynamic_cast<engine::MenuItem*>(node) != nullptr ||
           dynamic_cast<engine::ui::Button*>(node) != nullptr;
}

std::optional<engine::Vec2> barSlotCenter(int slot) {
    auto* bar = GameMainItemView::sharedItemView();
    if (!bar || slot < 0 || slot >= GameMainItemView::slotCount) return std::nullopt;
    // Scrolled into view first, as a player would drag the bar.
    bar->scrollToSlot(slot);
    auto* inner = bar->itemScrollView->getScrollArea();
    return inner->convertToWorldSpace({bar->slotSize * (float(slot) + 0.5f), bar->slotSize * 0.5f});
}

} // namespace runner
