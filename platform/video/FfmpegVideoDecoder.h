#pragma once
// Decodes video files with FFmpeg (libavformat, libavcodec) and converts each
// picture to RGBA with libswscale at the clip's own size; the video player
// scales it into its box. Frames are decoded forward as the player's clock
// asks for them; asking for an earlier time starts again from the beginning.
// The file is read through the engine's asset source (Files::open).
// Built into the halvard_video module only (VideoModule.h).

#include "engine/storage/AssetSource.h"
#include "engine/ui/VideoDecoder.h"

#include <memory>

struct AVCodecContext;
struct AVIOContext;
struct AVFormatContext;
struct AVFrame;
struct AVPacket;
struct SwsContext;

namespace platform {

class FfmpegVideoDecoder : public engine::ui::VideoDecoder {
public:
    FfmpegVideoDecoder();
    ~FfmpegVideoDecoder() override;
    FfmpegVideoDecoder(const FfmpegVideoDecoder&) = delete;
    FfmpegVideoDecoder& operator=(const FfmpegVideoDecoder&) = delete;

    std::optional<engine::ui::VideoInfo> open(const std::string& file) override;
    engine::ImagePtr frame(float seconds) override;

private:
    void close();
    // Decodes the next picture into pending_; false at the end of the clip or on an error.
    bool decodeNext();
    void rewind();
    engine::ImagePtr convert(const AVFrame* picture);

    std::unique_ptr<engine::AssetStream> input_;
    AVIOContext* io_ = nullptr; // reads input_
    AVFormatContext* format_ = nullptr;
    AVCodecContext* codec_ = nullptr;
    SwsContext* scaler_ = nullptr;
    AVPacket* packet_ = nullptr;
    AVFrame* pending_ = nullptr; // decoded, not shown yet
    AVFrame* shown_ = nullptr;
    int stream_ = -1;
    double timeBase_ = 0;
    bool havePending_ = false;
    double pendingTime_ = 0;
    double shownTime_ = -1;
    bool draining_ = false;
    bool ended_ = false;
    engine::ImagePtr current_;
};

} // namespace platform
