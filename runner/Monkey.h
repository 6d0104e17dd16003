#pragma once
// Random play for robustness runs: from a seed, picks taps, drags, holds,
// arrows, buttons, bar slots, shakes and trips to the background, one move at
// a time, and mostly quick taps while a timed sequence plays. The scripted player performs the moves and
// prints each as a script line, so a run can be replayed exactly by 'launch' and the printed lines.

#include <cstdint>
#include <random>
#include <string>

namespace runner {

class StateProbe;

struct MonkeyMove {
    enum class Kind { tap, hold, drag, wait, away, shake };
    Kind kind = Kind::wait;
    float x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    // Hold, drag and wait length; for 'away' the time spent in the background.
    double seconds = 0;
    int samples = 0; // shake
    // Game time left to run after the move.
    double pause = 0;
    // The move as script lines.
    std::string script() const;
};

class Monkey {
public:
    explicit Monkey(uint32_t seed);
    MonkeyMove next(const StateProbe& probe);

private:
    double unit();
    int below(int n);
    // Seconds in [lo, hi], rounded to whole frames so the printed value is
    // the one played.
    double seconds(double lo, double hi);
    MonkeyMove tapAt(float x, float y);
    MonkeyMove randomTap();
    MonkeyMove buttonTap();
    MonkeyMove arrowTap(const StateProbe& probe);
    MonkeyMove slotTouch(const StateProbe& probe);
    MonkeyMove drag();
    MonkeyMove hold();
    MonkeyMove impatientTap(const StateProbe& probe);

    std::mt19937 rng_;
};

} // namespace runner
