#include "game/dialogue/MemoStamp.h"

#include <string>
#include <vector>

using namespace engine;

Sprite* runMemoStamp(int n, Vec2 at, std::function<void()> after) {
    Scene* scene = Stage::getInstance()->getRunningScene();
    if (!scene) {
        if (after) after();
        return nullptr;
    }
    Sprite* stamp = Sprite::create("GameMain/GameMemo/dialouge_saveNote_" + std::to_string(n) + ".png");
    stamp->setPosition(at);
    scene->addChild(stamp);
    std::vector<TimedAction*> steps = {ScaleTo::create(0, 0),
                                       ScaleTo::create(0.06f, 1.05f),
                                       ScaleTo::create(0.08f, 0.95f),
                                       ScaleTo::create(1.0f, 1.0f),
                                       Wait::create(1.0f),
                                       FadeOut::create(0.5f)};
    if (after) steps.push_back(Call::create(std::move(after)));
    steps.push_back(RemoveFromParent::create());
    stamp->runAction(Sequence::create(steps));
    return stamp;
}

Vec2 memoStampPlace(const Size& screen) {
    return Vec2(0.5f * screen.width, 0.5f * screen.height);
}
