#pragma once
// Plays a parsed script on the headless platform: injects touches, advances
// the fixed clock, checks expectations, writes shots, the transcript of every
// dialogue line shown, and state dumps.

#include "runner/PlaceRecorder.h"
#include "runner/Script.h"

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

namespace platform {
class HeadlessPlatform;
class ShotRenderer;
} // namespace platform

namespace runner {

struct PlayerOptions {
    std::string dataDir;
    std::string assetDir;
    std::string shotsDir;
    std::string transcriptPath;
    // Where each process appends the number of frames it played (a line per
    // process: a restart adds one), for measuring game time against wall time.
    std::string framesPath;
    // Where the tappable places of every photograph shown are added (see
    // PlaceRecorder), for the asset generator's scenes.
    std::string placesPath;
    // For 'restart': the player re-executes itself with the same options,
    // continuing after the restart line.
    std::vector<std::string> argv;
    int resumeAfterLine = 0;
    // Where what is drawn is recorded (DrawLog), or "".
    std::string drawLogPath;
    // When not 0, the process kills itself (SIGKILL) once it has played
    // this many frames, as a phone killing the game at that moment would.
    long killAfterFrames = 0;
    // The device's language the host reports ("ja" or "en").
    std::string language = "ja";
    // Shots drawn by the OpenGL ES 2 renderer instead of the software one.
    bool gles2Shots = false;
};

class DrawLog;
class StateProbe;

class ScriptPlayer {
public:
    explicit ScriptPlayer(PlayerOptions options);
    ~ScriptPlayer();
    // 0: every expectation held; 1: an expectation failed (reported on stderr).
    int run(const Script& script);

private:
    bool execute(const Command& c);
    bool expect(const Command& c);
    void launch();
    void restart(const Command& c);
    void frames(int n);
    void advance(double seconds);
    void tap(float x, float y, int downFrames = 3);
    void hold(float x, float y, double seconds);
    void drag(float x1, float y1, float x2, float y2, double seconds);
    void photo(double fx, double fy, double holdSeconds);
    void shake(int samples);
    void pinch();
    bool monkey(const Command& c);
    bool settle(const Command& c);
    bool fail(const Command& c, const std::string& found);
    void recordTranscript();
    void reportFrames() const;
    // Shots are written on a thread of their own: all are on disk before the
    // run ends or the process is replaced. False when one could not be.
    bool finishShots();

    PlayerOptions options_;
    // Declared before the platform, which draws shots with it: the window
    // module's OpenGL ES 2 shots from the start, or its software shots made
    // on the first shot (a run without shots never loads the module).
    std::unique_ptr<platform::ShotRenderer> shots_;
    std::unique_ptr<platform::HeadlessPlatform> platform_;
    // Declared after the platform: it goes first, giving the platform's
    // services back.
    std::unique_ptr<DrawLog> drawLog_;
    std::unique_ptr<StateProbe> probe_;
    std::FILE* transcript_ = nullptr;
    std::vector<std::string> lastLines_;
    PlaceRecorder places_;
    bool launched_ = false;
    // A "try" command is being played: its failure is not reported.
    bool quiet_ = false;
    long framesRun_ = 0;
};

} // namespace runner
