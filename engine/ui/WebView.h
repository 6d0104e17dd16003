#pragma once
// A web page inside the scene. Pages cannot be shown here, so the widget is a
// stand-in: a framed panel with the address written in it. Loading an
// address asks the should-start call-back (a false answer stops it), then
// one frame later reports did-finish for http and https addresses and
// did-fail for anything else.

#include "engine/ui/Widget.h"

#include <string>

namespace engine {
class Label;
}

namespace engine::ui {

class WebView : public Widget {
public:
    using ShouldStartLoading = std::function<bool(WebView* sender, const std::string& url)>;
    using LoadingCallback = std::function<void(WebView* sender, const std::string& url)>;

    static WebView* create();
    bool init() override;

    void loadURL(const std::string& url);
    const std::string& getUrl() const { return url_; }
    // Kept for the platform's page view; the stand-in draws no page.
    void setScalesPageToFit(bool fit) { scalesPageToFit_ = fit; }

    void setOnShouldStartLoading(ShouldStartLoading cb) { shouldStart_ = std::move(cb); }
    void setOnDidFinishLoading(LoadingCallback cb) { didFinish_ = std::move(cb); }
    void setOnDidFailLoading(LoadingCallback cb) { didFail_ = std::move(cb); }

    void setContentSize(const Size& size) override;
    void draw(Renderer& renderer, const Affine& toWorld, uint8_t opacity) override;

private:
    void finishLoading();
    void layoutAddress();

    std::string url_;
    bool scalesPageToFit_ = false;
    ShouldStartLoading shouldStart_;
    LoadingCallback didFinish_, didFail_;
    Label* address_ = nullptr;
};

} // namespace engine::ui
