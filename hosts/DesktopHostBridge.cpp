#include "hosts/DesktopHostBridge.h"

#include "engine/Engine.h"
#include "engine/base/Log.h"
#include "game/app/GameApplication.h"

#include <cctype>
#include <cstdlib>

namespace hosts {

namespace {
const char* const kTag = "host";
constexpr float kBannerHeight = 64;
constexpr float kBannerSeconds = 3;
constexpr int kBannerZOrder = 10000;
} // namespace

void DesktopHostBridge::startGAEvent(const std::string& category, const std::string& action,
                                     const std::string& label) {
    engine::logf(kTag, "startGAEvent category=\"%s\" action=\"%s\" label=\"%s\"", category.c_str(),
                 action.c_str(), label.c_str());
}

void DesktopHostBridge::showIcon(int id, float x, float y, float w, float h) {
    engine::logf(kTag, "showIcon id=%d rect=(%g, %g, %g, %g)", id, x, y, w, h);
}

void DesktopHostBridge::hideIcon(int id) {
    engine::logf(kTag, "hideIcon id=%d", id);
}

void DesktopHostBridge::shareTwitter(const std::string& text) {
    engine::logf(kTag, "shareTwitter text=\"%s\" (press S for a successful share)", text.c_str());
}

void DesktopHostBridge::openWebView(const std::string& url) {
    webViewOpen_ = true;
    engine::logf(kTag, "openWebView url=\"%s\" (press W to close it)",
                 url.empty() ? "<host page>" : url.c_str());
}

void DesktopHostBridge::clrPinchOut() {
    pinchOut_ = false;
    engine::logLine(kTag, "clrPinchOut");
}

void DesktopHostBridge::saveFailed(const std::string& notice) {
    engine::logf(kTag, "saveFailed notice=\"%s\"", notice.c_str());
    engine::Scene* scene = engine::Stage::getInstance()->getRunningScene();
    if (!scene) return;
    engine::Size win = engine::Stage::getInstance()->getDesignSize();
    auto* banner = engine::ColorLayer::create(engine::Rgba(40, 0, 0, 220), win.width, kBannerHeight);
    banner->setPosition(0, win.height - kBannerHeight);
    auto* line = engine::Label::create(notice, "Arial", 24, engine::Size(win.width - 32, kBannerHeight),
                                       engine::TextHAlignment::CENTER, engine::TextVAlignment::CENTER);
    line->setTextColor(engine::Rgba(255, 255, 255, 255));
    line->setPosition(win.width / 2, kBannerHeight / 2);
    banner->addChild(line);
    scene->addChild(banner, kBannerZOrder);
    banner->runAction(
        engine::Sequence::create({engine::Wait::create(kBannerSeconds), engine::RemoveFromParent::create()}));
}

// The cast to unsigned char is needed because toupper() is undefined for negative values other
// than EOF, and char may be signed. Upper-casing makes 's' and 'S' the same key.
bool DesktopHostBridge::handleKey(char key) {
    switch (std::toupper(static_cast<unsigned char>(key))) {
    case 'S':
        engine::logLine(kTag, "share succeeded: hintUnlock");
        // Runs whether or not a share was posted before; no flag records a pending share.
        GameApplication::hintUnlock();
        return true;
    case 'P':
        pinchOut_ = true;
        engine::logLine(kTag, "pinch-out");
        return true;
    case 'W':
        // W counts as handled even with no web view open; only the log line depends on the flag.
        if (webViewOpen_) engine::logLine(kTag, "web view closed");
        webViewOpen_ = false;
        return true;
    default:
        return false;
    }
}

std::string DesktopHostBridge::deviceLanguage() {
    if (!language_.empty()) return language_;
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(name);
        if (value && *value) return value;
    }
    return "";
}

} // namespace hosts
