#pragma once
// What random play must never find in the running game, checked after every
// move of the monkey.

#include <string>

namespace runner {

class MonkeyChecks {
public:
    // The first broken rule, "" when none:
    // - the play scene shows exactly one room layer, which is the saved room,
    //   and at most one dialogue box shows lines;
    // - the inventory bar shows each item at most once, and only items taken
    //   and not used; the item in hand is in the bar;
    // - a story scene never stays longer than storyWaitLimit game seconds
    //   with neither a dialogue line nor anything to tap (a player could not
    //   go on from there).
    std::string fault(double gameTime);

    static constexpr double storyWaitLimit = 30;

private:
    std::string playFault() const;
    std::string storyFault(double gameTime);

    double storyIdleSince_ = -1;
};

} // namespace runner
