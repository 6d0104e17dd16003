/*
 * Passes sound calls on to the audio engine and checks the player's switches only where sound
 * would start or resume. Turning a switch off therefore does not silence what is already playing;
 * the caller has to pause or stop it.
 */
#include "game/data/Sound.h"

#include "engine/audio/AudioEngine.h"
#include "game/data/ProgressFlags.h"

namespace {
engine::AudioEngine* audio() {
    return engine::AudioEngine::getInstance();
}
// A true flag means the music is off, whatever its name suggests; voiceOff() reads its flag the
// same way.
bool musicOff() {
    return ProgressFlags::getBool(Flag::musicOnOrOff);
}
bool voiceOff() {
    return ProgressFlags::getBool(Flag::voiceOnOrOff);
}
} // namespace

void playGameBgMusic(const std::string& path) {
    if (musicOff()) return;
    audio()->playBackgroundMusic(path, true);
}

void pauseBgMusic() {
    audio()->pauseBackgroundMusic();
}

void resumeBgMusic() {
    if (musicOff()) return;
    audio()->resumeBackgroundMusic();
}

void stopBgMusic() {
    audio()->stopBackgroundMusic();
}

void playGameEffectMusic(const std::string& path) {
    if (voiceOff()) return;
    audio()->playEffect(path, false, 1.0f, 0.0f, 1.0f);
}

void stopEffectMusic() {
    audio()->stopAllEffects();
}

void pauseEffectMusic() {
    audio()->pauseAllEffects();
}

void resumeEffectMusic() {
    if (voiceOff()) return;
    audio()->resumeAllEffects();
}

void setEffectVOL(float volume) {
    audio()->setEffectsVolume(volume);
}
