#include "game/story/GameMainVideoPlayer.h"

#include "engine/Engine.h"
#include "engine/ui/VideoPlayer.h"

GameMainVideoPlayer* GameMainVideoPlayer::createGameMainVideoPlayer(const std::string& path, int width,
                                                                    int height) {
    return engine::createPooled<GameMainVideoPlayer>(path, width, height);
}

bool GameMainVideoPlayer::init(const std::string& path, int width, int height) {
    if (!Layer::init()) return false;
    auto* stage = engine::Stage::getInstance();
    engine::Size visible = stage->getDesignSize();
    frame_ = engine::Sprite::create("GameMain/GameVideoPlay/vpbg.png");
    frame_->setPosition(visible.width / 2, visible.height / 2);
    addChild(frame_);
    width_ = 2 * width;
    height_ = 2 * height;
    createVideo();
    if (video_) {
        video_->setFileName(path);
        video_->play();
    }
    return true;
}

void GameMainVideoPlayer::createVideo() {
    video_ = engine::ui::VideoPlayer::create();
    if (!video_) return;
    engine::Size frame = frame_->getContentSize();
    video_->setPosition(frame.width / 2, frame.height / 2);
    video_->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    video_->setContentSize(engine::Size(0.98f * float(width_), float(height_)));
    frame_->addChild(video_);
}
