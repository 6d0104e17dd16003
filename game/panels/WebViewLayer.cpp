#include "game/panels/WebViewLayer.h"

#include "engine/Engine.h"
#include "engine/ui/Button.h"
#include "engine/ui/WebView.h"
#include "game/data/Sound.h"
#include "game/panels/SiteAddress.h"

using namespace engine;

void runWebViewLayer() {
    auto* scene = Scene::create();
    auto* layer = WebViewLayer::create();
    if (!scene || !layer) return;
    scene->addChild(layer);
    Stage::getInstance()->pushScene(scene);
}

WebViewLayer* WebViewLayer::create() {
    return createPooled<WebViewLayer>();
}

bool WebViewLayer::init() {
    if (!Layer::init()) return false;
    auto* stage = Stage::getInstance();
    Size visible = stage->getDesignSize();

    auto* bg = Sprite::create("GameMain/WebView/WebViewBground.png");
    bg->setPosition(visible.width / 2, visible.height / 2);
    bg->setScale(visible.width / 640, visible.height / 960);
    Size b = bg->getContentSize();

    auto* header = Sprite::create("GameMain/WebView/WebViewHeader.png");
    header->setPosition(header->getContentSize().width / 2, 885);
    header->setScale(1.0f, 0.9f);
    bg->addChild(header);

    closeButton_ = ui::Button::create("GameMain/WebView/WebViewBtn.png", "GameMain/WebView/WebViewBtn.png");
    closeButton_->setPosition(Vec2(b.width / 2, closeButton_->getContentSize().height * 0.7f));
    closeButton_->setZoomOnPress(true);
    closeButton_->addTouchEventListener(
        [this](Ref* sender, ui::Widget::TouchEventType type) { touchEvent(sender, type); });
    bg->addChild(closeButton_);

    webView_ = ui::WebView::create();
    webView_->setPosition(Vec2(b.width * 0.5f, b.height * 0.47f));
    webView_->setContentSize(Size(b.width * 0.95f, b.height * 0.75f));
    webView_->setScalesPageToFit(true);
    webView_->setOnShouldStartLoading([this](ui::WebView* sender, const std::string& url) {
        return onWebViewShouldStartLoading(sender, url);
    });
    webView_->setOnDidFinishLoading(
        [this](ui::WebView* sender, const std::string& url) { onWebViewDidFinishLoading(sender, url); });
    webView_->setOnDidFailLoading(
        [this](ui::WebView* sender, const std::string& url) { onWebViewDidFailLoading(sender, url); });
    bg->addChild(webView_);
    webView_->loadURL(SiteAddresses::get(SiteAddress::walkthroughSearch));

    addChild(bg);
    return true;
}

void WebViewLayer::onEnter() {
    Layer::onEnter();
    // Added on entering and removed on leaving, so touches are claimed only while this layer is on
    // stage.
    touchListener_.add(this, {.began = &TouchListenerSlot::claimEvery, .swallow = true});
}

void WebViewLayer::onExit() {
    touchListener_.remove();
    Layer::onExit();
}

void WebViewLayer::touchEvent(Ref*, ui::Widget::TouchEventType type) {
    if (type != ui::Widget::TouchEventType::ENDED) return;
    playGameEffectMusic("GameMusic/music_btn_tap.mp3");
    Stage::getInstance()->popScene();
}

bool WebViewLayer::onWebViewShouldStartLoading(ui::WebView*, const std::string&) {
    return true;
}

void WebViewLayer::onWebViewDidFinishLoading(ui::WebView* sender, const std::string&) {
    // Brings the view back if an earlier failed load had hidden it.
    sender->setVisible(true);
}

void WebViewLayer::onWebViewDidFailLoading(ui::WebView* sender, const std::string&) {
    // Hides the failed page, leaving the background picture in its place; the close button stays
    // usable.
    sender->setVisible(false);
}
