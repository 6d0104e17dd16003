#include "platform/headless/ShotWriter.h"

#include "engine/base/Log.h"

#include <libdeflate.h>

#include <cstring>

namespace platform {

// A PNG of the picture as it is (8-bit RGBA, rows unfiltered), compressed
// with libdeflate's fastest level: a shot in about half the time of zlib's
// fastest, and smaller. False when any of it could not be written.
class PngEncoder {
public:
    PngEncoder() : compressor_(libdeflate_alloc_compressor(1)) {}
    ~PngEncoder() { libdeflate_free_compressor(compressor_); }
    PngEncoder(const PngEncoder&) = delete;
    PngEncoder& operator=(const PngEncoder&) = delete;

    bool write(const engine::Image& image, std::FILE* file) {
        const size_t row = size_t(image.width) * 4;
        if (!compressor_ || image.width <= 0 || image.height <= 0 ||
            image.pixels.size() < row * size_t(image.height))
            return false;
        // Each row after its filter byte (0: none).
        rows_.resize((row + 1) * size_t(image.height));
        for (size_t y = 0; y < size_t(image.height); ++y) {
            rows_[y * (row + 1)] = 0;
            std::memcpy(&rows_[y * (row + 1) + 1], &image.pixels[y * row], row);
        }
        // Room for the chunk's length and type before the stream, its CRC after.
        compressed_.resize(8 + libdeflate_zlib_compress_bound(compressor_, rows_.size()) + 4);
        const size_t length = libdeflate_zlib_compress(compressor_, rows_.data(), rows_.size(),
                                                       compressed_.data() + 8, compressed_.size() - 12);
        if (length == 0) return false;
        // Width, height, bit depth 8, RGBA, deflate, the one filter method, no
        // interlacing.
        uint8_t header[8 + 13 + 4] = {}, end[12] = {};
        putBigEndian(header + 8, uint32_t(image.width));
        putBigEndian(header + 12, uint32_t(image.height));
        header[16] = 8;
        header[17] = 6;
        static const uint8_t signature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
        return std::fwrite(signature, 1, sizeof signature, file) == sizeof signature &&
               writeChunk(file, "IHDR", header, 13) && writeChunk(file, "IDAT", compressed_.data(), length) &&
               writeChunk(file, "IEND", end, 0) && std::fflush(file) == 0;
    }

private:
    static void putBigEndian(uint8_t* to, uint32_t v) {
        to[0] = uint8_t(v >> 24), to[1] = uint8_t(v >> 16), to[2] = uint8_t(v >> 8), to[3] = uint8_t(v);
    }
    // A chunk of the `length` bytes at chunk + 8, with room for its length
    // and type before them and its CRC (of type and data) after.
    static bool writeChunk(std::FILE* file, const char type[4], uint8_t* chunk, size_t length) {
        putBigEndian(chunk, uint32_t(length));
        std::memcpy(chunk + 4, type, 4);
        putBigEndian(chunk + 8 + length, uint32_t(libdeflate_crc32(0, chunk + 4, 4 + length)));
        return std::fwrite(chunk, 1, 12 + length, file) == 12 + length;
    }

    libdeflate_compressor* compressor_;
    std::vector<uint8_t> rows_, compressed_;
};

ShotWriter::ShotWriter() = default;

ShotWriter::~ShotWriter() {
    finish();
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    changed_.notify_all();
    for (std::thread& thread : threads_)
        if (thread.joinable()) thread.join();
}

bool ShotWriter::write(std::unique_ptr<DrawList> frame, ShotRenderer& renderer, const std::string& path) {
    Shot shot;
    shot.frame = std::move(frame);
    shot.renderer = &renderer;
    shot.path = path;
    return queue(std::move(shot), kDecode);
}

bool ShotWriter::write(std::shared_ptr<const engine::Image> pixels, const std::string& path) {
    Shot shot;
    shot.pixels = std::move(pixels);
    shot.path = path;
    return queue(std::move(shot), kWrite);
}

bool ShotWriter::queue(Shot shot, Step first) {
    shot.file = std::fopen(shot.path.c_str(), "wb");
    if (!shot.file) {
        engine::logError("shots", "cannot create " + shot.path);
        return false;
    }
    std::unique_lock lock(mutex_);
    changed_.wait(lock, [&] { return waiting_[first].size() < kMostWaiting[first]; });
    waiting_[first].push_back(std::move(shot));
    ++unfinished_;
    for (int step = first; step < kSteps; ++step)
        if (!threads_[step].joinable()) threads_[step] = std::thread([this, step] { work(Step(step)); });
    lock.unlock();
    changed_.notify_all();
    return true;
}

bool ShotWriter::finish() {
    std::vector<std::string> failed;
    {
        std::unique_lock lock(mutex_);
        changed_.wait(lock, [this] { return unfinished_ == 0; });
        failed.swap(failed_);
    }
    // Logged here, on the thread that takes the shots.
    for (const std::string& path : failed) engine::logError("shots", "cannot write " + path);
    return failed.empty();
}

void ShotWriter::work(Step step) {
    std::unique_lock lock(mutex_);
    for (;;) {
        changed_.wait(lock, [&] { return stopping_ || !waiting_[step].empty(); });
        if (waiting_[step].empty()) return;
        Shot shot = std::move(waiting_[step].front());
        waiting_[step].pop_front();
        lock.unlock();
        changed_.notify_all();
        const bool ok = doStep(step, shot);
        lock.lock();
        if (ok && step + 1 < kSteps) {
            changed_.wait(lock, [&] { return waiting_[step + 1].size() < kMostWaiting[step + 1]; });
            waiting_[step + 1].push_back(std::move(shot));
            changed_.notify_all();
            continue;
        }
        lock.unlock();
        done(shot, ok);
        lock.lock();
    }
}

bool ShotWriter::doStep(Step step, Shot& shot) {
    switch (step) {
    case kDecode:
        shot.frame->makePixelsAhead(lastDrawn_);
        return true;
    case kDraw:
        shot.frame->drawInto(shot.renderer->renderer());
        shot.pixels = shot.renderer->readPixels();
        shot.frame.reset();
        return shot.pixels != nullptr;
    case kWrite:
    case kSteps:
        break;
    }
    if (!png_) png_ = std::make_unique<PngEncoder>();
    const bool ok = png_->write(*shot.pixels, shot.file);
    shot.pixels.reset();
    return ok;
}

void ShotWriter::done(Shot& shot, bool ok) {
    const bool closed = std::fclose(shot.file) == 0;
    std::lock_guard lock(mutex_);
    if (!ok || !closed) failed_.push_back(shot.path);
    --unfinished_;
    changed_.notify_all();
}

} // namespace platform
