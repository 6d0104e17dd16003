#pragma once
// A framed video: the frame picture centred in the visible area with the
// engine's video widget inside it. Width and height are doubled (the story
// passes 176 x 144 for a 352 x 288 view); the widget is 98 % of that wide.
// Nothing listens for the end of the clip: the story's continue button moves
// on and removes the player. A missing or broken file shows only the frame.

#include "engine/nodes/Scene.h"

#include <string>

namespace engine {
class Sprite;
namespace ui {
class VideoPlayer;
}
} // namespace engine

class GameMainVideoPlayer : public engine::Layer {
public:
    static GameMainVideoPlayer* createGameMainVideoPlayer(const std::string& path, int width, int height);
    using engine::Layer::init;
    bool init(const std::string& path, int width, int height);
    // Creates the video widget inside the frame.
    void createVideo();

    engine::Sprite* getFrame() const { return frame_; }
    engine::ui::VideoPlayer* getVideo() const { return video_; }
    int getVideoWidth() const { return width_; }
    int getVideoHeight() const { return height_; }

private:
    engine::Sprite* frame_ = nullptr;
    engine::ui::VideoPlayer* video_ = nullptr;
    int width_ = 0;
    int height_ = 0;
};
