#pragma once
// The platform for tests and scripted play: no window, a fixed clock of 1/60 s
// per frame, input injected at design coordinates, recorded audio, and PNG
// shots of the current frame on demand. Frames draw through the null
// renderer so they stay cheap; only a shot renders, offscreen at 640 x 1136,
// through the shot renderer it is given (the headless platform links no
// renderer), drawn and written on the shot writer's threads while the game
// plays on. Pictures and text are real (libpng, libjpeg, FreeType), so sizes
// are the files'; a picture's pixels are decoded only when a shot draws it.

#include "platform/headless/RecordingAudio.h"
#include "platform/headless/ShotRenderer.h"

#include <memory>
#include <string>

namespace platform {

class HeadlessPlatform {
public:
    static constexpr double kFrameSeconds = 1.0 / 60;

    // Installs the services into the engine; the destructor removes them.
    HeadlessPlatform();
    ~HeadlessPlatform();
    HeadlessPlatform(const HeadlessPlatform&) = delete;
    HeadlessPlatform& operator=(const HeadlessPlatform&) = delete;

    // Application lifecycle; false when no application object exists or its
    // launch fails.
    bool launch();
    void background();
    void foreground();

    void step(int frames = 1);
    // Runs the frames that fit the time, rounded to whole frames.
    void advance(double seconds);

    // Touch id 0 at design coordinates.
    void touchDown(float x, float y);
    void touchMove(float x, float y);
    void touchUp(float x, float y);
    void tap(float x, float y);
    // One accelerometer sample in g.
    void accelerate(double x, double y, double z);

    // Renders the current frame with the shot renderer and has it written as
    // a PNG on the shot writer's thread; false when no shot renderer is set,
    // the frame cannot be read back or the file cannot be created.
    bool shot(const std::string& pngPath);
    // Waits until every shot taken is written; false when one could not be
    // since the last call. The platform's end waits too.
    bool finishShots();
    // Shots are drawn by the given renderer from now on (the caller keeps
    // it; SoftwareShots or Gles2Shots of the window module); nullptr: none.
    void drawShotsWith(ShotRenderer* renderer);

    RecordingAudio& audio();

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

} // namespace platform
