// Touch routing: priorities, swallowing decided inside began, menus and
// listeners added or removed while a touch is being dispatched.

#include "TestScene.h"

#include <string>
#include <vector>

using namespace engine;
using Phase = EventDispatcher::TouchPhase;

namespace {

// One log shared by several listeners, so it shows the order of calls between them. The listeners
// keep a reference to it, so it must outlive every touch sent to them.
struct Recorder {
    std::vector<std::string> log;
};

TouchListener* listen(Recorder& rec, const std::string& name, bool claim, bool swallow) {
    auto* l = TouchListener::create();
    l->setSwallowing(swallow);
    l->onTouchBegan = [&rec, name, claim](Touch*, Event*) {
        rec.log.push_back(name + ":began");
        return claim;
    };
    l->onTouchEnded = [&rec, name](Touch*, Event*) { rec.log.push_back(name + ":ended"); };
    return l;
}

class TouchDispatchTest : public enginetest::EngineTest {};

TEST_F(TouchDispatchTest, OrderIsFixedBelowZeroThenFrontToBackThenFixedAbove) {
    Scene* scene = runScene();
    Recorder rec;
    auto* back = Node::create();
    auto* front = Node::create();
    scene->addChild(back, 1);
    scene->addChild(front, 2);
    auto* d = Stage::getInstance()->getEventDispatcher();
    d->listenAtPriority(listen(rec, "room", true, false), 1);
    d->listenInSceneOrder(listen(rec, "back", true, false), back);
    d->listenInSceneOrder(listen(rec, "front", true, false), front);
    d->listenAtPriority(listen(rec, "bar", true, false), -130);
    d->listenAtPriority(listen(rec, "shield", true, false), -131);
    tap(10, 10);
    std::vector<std::string> want = {"shield:began", "bar:began", "front:began", "back:began", "room:began",
                                     "shield:ended", "bar:ended", "front:ended", "back:ended", "room:ended"};
    EXPECT_EQ(rec.log, want);
}

TEST_F(TouchDispatchTest, SceneGraphListenersGoFrontToBackThroughTheWholeTree) {
    Scene* scene = runScene();
    Recorder rec;
    // Drawn in the order a, g, p, b, c: a lies below its parent p, g is a's
    // child above it, b above p, and c was added after p's subtree.
    auto* p = Node::create();
    auto* a = Node::create();
    auto* g = Node::create();
    auto* b = Node::create();
    auto* c = Node::create();
    scene->addChild(p, 0);
    p->addChild(a, -1);
    a->addChild(g, 0);
    p->addChild(b, 1);
    scene->addChild(c, 0);
    auto* d = Stage::getInstance()->getEventDispatcher();
    for (auto [node, name] : {std::pair<Node*, const char*>{a, "a"}, {c, "c"}, {g, "g"}, {b, "b"}, {p, "p"}})
        d->listenInSceneOrder(listen(rec, name, false, false), node);
    d->listenInSceneOrder(listen(rec, "p2", false, false), p);
    tap(10, 10);
    std::vector<std::string> want = {"c:began", "b:began", "p2:began", "p:began", "g:began", "a:began"};
    EXPECT_EQ(rec.log, want) << "a later listener of the same node goes first";
    rec.log.clear();
    RefPtr<Node> kept(b);
    p->removeChild(b);
    p->addChild(b, -2);
    tap(10, 10);
    want = {"c:began", "p2:began", "p:began", "g:began", "a:began", "b:began"};
    EXPECT_EQ(rec.log, want) << "b moved below a";
}

// The shield decides per touch inside began whether it blocks (swallows).
TEST_F(TouchDispatchTest, SwallowingChangedInsideBeganAppliesToThatTouch) {
    Scene* scene = runScene();
    Recorder rec;
    auto* shield = TouchListener::create();
    Rect blocked(0, 0, 640, 200);
    shield->onTouchBegan = [&, shield](Touch* t, Event*) {
        shield->setSwallowing(blocked.containsPoint(t->getLocation()));
        rec.log.push_back("shield");
        return true;
    };
    auto* d = Stage::getInstance()->getEventDispatcher();
    d->listenAtPriority(shield, -131, scene);
    d->listenAtPriority(listen(rec, "room", true, false), 1);

    struct Case {
        Vec2 at;
        std::vector<std::string> want;
    } cases[] = {
        {{320, 100}, {"shield"}},
        {{320, 600}, {"shield", "room:began", "room:ended"}},
        {{320, 150}, {"shield"}},
    };
    for (auto& c : cases) {
        rec.log.clear();
        tap(c.at.x, c.at.y);
        EXPECT_EQ(rec.log, c.want) << "tap at y=" << c.at.y;
    }
}

TEST_F(TouchDispatchTest, OnlyClaimantsGetEndedAndUnclaimedTouchesGoOn) {
    runScene();
    Recorder rec;
    auto* d = Stage::getInstance()->getEventDispatcher();
    d->listenAtPriority(listen(rec, "a", false, true), -10);
    d->listenAtPriority(listen(rec, "b", true, true), 5);
    d->listenAtPriority(listen(rec, "c", true, false), 6);
    tap(1, 1);
    EXPECT_EQ(rec.log, (std::vector<std::string>{"a:began", "b:began", "b:ended"}));
}

TEST_F(TouchDispatchTest, ListenerAddedDuringDispatchMissesTheCurrentTouch) {
    runScene();
    Recorder rec;
    auto* d = Stage::getInstance()->getEventDispatcher();
    auto* first = TouchListener::create();
    first->onTouchBegan = [&](Touch*, Event*) {
        rec.log.push_back("first");
        d->listenAtPriority(listen(rec, "late", true, false), 2);
        return false;
    };
    d->listenAtPriority(first, 1);
    tap(1, 1);
    EXPECT_EQ(rec.log, (std::vector<std::string>{"first"}));
    rec.log.clear();
    d->removeEventListener(first);
    tap(1, 1);
    EXPECT_EQ(rec.log, (std::vector<std::string>{"late:began", "late:ended"}));
}

TEST_F(TouchDispatchTest, ListenerRemovedByAnEarlierOneIsSkipped) {
    runScene();
    Recorder rec;
    auto* d = Stage::getInstance()->getEventDispatcher();
    auto* victim = listen(rec, "victim", true, false);
    auto* killer = TouchListener::create();
    killer->onTouchBegan = [&](Touch*, Event*) {
        d->removeEventListener(victim);
        return false;
    };
    d->listenAtPriority(killer, 1);
    d->listenAtPriority(victim, 2);
    tap(1, 1);
    EXPECT_TRUE(rec.log.empty());
}

TEST_F(TouchDispatchTest, NodesNotRunningGetNothingButHiddenNodesDo) {
    Scene* scene = runScene();
    Recorder rec;
    auto* hidden = Node::create();
    hidden->setVisible(false);
    scene->addChild(hidden);
    auto* detached = Node::create();
    auto* d = Stage::getInstance()->getEventDispatcher();
    d->listenInSceneOrder(listen(rec, "hidden", true, false), hidden);
    d->listenInSceneOrder(listen(rec, "detached", true, false), detached);
    tap(1, 1);
    EXPECT_EQ(rec.log, (std::vector<std::string>{"hidden:began", "hidden:ended"}));
}

// The flags set up the menu and the release point; the last two are the expected results. They are
// separate because a press released outside is still claimed by the menu but does not fire the
// item.
struct MenuCase {
    const char* name;
    bool menuVisible, parentVisible, itemVisible, itemEnabled, releaseInside;
    bool claims, fires;
};

// GoogleTest finds this by argument lookup and prints the case's name instead of the struct's raw
// bytes.
void PrintTo(const MenuCase& c, std::ostream* os) {
    *os << c.name;
}

// The fixture already derives from Test through EngineTest, so the parameter comes in through the
// interface class and not through TestWithParam, which would bring a second Test base.
class MenuClaimTest : public enginetest::EngineTest, public ::testing::WithParamInterface<MenuCase> {};

TEST_P(MenuClaimTest, ClaimsOnlyVisibleEnabledItemsAndFiresOnReleaseInside) {
    const MenuCase& c = GetParam();
    Scene* scene = runScene();
    int fired = 0;
    auto* item = MenuItem::create([&](Ref*) { ++fired; });
    item->setContentSize({100, 100});
    item->setPosition(0, 0);
    item->setVisible(c.itemVisible);
    item->setEnabled(c.itemEnabled);
    auto* menu = Menu::create({item});
    menu->setPosition(320, 568);
    menu->setVisible(c.menuVisible);
    auto* parent = Node::create();
    parent->setVisible(c.parentVisible);
    parent->addChild(menu);
    scene->addChild(parent);
    Recorder rec;
    Stage::getInstance()->getEventDispatcher()->listenAtPriority(listen(rec, "below", true, false), 1);
    touch(Phase::BEGAN, 320, 568);
    touch(Phase::ENDED, c.releaseInside ? 330.f : 500.f, 568);
    EXPECT_EQ(fired, c.fires ? 1 : 0);
    // A claiming menu swallows: the listener below sees nothing.
    EXPECT_EQ(rec.log.empty(), c.claims);
}

// The last four cases each turn off one flag of the plain case. The names become part of the test
// names, so they must be unique and made of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Cases, MenuClaimTest,
    ::testing::Values(MenuCase{"plain", true, true, true, true, true, true, true},
                      MenuCase{"releasedOutside", true, true, true, true, false, true, false},
                      MenuCase{"menuHidden", false, true, true, true, true, false, false},
                      MenuCase{"ancestorHidden", true, false, true, true, true, false, false},
                      MenuCase{"itemHidden", true, true, false, true, true, false, false},
                      MenuCase{"itemDisabled", true, true, true, false, true, false, false}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
