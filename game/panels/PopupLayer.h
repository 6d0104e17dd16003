#pragma once
// A yes/no popup over the running scene: a background (the picture itself, or
// the same picture as a nine-slice stretched to the popup's content size when
// one is set), an optional title and text, and a row of buttons. It swallows
// every touch while it is up. A pressed button calls the callback with the
// button and closes the popup. The layout is made when the popup enters the
// scene.

#include "engine/Engine.h"

#include <functional>
#include <string>

namespace engine {
class NineSliceSprite;
}

class PopupLayer : public engine::Layer {
public:
    static PopupLayer* create(const std::string& backgroundPicture);
    bool init() override;
    ~PopupLayer() override;

    // Retained parts: a setter keeps the new object and lets go of the old one.
    virtual engine::Menu* getMenuButton() const { return menuButton_; }
    virtual void setMenuButton(engine::Menu* menu);
    virtual engine::Sprite* getSpriteBackGround() const { return spriteBackGround_; }
    virtual void setSpriteBackGround(engine::Sprite* sprite);
    virtual engine::NineSliceSprite* getSprite9BackGround() const { return sprite9BackGround_; }
    virtual void setSprite9BackGround(engine::NineSliceSprite* sprite);
    virtual engine::Label* getLabelTitle() const { return labelTitle_; }
    virtual void setLabelTitle(engine::Label* label);
    virtual engine::Label* getLabelContentText() const { return labelContentText_; }
    virtual void setLabelContentText(engine::Label* label);

    void setTitle(const std::string& text, float fontSize = 20);
    // The text is 2 x margin narrower than the popup and topMargin lower.
    void setContentText(const std::string& text, float fontSize = 20, int margin = 50, int topMargin = 100);
    template <class T> void setCallbackFunc(T* target, void (T::*memberFunction)(engine::Node* button)) {
        callback_ = [target, memberFunction](engine::Node* button) { (target->*memberFunction)(button); };
    }
    bool addButton(const std::string& normalPicture, const std::string& selectedPicture,
                   const std::string& title, int tag);
    void buttonCallback(engine::Ref* sender);

    void onEnter() override;
    void onExit() override;
    virtual bool onTouchBegan(engine::Touch* touch, engine::Event* event);

    int getContentMargin() const { return contentMargin_; }
    int getContentTopMargin() const { return contentTopMargin_; }

private:
    void layOut();

    engine::RefPtr<engine::Menu> menuButton_;
    engine::RefPtr<engine::Sprite> spriteBackGround_;
    engine::RefPtr<engine::NineSliceSprite> sprite9BackGround_;
    engine::RefPtr<engine::Label> labelTitle_;
    engine::RefPtr<engine::Label> labelContentText_;
    int contentMargin_ = 0;
    int contentTopMargin_ = 0;
    std::function<void(engine::Node*)> callback_;
    engine::TouchListener* touchListener_ = nullptr;
    bool laidOut_ = false;
};
