#pragma once
// The phone's frame loop, run on the GL surface's thread, which is the
// engine's main thread: every call comes from there. It makes the game once
// a process (its data in the app's files directory), draws with our OpenGL
// ES 2 renderer on the surface (a new surface after a lost context uploads
// every picture again), makes the surface's size the screen's frame size,
// hands touches to the game in design units, and turns the activity's pause
// and resume into the application's background and foreground.
//
// Frames are played on demand: frame() plays one (actions, timers, updates)
// and says whether it drew, and the surface presents only then; when the
// surface itself wants a frame to show (it is new, resized or shown again),
// presentFrame() makes sure the back buffer holds a drawn one. Nothing plays
// while paused.

#include "engine/input/EventDispatcher.h"
#include "engine/platform/Platform.h"
#include "platform/gles2/Gles2Renderer.h"

#include <chrono>
#include <memory>
#include <span>
#include <string>

namespace hosts {

class PhoneFrameLoop {
public:
    using Phase = engine::EventDispatcher::TouchPhase;
    // A finger of a touch event, in surface pixels from the top left.
    struct Finger {
        int id;
        float x, y;
    };

    // Launches the game with its data in the directory; a later call (a
    // re-created activity in the same process) finds it made and does
    // nothing.
    void create(const std::string& dataDirectory);
    // A GL context and surface are current on this thread.
    void surfaceCreated();
    void surfaceChanged(int width, int height);
    // Plays one frame with the time since the last (at most a quarter of a
    // second); true when it drew one, which the surface is to present.
    bool frame();
    // Called before the surface presents: the frame frame() drew is in the
    // back buffer, or else the scene is drawn now. Never an undrawn buffer.
    void presentFrame();
    void touches(Phase phase, std::span<const Finger> fingers);
    // One accelerometer sample in g.
    void accelerate(float x, float y, float z);
    void pause();
    void resume();
    // Closes the open panel or view; false when there is none.
    bool back();
    // The activity is finished: the surface and its context go; the game
    // stays made for an activity the process starts again.
    void destroy();

    bool isResumed() const { return resumed_; }
    platform::Gles2Renderer* renderer() const { return renderer_.get(); }

private:
    using Clock = std::chrono::steady_clock;

    std::unique_ptr<platform::Gles2Renderer> renderer_;
    bool created_ = false;
    bool resumed_ = false;
    bool inBackground_ = false;
    // frame() drew into the back buffer and the surface has not presented it.
    bool drawnFrameWaiting_ = false;
    bool clockRunning_ = false;
    Clock::time_point lastFrame_;
};

} // namespace hosts
