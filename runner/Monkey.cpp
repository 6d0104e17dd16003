#include "runner/Monkey.h"

#include "engine/Engine.h"
#include "game/explore/TimedSequence.h"
#include "runner/SceneKinds.h"
#include "runner/StateProbe.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <vector>

namespace runner {

namespace {

constexpr float kWidth = 640, kHeight = 1136;
constexpr double kFrame = 1.0 / 60;

std::string number(double v) {
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%.4g", v);
    return buffer;
}

std::string point(float x, float y) {
    return number(x) + " " + number(y);
}

// How often each kind of move is drawn, out of the sum of the weights.
enum class Pick { tap, button, arrow, next, drag, hold, slot, wait, shake, away };
struct Weight {
    Pick pick;
    int weight;
};
constexpr Weight kWeights[] = {
    {Pick::tap, 25}, {Pick::button, 22}, {Pick::arrow, 12}, {Pick::next, 8},  {Pick::drag, 10},
    {Pick::hold, 5}, {Pick::slot, 8},    {Pick::wait, 6},   {Pick::shake, 2}, {Pick::away, 2},
};

} // namespace

std::string MonkeyMove::script() const {
    std::string s;
    switch (kind) {
    case Kind::tap:
        s = "tap " + point(x1, y1);
        break;
    case Kind::hold:
        s = "hold " + point(x1, y1) + " " + number(seconds);
        break;
    case Kind::drag:
        s = "drag " + point(x1, y1) + " " + point(x2, y2) + " " + number(seconds);
        break;
    case Kind::wait:
        s = "wait " + number(seconds);
        break;
    case Kind::away:
        s = "background\nwait " + number(seconds) + "\nforeground";
        break;
    case Kind::shake:
        s = "shake " + std::to_string(samples);
        break;
    }
    if (pause > 0) s += "\nwait " + number(pause);
    return s;
}

Monkey::Monkey(uint32_t seed) : rng_(seed) {}

// Draws straight from the generator (whose sequence is fixed by the standard)
// so a seed plays the same moves with every standard library.
double Monkey::unit() {
    return double(rng_() - rng_.min()) / (double(rng_.max() - rng_.min()) + 1.0);
}

int Monkey::below(int n) {
    return int(unit() * n);
}

double Monkey::seconds(double lo, double hi) {
    return std::round((lo + unit() * (hi - lo)) / kFrame) * kFrame;
}

MonkeyMove Monkey::tapAt(float x, float y) {
    MonkeyMove m;
    m.kind = MonkeyMove::Kind::tap;
    m.x1 = std::round(x);
    m.y1 = std::round(y);
    return m;
}

MonkeyMove Monkey::randomTap() {
    return tapAt(float(below(int(kWidth))), float(below(int(kHeight))));
}

// A visible menu item or widget button, as a player aims at what is drawn.
MonkeyMove Monkey::buttonTap() {
    std::vector<engine::Node*> buttons;
    for (auto* n : visibleNodes(engine::Stage::getInstance()->getRunningScene()))
        if (isTappable(n)) buttons.push_back(n);
    if (buttons.empty()) return randomTap();
    auto at = worldCentre(buttons[size_t(below(int(buttons.size())))]);
    return tapAt(at.x, at.y);
}

MonkeyMove Monkey::arrowTap(const StateProbe& probe) {
    static const char* directions[] = {"up", "down", "left", "right"};
    auto at = probe.arrowCenter(directions[below(4)]);
    return at ? tapAt(at->x, at->y) : randomTap();
}

MonkeyMove Monkey::slotTouch(const StateProbe& probe) {
    auto at = probe.slotCenter(below(4));
    if (!at) return randomTap();
    MonkeyMove m = tapAt(at->x, at->y);
    if (below(3) == 0) {
        m.kind = MonkeyMove::Kind::hold;
        m.seconds = seconds(0.3, 1.2);
    }
    return m;
}

// Mostly sideways, as a player looks around a photograph.
MonkeyMove Monkey::drag() {
    MonkeyMove m;
    m.kind = MonkeyMove::Kind::drag;
    m.x1 = float(below(int(kWidth)));
    m.y1 = float(below(int(kHeight)));
    m.x2 = std::clamp(m.x1 + float(below(900) - 450), 0.f, kWidth);
    m.y2 = below(4) == 0 ? float(below(int(kHeight))) : m.y1;
    m.seconds = seconds(0.05, 0.8);
    return m;
}

// Long enough to count as a press, far shorter than the title's 30 s hold.
MonkeyMove Monkey::hold() {
    MonkeyMove m = randomTap();
    m.kind = MonkeyMove::Kind::hold;
    m.seconds = seconds(0.2, 2.0);
    return m;
}

// While a timed sequence plays, mostly quick taps where a player would tap
// to hurry it: an arrow, a bar slot, a button, anywhere.
MonkeyMove Monkey::impatientTap(const StateProbe& probe) {
    MonkeyMove m;
    switch (below(4)) {
    case 0:
        m = arrowTap(probe);
        break;
    case 1:
        m = slotTouch(probe);
        m.kind = MonkeyMove::Kind::tap;
        break;
    case 2:
        m = buttonTap();
        break;
    default:
        m = randomTap();
        break;
    }
    m.pause = 0;
    return m;
}

MonkeyMove Monkey::next(const StateProbe& probe) {
    if (TimedSequence::runningCount() > 0 && below(4) != 0) return impatientTap(probe);
    int total = 0;
    for (const Weight& w : kWeights) total += w.weight;
    int draw = below(total);
    Pick pick = Pick::wait;
    for (const Weight& w : kWeights) {
        if (draw < w.weight) {
            pick = w.pick;
            break;
        }
        draw -= w.weight;
    }
    MonkeyMove m;
    switch (pick) {
    case Pick::tap:
        m = randomTap();
        break;
    case Pick::button:
        m = buttonTap();
        break;
    case Pick::arrow:
        m = arrowTap(probe);
        break;
    case Pick::next:
        m = tapAt(kWidth / 2, kHeight / 2);
        break;
    case Pick::drag:
        m = drag();
        break;
    case Pick::hold:
        m = hold();
        break;
    case Pick::slot:
        m = slotTouch(probe);
        break;
    case Pick::wait:
        m.kind = MonkeyMove::Kind::wait;
        m.seconds = seconds(0.5, 3.0);
        return m;
    case Pick::shake:
        m.kind = MonkeyMove::Kind::shake;
        m.samples = 4 + below(40);
        break;
    case Pick::away:
        m.kind = MonkeyMove::Kind::away;
        m.seconds = seconds(0.1, 1.0);
        return m;
    }
    // Quick runs of taps as well as slow ones.
    m.pause = below(3) == 0 ? 0 : seconds(0.05, 0.6);
    return m;
}

} // namespace runner
