#pragma once
// The hint panel of the play HUD: fifteen hint topics in a scrolling column.
// A topic is hidden until the story reaches its chapter, then locked; sharing
// the invitation unlocks it, and from then on tapping it plays a short mail
// dialogue giving the hint. The HUD creates it once, hidden, and opens it.
//
// Topic states are the progress flags of ProgressFlags::hintTopic: 1 hidden,
// 2 locked, 3 unlocked (any other value shows the topic hidden).

#include "engine/Engine.h"
#include "game/app/SceneTags.h"

class MyMenu;

class GameMainHintLayer : public engine::Layer {
public:
    static constexpr int listMargin = 550;

    static GameMainHintLayer* create();
    bool init() override;
    ~GameMainHintLayer() override;

    // The panel most recently initialised, or nullptr once it is gone.
    static GameMainHintLayer* shareHintLayer();

    // One topic item for its state.
    engine::PictureItem* initMenuItem(const std::string& normal, const std::string& selected, int status,
                                      int tag);
    void menuItemCallback(engine::Ref* sender);
    void menuCloseItemCallback(engine::Ref* sender);
    void closeHintLayer();
    void menuWebItemCallback(engine::Ref* sender);
    void menuOsusumeCallback(engine::Ref* sender);

    // Shows the still-hidden topics of a hint chapter (1..7) as locked,
    // without writing their flags; a topic keeps one lock badge.
    void revealChapter(int chapter);

    // The lock badge (SceneTags::hintLockBadge of a topic item) of the topic chosen for unlocking.
    engine::Node* getPendingBadge() const { return pendingBadge_; }
    // The badge to take off when the chosen topic unlocks: the pending one, or
    // on a panel built after the choice, the badge of the topic in
    // "keyUnlockMenuTag"; nullptr when there is none.
    engine::Node* chosenBadge() const;
    void setPendingBadge(engine::Node* badge) { pendingBadge_ = badge; }
    // The item of topic 1..15, or nullptr.
    engine::PictureItem* topicItem(int tag) const;
    MyMenu* getTopicMenu() const { return topicMenu_; }
    engine::ui::ScrollView* getScrollView() const { return scrollView_; }

    // Marks the topic of "keyUnlockMenuTag" unlocked and clears the tag.
    virtual void hintMenuUnlock();
    // The same on the flags alone, with or without a panel.
    static void unlockChosenTopic();

private:
    void showTopicPictures(engine::PictureItem* item, int tag);

    engine::RefPtr<engine::Node> pendingBadge_;
    MyMenu* topicMenu_ = nullptr;
    engine::Menu* closeMenu_ = nullptr;
    engine::ui::ScrollView* scrollView_ = nullptr;
    static GameMainHintLayer* current_;
};
