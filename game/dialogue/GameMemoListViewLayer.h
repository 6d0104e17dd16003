#pragma once
// The notebook: a scrolling list of every memo the story can give, each row
// with its icon and either the memo's text or, for a memo not yet found, a
// row of question marks. It only reads the memos; the HUD's memo button opens
// it and its close button removes it. Nothing under it reacts meanwhile.

#include "engine/Engine.h"

#include <string>
#include <vector>

class GameMemoListViewLayer : public engine::Layer {
public:
    static constexpr const char* notFoundText = "? ? ? ? ? ?";

    static GameMemoListViewLayer* create();
    void onEnter() override;
    void onExit() override;
    bool init() override;
    virtual bool onTouchBegan(engine::Touch* touch, engine::Event* event);

    void touchEvent(engine::Ref* sender, engine::ui::Widget::TouchEventType type);
    void selectedItemEvent(engine::Ref* sender, engine::ui::ListView::EventType type);
    void selectedItemEventScrollView(engine::Ref* sender, engine::ui::ScrollView::EventType type);

    engine::ui::ListView* getList() const { return list_; }
    engine::ui::Button* getCloseButton() const { return closeButton_; }

private:
    void build();

    std::vector<std::string> memoTexts_;
    engine::RefPtr<engine::Layer> shield_;
    engine::TouchListenerSlot touchListener_;
    engine::ui::ListView* list_ = nullptr;
    engine::ui::Button* closeButton_ = nullptr;
    bool built_ = false;
};
