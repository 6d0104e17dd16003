// The sound functions against the recording audio backend: which calls the
// player's music and voice switches let through, read at the moment of the call.

#include "SaveFixture.h"

#include "game/data/ProgressFlags.h"
#include "game/data/Sound.h"
#include "platform/headless/RecordingAudio.h"

#include <fstream>

namespace {

class SoundTest : public SaveFixture {
protected:
    void SetUp() override {
        SaveFixture::SetUp();
        auto* files = engine::Files::getInstance();
        oldAssetRoot_ = files->getAssetRoot();
        // The backend records names only; the files just have to exist.
        std::filesystem::create_directories(dir_ / "assets/GameMusic");
        for (const char* name : {"GameMusic/BGM-play.mp3", "GameMusic/SE-common-tap.mp3"})
            std::ofstream(dir_ / "assets" / name) << "mp3";
        files->setAssetRoot((dir_ / "assets").string());
        engine::Platform::setAudioBackend(&audio_);
    }
    void TearDown() override {
        engine::Platform::setAudioBackend(nullptr);
        engine::Files::getInstance()->setAssetRoot(oldAssetRoot_);
        SaveFixture::TearDown();
    }

    // Keeps only operation names in call order, so a comparison also fails on an extra, missing or
    // reordered call, but not on a different file or gain.
    std::vector<std::string> ops() const {
        std::vector<std::string> out;
        for (auto& e : audio_.entries()) out.push_back(e.op);
        return out;
    }

    platform::RecordingAudio audio_;
    std::string oldAssetRoot_;
};

struct GateCase {
    const char* function;
    // A plain function pointer, so the lambdas in the table must not capture anything.
    void (*call)();
    const char* op;   // what reaches the backend
    const Flag* gate; // the switch that silences it, or none
};

// Named constants rather than bare enumerators, because a row stores the address of its gate and
// needs nullptr to mean that no switch applies.
const Flag kMusic = Flag::musicOnOrOff;
const Flag kVoice = Flag::voiceOnOrOff;

// Calls that start or resume sound carry a gate; pause, stop and volume have none and must get
// through whatever the switches say.
const GateCase kGateCases[] = {
    {"playGameBgMusic", [] { playGameBgMusic("GameMusic/BGM-play.mp3"); }, "playMusic", &kMusic},
    {"resumeBgMusic", [] { resumeBgMusic(); }, "resumeMusic", &kMusic},
    {"pauseBgMusic", [] { pauseBgMusic(); }, "pauseMusic", nullptr},
    {"stopBgMusic", [] { stopBgMusic(); }, "stopMusic", nullptr},
    {"playGameEffectMusic", [] { playGameEffectMusic("GameMusic/SE-common-tap.mp3"); }, "playEffect",
     &kVoice},
    {"resumeEffectMusic", [] { resumeEffectMusic(); }, "resumeAllEffects", &kVoice},
    {"pauseEffectMusic", [] { pauseEffectMusic(); }, "pauseAllEffects", nullptr},
    {"stopEffectMusic", [] { stopEffectMusic(); }, "stopAllEffects", nullptr},
    {"setEffectVOL", [] { setEffectVOL(0.5f); }, "setEffectsVolume", nullptr},
};

TEST_F(SoundTest, EachSwitchSilencesOnlyItsOwnCalls) {
    for (const GateCase& c : kGateCases)
        for (bool musicOff : {false, true})
            for (bool voiceOff : {false, true}) {
                ProgressFlags::setBool(Flag::musicOnOrOff, musicOff);
                ProgressFlags::setBool(Flag::voiceOnOrOff, voiceOff);
                // Each combination starts from an empty record, so exactly one entry or none is
                // expected.
                audio_.clear();
                c.call();
                // With music off and voice on, for example, the playGameBgMusic row expects an
                // empty list, while the playGameEffectMusic row still expects one playEffect.
                bool silenced = c.gate && ProgressFlags::getBool(*c.gate);
                EXPECT_EQ(ops(), silenced ? std::vector<std::string>{} : std::vector<std::string>{c.op})
                    << c.function << " music off " << musicOff << " voice off " << voiceOff;
            }
}

TEST_F(SoundTest, EffectsPlayOnceAtFullGainAndMusicLoops) {
    playGameEffectMusic("GameMusic/SE-common-tap.mp3");
    playGameBgMusic("GameMusic/BGM-play.mp3");
    ASSERT_EQ(audio_.entries().size(), 2u);
    EXPECT_EQ(audio_.entries()[0],
              (platform::RecordingAudio::Entry{"playEffect", "GameMusic/SE-common-tap.mp3", 1, false}));
    EXPECT_EQ(audio_.entries()[1].file, "GameMusic/BGM-play.mp3");
    EXPECT_TRUE(audio_.entries()[1].loop);
}

TEST_F(SoundTest, MusicSwitchedOffAndOnAgainResumesThePausedPiece) {
    playGameBgMusic("GameMusic/BGM-play.mp3");
    // The player switches music off: the HUD pauses it.
    ProgressFlags::setBool(Flag::musicOnOrOff, true);
    pauseBgMusic();
    playGameBgMusic("GameMusic/BGM-play.mp3");
    resumeBgMusic();
    EXPECT_FALSE(audio_.isMusicPlaying());

    // Going to the background and back while music is off keeps it paused.
    app_.onBackground();
    app_.onForeground();
    EXPECT_FALSE(audio_.isMusicPlaying());

    ProgressFlags::setBool(Flag::musicOnOrOff, false);
    resumeBgMusic();
    EXPECT_TRUE(audio_.isMusicPlaying());
    EXPECT_EQ(audio_.files("playMusic"), std::vector<std::string>{"GameMusic/BGM-play.mp3"});
}

TEST_F(SoundTest, VoiceSwitchedOffStillStopsEffectsStartedBefore) {
    playGameEffectMusic("GameMusic/SE-common-tap.mp3");
    ProgressFlags::setBool(Flag::voiceOnOrOff, true);
    playGameEffectMusic("GameMusic/SE-common-tap.mp3");
    stopEffectMusic();
    // The second effect is missing, but the stop is there: a gated stop would leave the first
    // effect sounding.
    EXPECT_EQ(ops(), (std::vector<std::string>{"playEffect", "stopAllEffects"}));
}

} // namespace
