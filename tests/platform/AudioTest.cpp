// Sounds through the engine's audio facade: the recording backend logs what
// played in order, missing files play nothing; SDL_mixer plays real files on
// the dummy audio device.

#include "PlatformTest.h"
#include "platform/sdl/SdlAudio.h"

#include <cmath>
#include <fstream>

namespace platformtest {
namespace {

using Entry = platform::RecordingAudio::Entry;

// Drives engine::AudioEngine and compares what reaches the log behind platform_->audio(), then
// drives SdlAudio directly without the facade. The log tests need a file merely to exist, so
// touchFile writes a few arbitrary bytes; the mixer has to decode, so writeWav builds a real tone.
// Both helpers write below the folder that PlatformTest::SetUp made the asset root, so they belong
// in a test body. The facade gets names relative to that root, SdlAudio the full result of path().
class AudioTest : public PlatformTest {
protected:
    void touchFile(const std::string& name) {
        std::filesystem::create_directories(std::filesystem::path(path(name)).parent_path());
        std::ofstream(path(name)) << "sound";
    }
    // A short mono 16-bit sine tone.
    void writeWav(const std::string& name) {
        const int rate = 22050, samples = rate / 5;
        std::ofstream f(path(name), std::ios::binary);
        auto u32 = [&](uint32_t v) { f.write(reinterpret_cast<const char*>(&v), 4); };
        auto u16 = [&](uint16_t v) { f.write(reinterpret_cast<const char*>(&v), 2); };
        f << "RIFF";
        // The RIFF size counts what follows this field: 36 header bytes and 4410 samples of 2
        // bytes give 8856.
        u32(36 + samples * 2);
        f << "WAVEfmt ";
        u32(16), u16(1), u16(1), u32(rate), u32(rate * 2), u16(2), u16(16);
        f << "data";
        u32(samples * 2);
        // The step through int16_t keeps the negative half of the wave: converting a negative
        // double straight to uint16_t is undefined.
        for (int i = 0; i < samples; ++i) u16(uint16_t(int16_t(8000 * std::sin(i * 0.1))));
    }
};

TEST_F(AudioTest, ALongRunKeepsTheRecentCallsInABoundedLog) {
    touchFile("GameMusic/tap.mp3");
    auto* audio = engine::Audio::getInstance();
    auto& rec = platform_->audio();
    const size_t kept = platform::RecordingAudio::kKeptEntries;
    for (size_t i = 0; i < 10 * kept; ++i) {
        audio->playEffect("GameMusic/tap.mp3");
        ASSERT_LE(rec.entries().size(), 2 * kept);
    }
    audio->stopAllEffects();
    ASSERT_GE(rec.entries().size(), kept);
    EXPECT_EQ(rec.entries().back().op, "stopAllEffects");
    EXPECT_EQ(rec.entries()[rec.entries().size() - 2], (Entry{"playEffect", "GameMusic/tap.mp3", 1, false}));
}

TEST_F(AudioTest, RecordingBackendLogsFilesInOrderAndSkipsMissingOnes) {
    for (const char* f : {"GameMusic/bgm.mp3", "GameMusic/tap.mp3", "GameMusic/door.mp3"}) touchFile(f);
    auto* audio = engine::Audio::getInstance();
    auto& rec = platform_->audio();

    audio->playMusic("GameMusic/bgm.mp3");
    EXPECT_NE(audio->playEffect("GameMusic/tap.mp3"), 0u);
    EXPECT_EQ(audio->playEffect("GameMusic/missing.mp3"), 0u);
    audio->playEffect("GameMusic/door.mp3", false, 1, 0, 0.5f);
    audio->playMusic("GameMusic/nomusic.mp3");
    EXPECT_EQ(rec.entries(), (std::vector<Entry>{{"playMusic", "GameMusic/bgm.mp3", 1, true},
                                                 {"playEffect", "GameMusic/tap.mp3", 1, false},
                                                 {"playEffect", "GameMusic/door.mp3", 0.5f, false}}));
    EXPECT_EQ(rec.files("playEffect"), (std::vector<std::string>{"GameMusic/tap.mp3", "GameMusic/door.mp3"}));
    EXPECT_EQ(rec.musicFile(), "GameMusic/bgm.mp3");

    EXPECT_TRUE(audio->isMusicPlaying());
    audio->pauseMusic();
    EXPECT_FALSE(audio->isMusicPlaying());
    audio->resumeMusic();
    EXPECT_TRUE(audio->isMusicPlaying());
    audio->stopMusic();
    EXPECT_FALSE(audio->isMusicPlaying());
    audio->resumeMusic(); // nothing to resume once stopped
    EXPECT_FALSE(audio->isMusicPlaying());

    rec.clear();
    audio->setEffectsVolume(0.25f);
    audio->stopAllEffects();
    EXPECT_EQ(rec.entries(), (std::vector<Entry>{{"setEffectsVolume", "", 0.25f}, {"stopAllEffects", ""}}));
}

TEST_F(AudioTest, SdlMixerPlaysOnTheDummyDevice) {
    writeWav("tone.wav");
    platform::SdlAudio sdl;
    ASSERT_TRUE(sdl.isOpen());
    unsigned a = sdl.playEffect(path("tone.wav"), false, 1, -1, 1);
    unsigned b = sdl.playEffect(path("tone.wav"), true, 1.5f, 0.5f, 0.3f);
    EXPECT_NE(a, 0u);
    EXPECT_NE(b, 0u);
    EXPECT_NE(a, b);
    EXPECT_EQ(sdl.playEffect(path("missing.wav"), false, 1, 0, 1), 0u);
    sdl.stopEffect(b);
    // Channel -1 counts over all channels: with b stopped only a is left, provided its 0.2 second
    // tone has not run out yet.
    EXPECT_EQ(Mix_Playing(-1), 1);

    sdl.playMusic(path("tone.wav"), true);
    EXPECT_TRUE(sdl.isMusicPlaying());
    sdl.pauseMusic();
    EXPECT_FALSE(sdl.isMusicPlaying());
    sdl.resumeMusic();
    EXPECT_TRUE(sdl.isMusicPlaying());
    // The tone is playing at this point, so a failed request here ends the old music, whereas the
    // facade test above kept bgm.mp3 playing.
    sdl.playMusic(path("missing.ogg"), true);
    EXPECT_FALSE(sdl.isMusicPlaying());
}

} // namespace
} // namespace platformtest
