#include "platform/headless/ShotWriter.h"

#include "engine/base/Log.h"

namespace platform {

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
    case kWrite: {
        const bool ok = png_.write(*shot.pixels, shot.file);
        shot.pixels.reset();
        return ok;
    }
    case kSteps:
        break;
    }
    return false;
}

void ShotWriter::done(Shot& shot, bool ok) {
    const bool closed = std::fclose(shot.file) == 0;
    std::lock_guard lock(mutex_);
    if (!ok || !closed) failed_.push_back(shot.path);
    --unfinished_;
    changed_.notify_all();
}

} // namespace platform
