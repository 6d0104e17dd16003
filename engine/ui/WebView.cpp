#include "engine/ui/WebView.h"

#include "engine/nodes/Label.h"
#include "engine/platform/Platform.h"

#include <algorithm>
#include <cctype>

namespace engine::ui {

namespace {
constexpr float kFrame = 4;
constexpr float kPadding = 12;
constexpr float kAddressSize = 22;
constexpr Rgba kFrameColor(70, 70, 80, 255);
constexpr Rgba kPageColor(245, 245, 240, 255);
constexpr Rgb kAddressColor{40, 40, 50};
const char* const kLoadKey = "webview.load";

bool isWebAddress(const std::string& url) {
    std::string lower(url.size(), ' ');
    std::transform(url.begin(), url.end(), lower.begin(),
                   [](unsigned char c) { return char(std::tolower(c)); });
    auto starts = [&](const char* p) {
        return lower.rfind(p, 0) == 0 && lower.size() > std::string(p).size();
    };
    return starts("http://") || starts("https://");
}
} // namespace

WebView* WebView::create() {
    return createPooled<WebView>();
}

bool WebView::init() {
    Widget::init();
    cascadeOpacity_ = true;
    address_ = Label::create("", "", kAddressSize);
    address_->setAnchorPoint({0, 1});
    address_->setColor(kAddressColor);
    addChild(address_, 1);
    return true;
}

void WebView::loadURL(const std::string& url) {
    if (shouldStart_) {
        RefPtr<WebView> hold(this);
        ShouldStartLoading cb = shouldStart_;
        if (!cb(this, url)) return;
    }
    url_ = url;
    address_->setString(url);
    // Reported on the next frame the view is running.
    scheduleOnce([this](float) { finishLoading(); }, 0, kLoadKey);
}

void WebView::finishLoading() {
    RefPtr<WebView> hold(this);
    LoadingCallback cb = isWebAddress(url_) ? didFinish_ : didFail_;
    if (cb) cb(this, url_);
}

void WebView::setContentSize(const Size& size) {
    Widget::setContentSize(size);
    layoutAddress();
}

void WebView::layoutAddress() {
    if (!address_) return;
    // The padding comes off both sides: a width of 300 leaves 276 for the text, and a width under
    // 24 gives 0 rather than a negative value.
    address_->setDimensions(std::max(0.f, contentSize_.width - 2 * kPadding), 0);
    address_->setPosition(kPadding, contentSize_.height - kPadding);
}

void WebView::draw(Renderer& renderer, const Affine& toWorld, uint8_t opacity) {
    if (opacity == 0 || contentSize_.width <= 0 || contentSize_.height <= 0) return;
    auto alpha = [&](Rgba c) { return Rgba(c.r, c.g, c.b, uint8_t(c.a * opacity / 255)); };
    renderer.fillRect(toWorld, contentSize_.width, contentSize_.height, alpha(kFrameColor));
    float w = std::max(0.f, contentSize_.width - 2 * kFrame),
          h = std::max(0.f, contentSize_.height - 2 * kFrame);
    renderer.fillRect(toWorld.concat(Affine{1, 0, 0, 1, kFrame, kFrame}), w, h, alpha(kPageColor));
}

} // namespace engine::ui
