#include "runner/ScriptPlayer.h"

#include "engine/Engine.h"
#include "game/app/GameApplication.h"
#include "game/data/ProgressFlags.h"
#include "game/data/SavePoint.h"
#include "game/data/WordMap.h"
#include "game/explore/GameMainBaseLayer.h"
#include "game/puzzles/RandomSource.h"
#include "platform/headless/HeadlessPlatform.h"
#include "platform/window/WindowModule.h"
#include "runner/AssetChoice.h"
#include "runner/DrawLog.h"
#include "runner/HostSetup.h"
#include "runner/Monkey.h"
#include "runner/MonkeyChecks.h"
#include "runner/ShakeBurst.h"
#include "runner/StateProbe.h"

#include <cerrno>
#include <cmath>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <iostream>
#include <string>
#include <unistd.h>
#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace runner {

namespace {
constexpr float kCentreX = 320, kCentreY = 568;

bool isInteger(const std::string& s) {
    if (s.empty()) return false;
    char* end = nullptr;
    std::strtol(s.c_str(), &end, 10);
    return *end == '\0';
}

// Shots decode, draw and write pictures of megabytes several times a shot, on
// threads of their own: freed, such buffers stay in the heap for the next
// shot instead of going back to the system and coming again as fresh pages,
// each faulted in and zeroed.
void keepLargeBuffers() {
#if defined(__GLIBC__)
    mallopt(M_MMAP_THRESHOLD, 32 << 20);
    mallopt(M_TRIM_THRESHOLD, 128 << 20);
#endif
}
} // namespace

ScriptPlayer::ScriptPlayer(PlayerOptions options) : options_(std::move(options)), probe_(new StateProbe()) {}

ScriptPlayer::~ScriptPlayer() {
    if (transcript_) std::fclose(transcript_);
}

int ScriptPlayer::run(const Script& script) {
    if (!options_.transcriptPath.empty()) {
        transcript_ = std::fopen(options_.transcriptPath.c_str(), options_.resumeAfterLine ? "a" : "w");
        if (!transcript_) {
            std::cerr << "halvard: cannot write the transcript " << options_.transcriptPath << ": "
                      << std::strerror(errno) << "\n";
            return 2;
        }
    }
    if (options_.gles2Shots) {
        const platform::WindowBackends* backends = platform::WindowModule::backends();
        std::string error = "the window module cannot be loaded";
        if (backends) shots_.reset(backends->gles2Shots(error));
        keepLargeBuffers();
        if (!shots_) {
            std::cerr << "halvard: no OpenGL ES 2 renderer for the shots: " << error << "\n";
            return 2;
        }
    }
    bool resuming = options_.resumeAfterLine > 0;
    int status = 0;
    for (const Command& c : script.commands) {
        if (resuming && c.line <= options_.resumeAfterLine) continue;
        if (resuming) {
            // A restarted process: launch again before the next command.
            resuming = false;
            launch();
        }
        quiet_ = c.optional;
        if (!execute(c) && !c.optional) {
            status = 1;
            break;
        }
        recordTranscript();
    }
    if (!finishShots()) status = 1;
    reportFrames();
    return status;
}

bool ScriptPlayer::finishShots() {
    if (!platform_ || platform_->finishShots()) return true;
    std::cerr << "shots: not every shot could be written (see above)\n";
    return false;
}

void ScriptPlayer::reportFrames() const {
    if (!options_.placesPath.empty()) places_.writeInto(options_.placesPath);
    if (options_.framesPath.empty()) return;
    if (std::FILE* f = std::fopen(options_.framesPath.c_str(), "a")) {
        std::fprintf(f, "%ld\n", framesRun_);
        std::fclose(f);
    }
}

// ---- Time and touches ----

void ScriptPlayer::frames(int n) {
    for (int i = 0; i < n; ++i) {
        platform_->step(1);
        ++framesRun_;
        recordTranscript();
        if (!options_.placesPath.empty()) places_.look(*probe_);
        if (framesRun_ == options_.killAfterFrames) ::raise(SIGKILL);
    }
}

void ScriptPlayer::advance(double seconds) {
    // Sixty frames make a second, rounded to the nearest frame: 0.3 s is 18 frames, 0.01 s is one,
    // and 0.008 s is none.
    frames(int(std::lround(seconds * 60)));
}

void ScriptPlayer::tap(float x, float y, int downFrames) {
    platform_->touchDown(x, y);
    frames(downFrames);
    platform_->touchUp(x, y);
    // One frame after the release lets the game step with the finger up before the next command
    // touches again.
    frames(1);
}

