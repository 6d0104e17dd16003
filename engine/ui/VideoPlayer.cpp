#include "engine/ui/VideoPlayer.h"

#include "engine/nodes/Texture.h"
#include "engine/platform/Platform.h"
#include "engine/storage/Files.h"

#include <algorithm>

namespace engine::ui {

namespace {
const char* const kCompleteKey = "video.complete";
// Tolerance for frame times adding up to the duration.
constexpr double kEps = 1e-4;
} // namespace

VideoPlayer* VideoPlayer::create() {
    return createPooled<VideoPlayer>();
}

void VideoPlayer::onEnter() {
    Widget::onEnter();
    startUpdates();
}

void VideoPlayer::setFileName(const std::string& file) {
    stop();
    file_ = file;
    opened_ = playable_ = false;
    decoder_.reset();
    info_ = {};
    state_ = State::IDLE;
}

// Opens the file once; false when there is nothing to play.
bool VideoPlayer::open() {
    if (opened_) return playable_;
    opened_ = true;
    auto* files = Files::getInstance();
    if (file_.empty() || !files->exists(file_)) return playable_ = false;
    // A clip with words in it may have a twin in the player's language, as
    // pictures do.
    const std::string& file = Textures::getInstance()->resolve(file_);
    decoder_ = VideoDecoder::make();
    if (!decoder_) {
        info_.duration = kDefaultDuration;
        return playable_ = true;
    }
    auto info = decoder_->open(file);
    if (!info) {
        decoder_.reset();
        return playable_ = false;
    }
    info_ = *info;
    return playable_ = true;
}

void VideoPlayer::play() {
    if (state_ == State::PLAYING) return;
    if (state_ == State::PAUSED) {
        resume();
        return;
    }
    if (!open()) {
        scheduleOnce([this](float) { complete(); }, 0, kCompleteKey);
        return;
    }
    time_ = 0;
    state_ = State::PLAYING;
    showFrame();
    notify(EventType::PLAYING);
}

void VideoPlayer::stop() {
    // A play() that could not open its file leaves the state unchanged and has only this
    // completion pending, so it is dropped before the state check can return.
    unschedule(kCompleteKey);
    if (state_ != State::PLAYING && state_ != State::PAUSED) return;
    state_ = State::STOPPED;
    time_ = 0;
    frame_.reset();
    notify(EventType::STOPPED);
}

void VideoPlayer::pause() {
    if (state_ != State::PLAYING) return;
    state_ = State::PAUSED;
    notify(EventType::PAUSED);
}

void VideoPlayer::resume() {
    if (state_ != State::PAUSED) return;
    state_ = State::PLAYING;
    notify(EventType::PLAYING);
}

void VideoPlayer::update(float dt) {
    if (state_ != State::PLAYING) return;
    time_ += dt;
    // With a duration of 3, a clock at 2.99995 already counts as the end, and time_ becomes
    // exactly 3. The last picture stays in frame_, while stop() clears it.
    if (time_ + kEps >= info_.duration) {
        time_ = info_.duration;
        complete();
        return;
    }
    showFrame();
}

void VideoPlayer::complete() {
    state_ = State::COMPLETED;
    notify(EventType::COMPLETED);
}

void VideoPlayer::showFrame() {
    if (decoder_) frame_ = decoder_->frame(float(time_));
}

void VideoPlayer::notify(EventType type) {
    if (!eventCallback_) return;
    // The call-back may release the player or replace eventCallback_, so the player is held and a
    // copy is called.
    RefPtr<VideoPlayer> hold(this);
    EventCallback cb = eventCallback_;
    cb(this, type);
}

void VideoPlayer::draw(Renderer& renderer, const Affine& toWorld, uint8_t opacity) {
    if (!frame_ || opacity == 0) return;
    const Affine& at = toWorld;
    Rect box(0, 0, contentSize_.width, contentSize_.height);
    float w = box.size.width, h = box.size.height;
    if (frame_->width > 0 && frame_->height > 0) {
        float k = std::min(w / float(frame_->width), h / float(frame_->height));
        w = float(frame_->width) * k;
        h = float(frame_->height) * k;
    }
    renderer.fillRect(at.concat(Affine{1, 0, 0, 1, box.origin.x, box.origin.y}), box.size.width,
                      box.size.height, Rgba(0, 0, 0, opacity));
    Affine picture = at.concat(Affine{1, 0, 0, 1, box.getMidX() - w / 2, box.getMidY() - h / 2});
    renderer.drawImage(*frame_, Rect(0, 0, float(frame_->width), float(frame_->height)), picture, w, h,
                       Rgba(color_, opacity));
}

} // namespace engine::ui
