#include "game/dialogue/DialogueCollaborators.h"

void DialogueCollaborators::reset() {
    mainScene = [] { return static_cast<engine::Node*>(nullptr); };
    createNewGameScene = [] { return static_cast<engine::Scene*>(nullptr); };
    itemBar = [] { return static_cast<engine::Node*>(nullptr); };
    giveItem = [](int) {};
    removeItem = [](int) {};
    reserveItem = [](GameMainItem*) {};
    openItemCloseUp = [](int) {};
    clearItemCloseUpFlag = [] {};
    createViewPoint = [](int, int, int) { return static_cast<engine::Node*>(nullptr); };
    childFadeIn = [](engine::Node*, engine::Node*) {};
    afterBandmPlayEnd = [](engine::Node*) {};
    setBackgroundPicture = [](engine::Node*, const std::string&) {};
    hideBackgroundChild = [](engine::Node*, const std::string&) {};
    createMiniGame = [](const char*) { return static_cast<engine::Node*>(nullptr); };
    pushStoryChapter = [](int) {};
    storyOpeningStep4 = [](engine::Node*) {};
    hideHintVeil = [] {};
}

DialogueCollaborators& dialogueCollaborators() {
    static DialogueCollaborators hooks = [] {
        DialogueCollaborators h;
        h.reset();
        return h;
    }();
    return hooks;
}
