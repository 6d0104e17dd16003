#include "game/data/Sound.h"

#include "engine/audio/Audio.h"
#include "game/data/ProgressFlags.h"

namespace {
engine::Audio* audio() {
    return engine::Audio::getInstance();
}
bool musicOff() {
    return ProgressFlags::getBool(Flag::musicOnOrOff);
}
bool voiceOff() {
    return ProgressFlags::getBool(Flag::voiceOnOrOff);
}
} // namespace

void playGameBgMusic(const std::string& path) {
    if (musicOff()) return;
    audio()->playMusic(path, true);
}

void pauseBgMusic() {
    audio()->pauseMusic();
}

void resumeBgMusic() {
    if (musicOff()) return;
    audio()->resumeMusic();
}

void stopBgMusic() {
    audio()->stopMusic();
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
