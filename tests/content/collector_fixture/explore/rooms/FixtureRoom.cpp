// Fixture for the name collector: lookups, assets and memos as room code writes them.

namespace {

constexpr int tableNote = 7;
constexpr int lastFirst = 500000;
constexpr const char* tapSound = "GameMusic/tap.mp3";

// The limit belongs to the first case: frame 200 gives 12 and frame 201 gives 11. These are the
// only two results.
int promotionFor(int frame) {
    if (frame <= 200) return 12;
    return 11;
}

} // namespace

void FixtureRoom::say(const char* key, int endCode) {
    box->makeDialogue(DialogueRecord::createWithStr(wordText(key)), true, endCode);
}

void FixtureRoom::createObjects() {
    addNote(2, tableNote, 0.1f, 0.2f);
    person_->setName("NOT_A_KEY");
    // say("COMMENTED");
    tiles_ = Sprite::createWithFrameName("tile_1.png");
}

bool FixtureRoom::tapObjects(Vec2 p) {
    playGameEffectMusic(tapSound);
    say("AA1");
    say({"AA2", "AA3"}, 0);
    sayWords("AA4", "_500051");
    setWordEnvent(0, 0, 0, 0, "%s", wordText("AA5").c_str());
    // The same key is looked up here through wordText and on the next line through say, so one key
    // has two kinds of use.
    setWordEnvent(0, 0, 0, 0, "%s", wordText("BOTH").c_str());
    say("BOTH");
    openView(2322, 700003);
    return true;
}

void FixtureRoom::update(float dt) {
    char name[64];
    // Only ad12.png and ad11.png can come out of this format, whereas the next one takes its
    // number straight from frame_.
    std::snprintf(name, sizeof name, "GameMain/ad%d.png", promotionFor(frame_));
    std::snprintf(name, sizeof name, "GameMain/busy_%d.png", frame_);
    Sprite::create("GameMain/" + base_ + ".png");
}

void FixtureRoom::tellRun() {
    for (int n = 1; n < 4; ++n) {
        char key[16];
        // The loop bounds make this LOOP1, LOOP2 and LOOP3; 4 is not reached.
        std::snprintf(key, sizeof key, "LOOP%d", n);
        say(key);
    }
    char chapter[16];
    // Unlike the loop above, nothing in this function bounds the number, which comes from a
    // member.
    std::snprintf(chapter, sizeof chapter, "story%d", step_);
    say(chapter);
}

void FixtureRoom::tellChoice(bool first) {
    // Both keys reach say through a variable, so neither stands in the call itself.
    const char* line = first ? "CHOICE1" : "CHOICE2";
    say(line);
}
