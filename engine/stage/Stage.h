#pragma once
// Runs the frame loop and the scene stack: run, replace, push and pop, with
// optional transitions that keep both scenes for their duration and block
// input meanwhile. One stage per process.

#include "engine/base/Geometry.h"
#include "engine/base/RefMap.h"

#include <functional>
#include <mutex>
#include <vector>

namespace engine {

class ActionRunner;
class EventDispatcher;
class FrameHash;
class Screen;
class Renderer;
class Scene;
class Scheduler;

class Stage {
public:
    static Stage* getInstance();
    // True once getInstance() has been called (nodes use it during teardown).
    static bool exists();

    // ---- View and geometry ----
    Screen* getScreen() const { return view_; }
    void setScreen(Screen* view);
    // The screen's design size (640 x 1136), which every layout is in; the
    // whole of it is visible.
    Size getDesignSize() const;
    void setFrameStatsShown(bool show) { displayStats_ = show; }
    void setFrameInterval(double seconds) { interval_ = seconds; }
    // The most game time a frame of a real-time loop counts: a longer gap (a
    // stall, a debugger stop, the GL thread held up) counts as this much.
    static constexpr double kLongestFrameSeconds = 0.25;
    double getFrameInterval() const { return interval_; }

    // ---- Scenes ----
    void runFirstScene(Scene* scene);
    void replaceScene(Scene* scene);
    void pushScene(Scene* scene);
    void popScene();
    Scene* getRunningScene() const { return running_; }
    // The scene that will run from the next frame, or the running one.
    Scene* getNextOrRunningScene() const { return next_ ? next_ : running_; }
    size_t getSceneStackSize() const { return stack_.size(); }
    bool cleansUpOutgoingScene() const { return cleanUpOutgoing_; }

    // ---- Frame loop ----
    void stopFrameLoop() { animating_ = false; }
    void startFrameLoop() { animating_ = true; }
    bool isFrameLoopRunning() const { return animating_; }
    // One frame: queued main-thread calls, actions, updates and timers, scene
    // change, drawing, the frame-end handler, then the end-of-frame release of
    // the objects let go during the frame. A frame that would look the same
    // as the one on screen is neither drawn nor presented (the renderer still
    // prepares pictures); its updates, timers and actions run all the same.
    void playFrame(float dt);
    // True when the last frame played was drawn and presented: a host that
    // renders on demand presents only then.
    bool drewLastFrame() const { return drewLastFrame_; }
    // Frames drawn and presented by playFrame so far.
    uint64_t getDrawnFrames() const { return drawnFrames_; }
    // The next frame is drawn even if it looks the same (the window was
    // uncovered or resized, or another renderer took over).
    void requestRedraw() { redrawWanted_ = true; }
    // Runs at the end of every frame (the game's save point); empty for none.
    void setFrameEndHandler(std::function<void()> handler) { frameEnd_ = std::move(handler); }
    // Draws the running scene through the given renderer (also for shots).
    void drawScene(Renderer& renderer);
    double getTotalTime() const { return totalTime_; }
    uint64_t getTotalFrames() const { return frames_; }

    // Thread-safe: fn runs on the main thread at the start of the next frame.
    void runOnMainThread(std::function<void()> fn);

    Scheduler* getScheduler() const { return scheduler_; }
    ActionRunner* getActionRunner() const { return actions_; }
    EventDispatcher* getEventDispatcher() const { return dispatcher_; }

    // Ends every scene and forgets all state, as at a fresh process start.
    void reset();

private:
    Stage();
    void setNextScene();
    void endRunningScene();
    void drawIfChanged(Renderer& renderer);

    Screen* view_ = nullptr;
    Scheduler* scheduler_;
    ActionRunner* actions_;
    EventDispatcher* dispatcher_;
    RefVector<Scene> stack_;
    Scene* running_ = nullptr;
    Scene* next_ = nullptr;
    bool cleanUpOutgoing_ = false;
    bool animating_ = true;
    bool displayStats_ = false;
    double interval_ = 1.0 / 60;
    double totalTime_ = 0;
    uint64_t frames_ = 0;
    std::mutex queueMutex_;
    std::vector<std::function<void()>> queue_;
    std::vector<std::function<void()>> runningQueue_;
    std::function<void()> frameEnd_;
    FrameHash* frameHash_;
    uint64_t shownHash_ = 0;
    bool redrawWanted_ = true;
    bool drewLastFrame_ = false;
    uint64_t drawnFrames_ = 0;
};

} // namespace engine
