#include "game/story/StoryChapter.h"

#include "engine/Engine.h"
#include "game/data/ProgressFlags.h"
#include "game/story/GameStoryLayer.h"
#include "game/story/GameStoryScene.h"

namespace StoryChapter {

void push(int chapter) {
    GameStoryScene* story = GameStoryScene::createStoryScene();
    if (!story) return;
    ProgressFlags::setInt(Flag::pendingStoryStep, chapter);
    engine::Stage::getInstance()->pushScene(story);
    story->getStoryLayer()->addDialogue(chapter);
}

void promise(int chapter) {
    ProgressFlags::setInt(Flag::pendingStoryStep, chapter);
}

void returnToPlay() {
    ProgressFlags::setInt(Flag::pendingStoryStep, 0);
    engine::Stage::getInstance()->popScene();
}

int unfinished() {
    int step = ProgressFlags::getInt(Flag::pendingStoryStep);
    return step >= firstChapterStep ? step : 0;
}

} // namespace StoryChapter
