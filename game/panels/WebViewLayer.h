#pragma once
// The in-game web page: a framed web view showing the walkthrough search page
// (an address setting, see SiteAddress.h) with a close button. It is its own
// scene, pushed over the running one; the close button pops it. The web view
// shows once its page has loaded and hides when loading fails, leaving the
// frame and the close button.

#include "engine/input/TouchListenerSlot.h"
#include "engine/nodes/Scene.h"
#include "engine/ui/Widget.h"

#include <string>

namespace engine::ui {
class Button;
class WebView;
} // namespace engine::ui

// Pushes a new scene holding a new WebViewLayer.
void runWebViewLayer();

class WebViewLayer : public engine::Layer {
public:
    static WebViewLayer* create();
    bool init() override;
    void onEnter() override;
    void onExit() override;
    void touchEvent(engine::Ref* sender, engine::ui::Widget::TouchEventType type);

    bool onWebViewShouldStartLoading(engine::ui::WebView* sender, const std::string& url);
    void onWebViewDidFinishLoading(engine::ui::WebView* sender, const std::string& url);
    void onWebViewDidFailLoading(engine::ui::WebView* sender, const std::string& url);

    engine::ui::WebView* getWebView() const { return webView_; }
    engine::ui::Button* getCloseButton() const { return closeButton_; }

private:
    engine::ui::WebView* webView_ = nullptr;
    engine::ui::Button* closeButton_ = nullptr;
    engine::TouchListenerSlot touchListener_;
};
