#pragma once
// The share panel of the hint panel: post the invitation text to LINE or
// Twitter to unlock the hint topic chosen in "keyUnlockMenuTag". LINE unlocks
// at once; Twitter unlocks when the host reports the post (hintUnlock).

#include "engine/nodes/Scene.h"

#include <string>

namespace engine {
class TouchListener;
}

class SnsLayer : public engine::Layer {
public:
    enum ButtonTag { tagLine = 1011, tagTwitter = 1012, tagClose = 1013 };

    static SnsLayer* createSNSLayer(const std::string& text);
    using engine::Layer::init;
    bool init(const std::string& text);
    void menuItemCallback(engine::Ref* sender);

    const std::string& getText() const { return text_; }
    // The analytics label of hint topic 1 to 15 ("" for any other number).
    static const char* hintLabel(int topic);

private:
    std::string text_;
    engine::TouchListener* touchListener_ = nullptr;
};