void ScriptPlayer::hold(float x, float y, double seconds) {
    platform_->touchDown(x, y);
    advance(seconds);
    platform_->touchUp(x, y);
    frames(1);
}

void ScriptPlayer::drag(float x1, float y1, float x2, float y2, double seconds) {
    platform_->touchDown(x1, y1);
    // At least one move is sent, so even a drag of 0 s reaches its end point. The last step has t
    // = 1, which is exactly x2, y2.
    int n = std::max(1, int(std::lround(seconds * 60)));
    for (int i = 1; i <= n; ++i) {
        float t = float(i) / float(n);
        platform_->touchMove(x1 + (x2 - x1) * t, y1 + (y2 - y1) * t);
        frames(1);
    }
    platform_->touchUp(x2, y2);
    frames(1);
}

void ScriptPlayer::shake(int samples) {
    for (int i = 0; i < samples; ++i) {
        platform_->accelerate(shakeSample(i), 0, 0);
        frames(1);
    }
}

// A pinch-out on the middle of the screen (where a close-up shows its item):
// the host reports the gesture and the fingers move outwards from the middle.
void ScriptPlayer::pinch() {
    // Called before the drag, so the answer is already set when the fingers move. The drag itself
    // goes from x 320 to 600 in 12 frames.
    answerNextPinch();
    drag(kCentreX, kCentreY, kCentreX + 280, kCentreY, 0.2);
    advance(0.2);
}

// Drags the photograph horizontally until the point is in the window, then
// taps (or holds) it.
void ScriptPlayer::photo(double fx, double fy, double holdSeconds) {
    for (int attempt = 0; attempt < 6; ++attempt) {
        auto p = probe_->photoPoint(fx, fy);
        if (!p) return;
        if (p->x >= 2 && p->x <= 638) break;
        // Aims to bring the point to the centre, but limits one drag to 300 so that the finger
        // ends between x 20 and 620. A point at x 900 would need -580 and gets -300, and the next
        // attempt measures again.
        float shift = std::clamp(kCentreX - p->x, -300.f, 300.f);
        drag(kCentreX, kCentreY, kCentreX + shift, kCentreY, 0.3);
    }
    // Asked again, because the last drag may have moved the point since it was measured.
    auto p = probe_->photoPoint(fx, fy);
    if (!p) return;
    if (holdSeconds > 0)
        hold(p->x, p->y, holdSeconds);
    else
        tap(p->x, p->y);
}

// ---- Commands ----

void ScriptPlayer::launch() {
    if (!options_.dataDir.empty()) engine::Files::getInstance()->setWritableDir(options_.dataDir);
    if (!options_.assetDir.empty()) useAssets(options_.assetDir);
    platform_ = std::make_unique<platform::HeadlessPlatform>();
    if (shots_) platform_->drawShotsWith(shots_.get());
    if (!options_.drawLogPath.empty()) drawLog_ = std::make_unique<DrawLog>(options_.drawLogPath);
    installScriptHost(options_.language);
    // Every run of a script sees the same chance (the picture puzzle's
    // shuffle) unless the script seeds it otherwise.
    RandomSource::seed(1);
    static GameApplication* app = nullptr;
    if (!app) app = new GameApplication();
    platform_->launch();
    launched_ = true;
    frames(1);
}

