#include "platform/video/FfmpegVideoDecoder.h"

#include "engine/storage/Files.h"
#include "platform/video/VideoModule.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/log.h>
#include <libswscale/swscale.h>
}

namespace platform {

namespace {
// Frame times are compared with this slack so a frame due exactly now shows.
constexpr double kEps = 1e-4;
constexpr int kReadBufferSize = 32 * 1024;

// FFmpeg's reader and seeker over the asset stream.
int readInput(void* opaque, uint8_t* buffer, int size) {
    int64_t n = static_cast<engine::AssetStream*>(opaque)->read(buffer, size);
    return n > 0 ? int(n) : n == 0 ? AVERROR_EOF : AVERROR(EIO);
}

int64_t seekInput(void* opaque, int64_t offset, int whence) {
    auto* input = static_cast<engine::AssetStream*>(opaque);
    if (whence & AVSEEK_SIZE) return input->size();
    whence &= ~AVSEEK_FORCE;
    int64_t target = whence == SEEK_SET   ? offset
                     : whence == SEEK_CUR ? input->position() + offset
                     : whence == SEEK_END ? input->size() + offset
                                          : -1;
    return input->seek(target) ? target : AVERROR(EINVAL);
}
} // namespace

// Failures are not reported (a clip that cannot be played shows nothing), so
// FFmpeg's own complaints stay out of the log.
FfmpegVideoDecoder::FfmpegVideoDecoder() {
    av_log_set_level(AV_LOG_QUIET);
}

FfmpegVideoDecoder::~FfmpegVideoDecoder() {
    close();
}

void FfmpegVideoDecoder::close() {
    av_frame_free(&pending_);
    av_frame_free(&shown_);
    av_packet_free(&packet_);
    avcodec_free_context(&codec_);
    avformat_close_input(&format_);
    if (io_) av_freep(&io_->buffer);
    avio_context_free(&io_);
    input_.reset();
    sws_freeContext(scaler_);
    scaler_ = nullptr;
    stream_ = -1;
    current_.reset();
}

std::optional<engine::ui::VideoInfo> FfmpegVideoDecoder::open(const std::string& file) {
    close();
    input_ = engine::Files::getInstance()->open(file);
    if (!input_) return std::nullopt;
    auto* buffer = static_cast<unsigned char*>(av_malloc(kReadBufferSize));
    io_ = buffer ? avio_alloc_context(buffer, kReadBufferSize, 0, input_.get(), readInput, nullptr, seekInput)
                 : nullptr;
    format_ = io_ ? avformat_alloc_context() : nullptr;
    if (!format_) {
        if (!io_) av_free(buffer);
        close();
        return std::nullopt;
    }
    format_->pb = io_;
    format_->flags |= AVFMT_FLAG_CUSTOM_IO;
    // On failure the format context is freed and format_ set to null.
    if (avformat_open_input(&format_, nullptr, nullptr, nullptr) < 0) {
        close();
        return std::nullopt;
    }
    if (avformat_find_stream_info(format_, nullptr) < 0) {
        close();
        return std::nullopt;
    }
    const AVCodec* decoder = nullptr;
    stream_ = av_find_best_stream(format_, AVMEDIA_TYPE_VIDEO, -1, -1, &decoder, 0);
    if (stream_ < 0 || !decoder) {
        close();
        return std::nullopt;
    }
    AVStream* stream = format_->streams[stream_];
    codec_ = avcodec_alloc_context3(decoder);
    if (!codec_ || avcodec_parameters_to_context(codec_, stream->codecpar) < 0) {
        close();
        return std::nullopt;
    }
    // One thread keeps decoding deterministic; the clips are small.
    codec_->thread_count = 1;
    if (avcodec_open2(codec_, decoder, nullptr) < 0 || codec_->width <= 0 || codec_->height <= 0) {
        close();
        return std::nullopt;
    }
    packet_ = av_packet_alloc();
    pending_ = av_frame_alloc();
    shown_ = av_frame_alloc();
    if (!packet_ || !pending_ || !shown_) {
        close();
        return std::nullopt;
    }
    timeBase_ = av_q2d(stream->time_base);

    engine::ui::VideoInfo info;
    info.frameSize = engine::Size(float(codec_->width), float(codec_->height));
    AVRational rate = av_guess_frame_rate(format_, stream, nullptr);
    info.fps = rate.den > 0 ? float(av_q2d(rate)) : 0;
    if (stream->duration > 0)
        info.duration = float(double(stream->duration) * timeBase_);
    else if (format_->duration > 0)
        info.duration = float(double(format_->duration) / AV_TIME_BASE);
    rewind();
    // A file whose first picture cannot be decoded counts as broken.
    if (!decodeNext()) {
        close();
        return std::nullopt;
    }
    return info;
}

void FfmpegVideoDecoder::rewind() {
    av_seek_frame(format_, stream_, 0, AVSEEK_FLAG_BACKWARD);
    // Drops pictures buffered from the old position and lets a drained codec take packets again.
    avcodec_flush_buffers(codec_);
    av_frame_unref(pending_);
    av_frame_unref(shown_);
    havePending_ = false;
    shownTime_ = -1;
    draining_ = false;
    ended_ = false;
    current_.reset();
}

bool FfmpegVideoDecoder::decodeNext() {
    if (ended_) return false;
    for (;;) {
        int got = avcodec_receive_frame(codec_, pending_);
        if (got == 0) {
            int64_t pts = pending_->best_effort_timestamp;
            // A picture without a timestamp is placed just after the shown one. Before any is
            // shown that gives -1 + 0.0001, which frame() stores as 0.
            pendingTime_ = pts == AV_NOPTS_VALUE ? shownTime_ + kEps : double(pts) * timeBase_;
            havePending_ = true;
            return true;
        }
        // EAGAIN asks for more input, which no longer exists while draining. That case, the end of
        // the stream and an error all stop decoding until rewind().
        if (got != AVERROR(EAGAIN) || draining_) {
            ended_ = true;
            return false;
        }
        if (av_read_frame(format_, packet_) < 0) {
            draining_ = true;
            // The null packet makes the codec hand out the pictures it still holds back, so the
            // last ones of the clip are not lost.
            avcodec_send_packet(codec_, nullptr);
            continue;
        }
        if (packet_->stream_index == stream_) avcodec_send_packet(codec_, packet_);
        av_packet_unref(packet_);
    }
}

engine::ImagePtr FfmpegVideoDecoder::frame(float seconds) {
    if (!codec_) return nullptr;
    if (seconds + kEps < shownTime_) rewind();
    bool advanced = false;
    for (;;) {
        // At the end of the clip the loop stops with shown_ untouched, so the last picture stays
        // up.
        if (!havePending_ && !decodeNext()) break;
        // The first picture shows from the start even when it is stamped a little later.
        if (pendingTime_ > seconds + kEps && shownTime_ >= 0) break;
        av_frame_unref(shown_);
        // Moving hands over the buffers without a copy and leaves pending_ blank for the next
        // decode. shown_ is released first because the move overwrites it without freeing.
        av_frame_move_ref(shown_, pending_);
        shownTime_ = pendingTime_ < 0 ? 0 : pendingTime_;
        havePending_ = false;
        advanced = true;
    }
    // Skipped pictures are never converted: with 0.04 s shown and 0.13 s asked for, 0.08 and 0.12
    // pass through shown_, 0.16 stays pending and only 0.12 is converted.
    if (advanced) current_ = convert(shown_);
    return current_;
}

engine::ImagePtr FfmpegVideoDecoder::convert(const AVFrame* picture) {
    int w = picture->width, h = picture->height;
    if (w <= 0 || h <= 0) return current_;
    // Reuses the scaler while size and pixel format stay the same and replaces it when they change
    // in mid-clip.
    scaler_ = sws_getCachedContext(scaler_, w, h, AVPixelFormat(picture->format), w, h, AV_PIX_FMT_RGBA,
                                   SWS_BILINEAR, nullptr, nullptr, nullptr);
    if (!scaler_) return current_;
    auto image = engine::Image::make(w, h);
    uint8_t* dst[4] = {image->pixels.data(), nullptr, nullptr, nullptr};
    int dstStride[4] = {4 * w, 0, 0, 0};
    sws_scale(scaler_, picture->data, picture->linesize, 0, h, dst, dstStride);
    return image;
}

} // namespace platform

engine::ui::VideoDecoder* halvard_video_new_decoder() {
    return new platform::FfmpegVideoDecoder();
}
