#include "engine/audio/Audio.h"

#include "engine/platform/Platform.h"
#include "engine/storage/Files.h"

namespace engine {

Audio* Audio::getInstance() {
    static auto* a = new Audio();
    return a;
}

namespace {
// The name of an existing sound file, or "" when it is missing.
std::string soundPath(const std::string& file) {
    auto* files = Files::getInstance();
    return files->exists(file) ? file : std::string();
}
} // namespace

void Audio::playMusic(const std::string& file, bool loop) {
    std::string path = soundPath(file);
    if (path.empty()) return;
    Platform::audio().playMusic(path, loop);
}

void Audio::pauseMusic() {
    Platform::audio().pauseMusic();
}

void Audio::resumeMusic() {
    Platform::audio().resumeMusic();
}

void Audio::stopMusic() {
    Platform::audio().stopMusic();
}

bool Audio::isMusicPlaying() {
    return Platform::audio().isMusicPlaying();
}

void Audio::setMusicVolume(float volume) {
    musicVolume_ = volume;
    Platform::audio().setMusicVolume(volume);
}

unsigned Audio::playEffect(const std::string& file, bool loop, float pitch, float pan, float gain) {
    std::string path = soundPath(file);
    if (path.empty()) return 0;
    return Platform::audio().playEffect(path, loop, pitch, pan, gain);
}

void Audio::stopEffect(unsigned id) {
    Platform::audio().stopEffect(id);
}

void Audio::stopAllEffects() {
    Platform::audio().stopAllEffects();
}

void Audio::pauseAllEffects() {
    Platform::audio().pauseAllEffects();
}

void Audio::resumeAllEffects() {
    Platform::audio().resumeAllEffects();
}

void Audio::setEffectsVolume(float volume) {
    effectsVolume_ = volume;
    Platform::audio().setEffectsVolume(volume);
}

} // namespace engine
