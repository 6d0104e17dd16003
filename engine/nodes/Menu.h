#pragma once
// Menus of tappable items. A menu claims a touch only on a visible, enabled
// item when the menu and all its ancestors are visible and enabled; the item
// fires when the finger is lifted over it.

#include "engine/nodes/Node.h"

#include <functional>
#include <initializer_list>

namespace engine {

class TouchListener;
class Sprite;

using MenuCallback = std::function<void(Ref* sender)>;

class MenuItem : public Node {
public:
    static MenuItem* create(MenuCallback cb = nullptr);
    bool init() override;
    virtual void activate();
    virtual void selected() { selected_ = true; }
    virtual void unselected() { selected_ = false; }
    virtual void setEnabled(bool e) { enabled_ = e; }
    bool isEnabled() const { return enabled_; }
    void setCallback(MenuCallback cb) { callback_ = std::move(cb); }
    // The item's area in its parent's space.
    Rect rect() const { return getBoundingBox(); }

protected:
    MenuCallback callback_;
    bool enabled_ = true;
    bool selected_ = false;
};

// An item showing a normal, a selected and an optional disabled picture,
// given as sprites or as picture files.
class PictureItem : public MenuItem {
public:
    static PictureItem* create(Sprite* normal, Sprite* selected, Sprite* disabled, MenuCallback cb);
    static PictureItem* create(Sprite* normal, Sprite* selected, MenuCallback cb);
    static PictureItem* create(const std::string& normal, const std::string& selected, MenuCallback cb);
    static PictureItem* create(const std::string& normal, const std::string& selected,
                               const std::string& disabled, MenuCallback cb);
    bool initWithSprites(Sprite* normal, Sprite* selected, Sprite* disabled, MenuCallback cb);
    void selected() override;
    void unselected() override;
    void setEnabled(bool e) override;
    void setNormalImage(Sprite* s);
    void setSelectedImage(Sprite* s);
    void setDisabledImage(Sprite* s);
    Sprite* getNormalImage() const { return normal_; }
    Sprite* getSelectedImage() const { return selectedImage_; }
    // The normal picture's file ("" for an item made from sprites; for tests
    // and scripted play).
    const std::string& getNormalFile() const { return normalFile_; }

protected:
    void updateImages();
    void replaceImage(Sprite*& slot, Sprite* s);
    Sprite* normal_ = nullptr;
    Sprite* selectedImage_ = nullptr;
    Sprite* disabled_ = nullptr;
    std::string normalFile_;
};

class Menu : public Node {
public:
    static Menu* create();
    static Menu* create(std::initializer_list<MenuItem*> items);
    static Menu* createWithArray(const std::vector<MenuItem*>& items);
    bool initWithArray(const std::vector<MenuItem*>& items);
    void onEnter() override;
    void onExit() override;
    void setEnabled(bool e) { enabled_ = e; }
    bool isEnabled() const { return enabled_; }
    void alignItemsHorizontally(float padding = 5);

    // The touch handlers, public so subclasses and tests can drive them.
    virtual bool onTouchBegan(Touch* touch);
    virtual void onTouchMoved(Touch* touch);
    virtual void onTouchEnded(Touch* touch);
    virtual void onTouchCancelled(Touch* touch);

protected:
    MenuItem* itemForTouch(Touch* touch);
    bool swallowing_ = true;
    bool enabled_ = true;
    bool tracking_ = false;
    MenuItem* selectedItem_ = nullptr;
    TouchListener* listener_ = nullptr;
};

} // namespace engine