void ScriptPlayer::restart(const Command& c) {
    if (!finishShots()) std::exit(1);
    if (transcript_) std::fflush(transcript_);
    std::fflush(stdout);
    reportFrames();
    std::vector<std::string> args;
    for (size_t i = 0; i < options_.argv.size(); ++i) {
        if (options_.argv[i] == "--resume-after") {
            ++i;
            continue;
        }
        args.push_back(options_.argv[i]);
    }
    args.push_back("--resume-after");
    args.push_back(std::to_string(c.line));
    // Under a user-mode emulator (HALVARD_EMULATOR, set by the cross build's
    // launcher) the program is started through it again: the kernel cannot
    // run it by itself without a binfmt rule.
    std::string program = "/proc/self/exe";
    if (const char* emulator = std::getenv("HALVARD_EMULATOR"); emulator && *emulator) {
        std::error_code error;
        args[0] = std::filesystem::read_symlink(program, error).string();
        args.insert(args.begin(), emulator);
        program = emulator;
    }
    std::vector<char*> argv;
    for (auto& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    // Nothing of this process survives: no handler runs, no state is kept.
    ::execv(program.c_str(), argv.data());
    std::cerr << "restart: cannot re-execute the player\n";
    std::exit(2);
}

bool ScriptPlayer::fail(const Command& c, const std::string& found) {
    if (quiet_) return false;
    std::cerr << "line " << c.line << ": " << c.source << ": found " << found << "\n";
    // The state of that moment tells where the game went off the path.
    if (launched_ && probe_) std::cerr << "state at line " << c.line << ":\n" << probe_->dump() << "\n";
    return false;
}

bool ScriptPlayer::execute(const Command& c) {
    const std::string& n = c.name;
    if (n == "launch") {
        launch();
        return true;
    }
    if (!launched_) return fail(c, "the game was not launched");
    if (n == "wait")
        advance(c.num(0));
    else if (n == "tap")
        tap(float(c.num(0)), float(c.num(1)));
    else if (n == "hold")
        hold(float(c.num(0)), float(c.num(1)), c.num(2));
    else if (n == "drag")
        drag(float(c.num(0)), float(c.num(1)), float(c.num(2)), float(c.num(3)), c.num(4));
    else if (n == "photo")
        photo(c.num(0), c.num(1), 0);
    else if (n == "hold-photo")
        photo(c.num(0), c.num(1), c.num(2));
    else if (n == "arrow" || n == "button" || n == "key" || n == "slot" || n == "hold-slot") {
        std::optional<engine::Vec2> at;
        if (n == "arrow")
            at = probe_->arrowCenter(c.args[0]);
        else if (n == "button")
            at = probe_->buttonCenter(int(c.num(0)));
        else if (n == "key")
            at = probe_->keyCenter(c.args[0]);
        else
            at = probe_->slotCenter(int(c.num(0)));
        if (!at) return fail(c, "nothing to tap");
        if (n == "hold-slot")
            hold(at->x, at->y, c.num(1));
        else
            tap(at->x, at->y);
    } else if (n == "next")
        tap(kCentreX, kCentreY);
    else if (n == "lines") {
        for (int i = 0; i < int(c.num(0)); ++i) {
            tap(kCentreX, kCentreY);
            advance(0.3);
        }
    } else if (n == "close") {
        int taps = 0;
        while (probe_->dialogueVisible()) {
            if (++taps > 40) return fail(c, "a dialogue still open after 40 taps");
            tap(kCentreX, kCentreY);
            advance(0.3);
        }
    } else if (n == "background")
        platform_->background();
    else if (n == "foreground")
        platform_->foreground();
    else if (n == "restart")
        restart(c);
    else if (n == "share-ok") {
        GameApplication::hintUnlock();
        frames(1);
    } else if (n == "pinch")
        pinch();
    else if (n == "shake")
        shake(int(c.num(0)));
    else if (n == "set") {
        auto* store = engine::SettingsStore::getInstance();
        if (c.args[0] == "text")
            store->setString(c.args[1], c.rest);
        else if (c.args[2] == "true" || c.args[2] == "false")
            store->setBool(c.args[1], c.args[2] == "true");
        else if (isInteger(c.args[2]))
            store->setInteger(c.args[1], std::atoi(c.args[2].c_str()));
        else
            return fail(c, "a value that is neither true/false nor an integer");
        // A tester's shortcut is saved at once, so a restart keeps it.
        SavePoint::save();
    } else if (n == "give") {
        if (!probe_->giveItem(int(c.num(0)))) return fail(c, "no inventory bar");
        frames(1);
    } else if (n == "select") {
        if (!probe_->selectItem(int(c.num(0)))) return fail(c, "item not in the bar");
    } else if (n == "reveal") {
        for (auto& line : probe_->reveal()) std::cout << line << "\n";
    } else if (n == "shot") {
        std::filesystem::path dir = options_.shotsDir.empty() ? "." : options_.shotsDir;
        if (!shots_) {
            const platform::WindowBackends* backends = platform::WindowModule::backends();
            if (!backends) return fail(c, "no renderer for shots");
            shots_.reset(backends->softwareShots());
            platform_->drawShotsWith(shots_.get());
            keepLargeBuffers();
        }
        if (!platform_->shot((dir / (c.args[0] + ".png")).string())) return fail(c, "no shot taken");
    } else if (n == "dump")
        std::cout << probe_->dump() << std::endl;
    else if (n == "expect")
        return expect(c);
    else if (n == "monkey")
        return monkey(c);
    else if (n == "settle")
        return settle(c);
    else if (n == "seed")
        RandomSource::seed(uint32_t(c.num(0)));
    return true;
}

// ---- Random play ----

namespace {
// Written before each move, printed when a move runs far too long.
char hangMessage[160];
constexpr unsigned kHangSeconds = 20;

void onHang(int) {
    // A signal handler may use only a few functions, so the text is prepared beforehand and the
    // process ends with _exit, which flushes no buffers and runs no destructors.
    ssize_t ignored = ::write(STDERR_FILENO, hangMessage, std::strlen(hangMessage));
    (void)ignored;
    ::_exit(1);
}
} // namespace

// Plays random moves for the given game seconds; each move is printed as
// script lines first, so the output replays the run. Fails when a move hangs
// (no return within kHangSeconds of real time) or leaves the game in a state
// it must never be in.
// Plays on as a player who only reads: every line shown and every story
// screen is tapped in the middle until the play scene shows a room with no
// box, close-up or selection for a whole second (a continued game's replayed
// opening, chapter or tutorial advice has then been seen through), or the
// title shows for a second (a replayed ending has gone back to it).
bool ScriptPlayer::settle(const Command& c) {
    constexpr int kStillFrames = 60;
    const long limit = framesRun_ + std::lround(c.num(0) * 60);
    int still = 0;
    while (still < kStillFrames) {
        if (framesRun_ > limit) return fail(c, "no room at rest within " + c.args[0] + " s");
        const std::string kind = probe_->sceneKind();
        const bool atRest =
            kind == "title" || (kind == "main" && probe_->viewId() == 0 && !probe_->dialogueVisible() &&
                                probe_->closeUpItem() == 0 && probe_->selectedItem() == 0);
        if (atRest) {
            ++still;
            frames(1);
            continue;
        }
        still = 0;
        if (probe_->dialogueVisible() || kind == "story") tap(kCentreX, kCentreY);
        advance(0.3);
    }
    return true;
}

bool ScriptPlayer::monkey(const Command& c) {
    Monkey monkey(uint32_t(c.num(0)));
    MonkeyChecks checks;
    const long end = framesRun_ + std::lround(c.num(1) * 60);
    std::cout << "# monkey " << c.args[0] << " " << c.args[1] << ": the lines below replay its moves\n";
    auto previous = std::signal(SIGALRM, onHang);
    bool ok = true;
    while (ok && framesRun_ < end) {
        MonkeyMove m = monkey.next(*probe_);
        std::cout << m.script() << std::endl;
        std::snprintf(hangMessage, sizeof hangMessage,
                      "line %d: %s: found no return from the move at game time %.2f s (a hang)\n", c.line,
                      c.source.c_str(), engine::Stage::getInstance()->getTotalTime());
        ::alarm(kHangSeconds);
        switch (m.kind) {
        case MonkeyMove::Kind::tap:
            tap(m.x1, m.y1);
            break;
        case MonkeyMove::Kind::hold:
            hold(m.x1, m.y1, m.seconds);
            break;
        case MonkeyMove::Kind::drag:
            drag(m.x1, m.y1, m.x2, m.y2, m.seconds);
            break;
        case MonkeyMove::Kind::wait:
            advance(m.seconds);
            break;
        case MonkeyMove::Kind::away:
            platform_->background();
            advance(m.seconds);
            platform_->foreground();
            break;
        case MonkeyMove::Kind::shake:
            shake(m.samples);
            break;
        }
        advance(m.pause);
        ::alarm(0);
        std::string fault = checks.fault(engine::Stage::getInstance()->getTotalTime());
        if (!fault.empty()) ok = fail(c, fault);
    }
    std::signal(SIGALRM, previous);
    return ok;
}

bool ScriptPlayer::expect(const Command& c) {
    const std::string& k = c.args[0];
    if (k == "scene") {
        std::string s = probe_->sceneKind();
        return s == c.args[1] || fail(c, "scene " + s);
    }
    if (k == "room") {
        int id = probe_->roomId();
        return id == int(c.num(1)) || fail(c, "room " + std::to_string(id));
    }
    if (k == "view") {
        int v = probe_->viewId();
        bool ok = c.args[1] == "none" ? v == 0 : v == int(c.num(1));
        return ok || fail(c, v ? "view " + std::to_string(v) : "no view");
    }
    if (k == "dialogue") {
        auto lines = probe_->dialogueLines();
        return lines.empty() || fail(c, "dialogue \"" + lines.back() + "\"");
    }
    if (k == "line") {
        // Without an index the first piece of the word is meant.
        size_t index = c.args.size() > 2 ? size_t(c.num(2)) : 0;
        std::vector<std::string> pieces = GameMainBaseLayer::splitWords(wordText(c.args[1]));
        std::string want = index < pieces.size() ? pieces[index] : "";
        // A line may carry a control mark in front (the words "nothing more"
        // of an emptied place); it is not shown, so it is not compared.
        auto shown = [](std::string s) {
            // The cast matters for UTF-8: where char is signed, bytes from 0x80 up would be
            // negative and be erased with the control marks.
            std::erase_if(s, [](char ch) { return static_cast<unsigned char>(ch) < 0x20; });
            return s;
        };
        auto lines = probe_->dialogueLines();
        // One match among the shown lines is enough; a failure reports the last of them.
        for (auto& l : lines)
            if (shown(l) == shown(want)) return true;
        return fail(c, lines.empty() ? "no dialogue" : "dialogue \"" + lines.back() + "\"");
    }
    if (k == "flag") {
        std::string v = probe_->flagValue(c.args[1]);
        return v == c.args[2] || fail(c, c.args[1] + " = " + v);
    }
    if (k == "item") {
        std::string s = probe_->itemState(int(c.num(1)));
        // "taken" means the item was picked up at some time, so one in the bar or used up also
        // passes; the other states must match exactly.
        if (c.args[2] == "taken" && (s == "taken" || s == "inbar" || s == "used")) return true;
        return s == c.args[2] || fail(c, "item " + c.args[1] + " " + s);
    }
    if (k == "closeup") {
        int id = probe_->closeUpItem();
        bool ok = c.args[1] == "none" ? id == 0 : id == int(c.num(1));
        return ok || fail(c, id ? "close-up of item " + std::to_string(id) : "no close-up");
    }
    if (k == "photo") {
        // The picture file as the game names it, or only its last part.
        auto shown = probe_->photo();
        if (!shown) return fail(c, "no photograph");
        const std::string& file = shown->file;
        // Without a slash find_last_of gives npos, and npos + 1 wraps to 0, so the whole name is
        // kept.
        std::string name = file.substr(file.find_last_of('/') + 1);
        bool ok = !shown->placeholder && (c.args[1] == file || c.args[1] == name);
        return ok ||
               fail(c, "photo " + file + (shown->placeholder ? " (missing: the placeholder shows)" : ""));
    }
    if (k == "spot") {
        auto spot = probe_->viewSpot();
        // "none" passes only when there is no spot; an id needs a spot with that hotspot.
        bool ok = c.args[1] == "none" ? !spot : spot && spot->hotspotId == int(c.num(1));
        if (ok) return true;
        if (!spot) return fail(c, probe_->viewId() ? "no spot" : "no view");
        const engine::Rect& r = spot->rect;
        char where[96];
        std::snprintf(where, sizeof where, " at %.0f %.0f %.0f x %.0f", r.origin.x, r.origin.y, r.size.width,
                      r.size.height);
        return fail(c, "spot " + std::to_string(spot->hotspotId) + where);
    }
    if (k == "selected") {
        int id = probe_->selectedItem();
        return id == int(c.num(1)) || fail(c, "selected " + std::to_string(id));
    }
    if (k == "memo") {
        int v = probe_->memo(int(c.num(1)));
        return v == int(c.num(2)) || fail(c, "memo " + std::to_string(v));
    }
    if (k == "slot") {
        auto s = probe_->slots();
        size_t n = size_t(c.num(1));
        // A slot past the end of the list counts as 0, so "expect slot 5 0" passes when the bar
        // holds three items.
        int id = n < s.size() ? s[n] : 0;
        return id == int(c.num(2)) || fail(c, "slot holds " + std::to_string(id));
    }
    return fail(c, "unknown expectation");
}

void ScriptPlayer::recordTranscript() {
    if (!transcript_ || !platform_) return;
    auto lines = probe_->dialogueLines();
    if (lines == lastLines_) return;
    double t = engine::Stage::getInstance()->getTotalTime();
    for (auto& l : lines)
        if (std::find(lastLines_.begin(), lastLines_.end(), l) == lastLines_.end())
            std::fprintf(transcript_, "%8.2f %s\n", t, l.c_str());
    lastLines_ = lines;
}

} // namespace runner
