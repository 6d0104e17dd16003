#pragma once
// What random play must never find in the running game, checked after every
// move of the monkey.

#include <map>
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
    //   go on from there);
    // - an item that is used up leads where its use must lead (the table in
    //   MonkeyChecks.cpp) within the time its sequence takes and a margin:
    //   a used-up ticket without the floor it rides to is lost progress.
    std::string fault(double gameTime);

    static constexpr double storyWaitLimit = 30;

private:
    std::string playFault() const;
    std::string storyFault(double gameTime);
    std::string progressFault(double gameTime);

    double storyIdleSince_ = -1;
    bool progressStarted_ = false;
    // Items of the table seen used up: since when, and whether their
    // outcome has been seen (items used before the first check count as
    // done).
    struct Use {
        double since = 0;
        bool reached = false;
    };
    std::map<int, Use> uses_;
};

} // namespace runner
