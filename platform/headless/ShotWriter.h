#pragma once
// Draws and writes shots on threads of their own while the game plays on,
// one thread a step: a shot is taken as a kept frame (DrawList); the
// pictures its renderer does not hold are decoded ahead on the first thread,
// the frame is drawn by the shot renderer on the second and written as a PNG
// file on the third (PngEncoder). A renderer that must draw where it was
// made (an OpenGL context) draws the frame where the shot is taken, and only
// the writing is left to the threads. The file is created at once, so a path that
// cannot be written is known when the shot is taken; a shot that fails later
// is reported by finish(). Few shots wait for each step (kMostWaiting), the
// fewest where they hold the most: decoded pictures before the drawing.

#include "engine/platform/Image.h"
#include "platform/headless/DrawList.h"
#include "platform/headless/PngEncoder.h"
#include "platform/headless/ShotRenderer.h"

#include <condition_variable>
#include <cstdio>
#include <deque>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <unordered_set>
#include <vector>

namespace platform {

class ShotWriter {
public:
    ShotWriter() = default;
    // Draws and writes what is still waiting first.
    ~ShotWriter();
    ShotWriter(const ShotWriter&) = delete;
    ShotWriter& operator=(const ShotWriter&) = delete;

    // Queues the frame to be drawn by `renderer` (which must stay until
    // finish()) and written to `path`; false (and logged) when the file
    // cannot be created.
    bool write(std::unique_ptr<DrawList> frame, ShotRenderer& renderer, const std::string& path);
    // Queues pixels already drawn and read back.
    bool write(std::shared_ptr<const engine::Image> pixels, const std::string& path);
    // Waits until every queued shot is written; false when one could not be
    // since the last call (each such path is logged).
    bool finish();

private:
    struct Shot {
        std::unique_ptr<DrawList> frame;
        ShotRenderer* renderer = nullptr;
        std::shared_ptr<const engine::Image> pixels;
        std::FILE* file = nullptr;
        std::string path;
    };
    enum Step { kDecode, kDraw, kWrite, kSteps };
    // Shots that may wait for each step: kept frames, frames with their
    // pictures decoded, drawn pixels.
    static constexpr size_t kMostWaiting[kSteps] = {4, 1, 2};
    bool queue(Shot shot, Step first);
    // The thread of a step: takes the next shot waiting for it, does the
    // step, and passes the shot on, until told to stop with none waiting.
    void work(Step step);
    // Does the step; false when the shot cannot be finished.
    bool doStep(Step step, Shot& shot);
    void done(Shot& shot, bool ok);

    std::mutex mutex_;
    std::condition_variable changed_;
    std::deque<Shot> waiting_[kSteps];
    // Shots queued and not yet written or given up.
    size_t unfinished_ = 0;
    std::vector<std::string> failed_;
    bool stopping_ = false;
    std::thread threads_[kSteps];
    // Touched by the decoding thread only: the pictures the last shot drew.
    std::unordered_set<uint64_t> lastDrawn_;
    // Touched by the writing thread only.
    PngEncoder png_;
};

} // namespace platform
