#pragma once
// A video inside the scene. The clock runs on game time while playing; the
// pictures come from the installed VideoDecoder. Without a decoder nothing is
// drawn and a clip lasts kDefaultDuration. A file that is missing or cannot
// be decoded shows nothing and completes on the next frame. A clip with a
// twin under the picture cache's twin suffix (a captioned clip in English)
// plays the twin. The picture is
// fitted inside the content box, keeping its shape, on black.

#include "engine/ui/VideoDecoder.h"
#include "engine/ui/Widget.h"

#include <memory>
#include <string>

namespace engine::ui {

class VideoPlayer : public Widget {
public:
    enum class EventType { PLAYING, PAUSED, STOPPED, COMPLETED };
    using EventCallback = std::function<void(Ref* sender, EventType type)>;
    // Length of a clip when no decoder tells it (seconds).
    static constexpr float kDefaultDuration = 3;

    static VideoPlayer* create();
    void onEnter() override;

    // Relative to the asset root, or absolute. Stops what is playing.
    void setFileName(const std::string& file);
    const std::string& getFileName() const { return file_; }
    // Starts from the beginning, or goes on when paused.
    void play();
    // Back to the beginning.
    void stop();
    void pause();
    void resume();
    bool isPlaying() const { return state_ == State::PLAYING; }
    float getCurrentTime() const { return float(time_); }
    // 0 until the file has been opened by play().
    float getDuration() const { return info_.duration; }

    void addEventListener(EventCallback callback) { eventCallback_ = std::move(callback); }

    void update(float dt) override;
    void draw(Renderer& renderer, const Affine& toWorld, uint8_t opacity) override;

private:
    enum class State { IDLE, PLAYING, PAUSED, STOPPED, COMPLETED };
    bool open();
    void complete();
    void notify(EventType type);
    void showFrame();

    std::string file_;
    bool opened_ = false;
    bool playable_ = false;
    std::unique_ptr<VideoDecoder> decoder_;
    VideoInfo info_;
    double time_ = 0;
    State state_ = State::IDLE;
    ImagePtr frame_;
    EventCallback eventCallback_;
};

} // namespace engine::ui
