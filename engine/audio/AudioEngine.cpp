/*
 * Turns asset names into full paths and forwards every request to the platform's audio backend.
 * Both play calls share one lookup and return before reaching the backend when the file is
 * missing, so a failed music request leaves the current music alone. The only state kept here is
 * the pair of volumes last set, which the getters return without asking the backend.
 */
#include "engine/audio/AudioEngine.h"

#include "engine/platform/Platform.h"
#include "engine/storage/FileUtils.h"

namespace engine {

AudioEngine* AudioEngine::getInstance() {
    // Never deleted, so calls made while other statics are being destroyed still find it.
    static auto* a = new AudioEngine();
    return a;
}

namespace {
// The full path of an existing sound file, or "" when it is missing.
std::string soundPath(const std::string& file) {
    auto* files = FileUtils::getInstance();
    return files->isFileExist(file) ? files->fullPathForFilename(file) : std::string();
}
} // namespace

void AudioEngine::playBackgroundMusic(const std::string& file, bool loop) {
    std::string path = soundPath(file);
    if (path.empty()) return;
    Platform::audio().playMusic(path, loop);
}

void AudioEngine::pauseBackgroundMusic() {
    Platform::audio().pauseMusic();
}

void AudioEngine::resumeBackgroundMusic() {
    Platform::audio().resumeMusic();
}

void AudioEngine::stopBackgroundMusic() {
    Platform::audio().stopMusic();
}

bool AudioEngine::isBackgroundMusicPlaying() {
    return Platform::audio().isMusicPlaying();
}

void AudioEngine::setBackgroundMusicVolume(float volume) {
    // Stored as given, with no clamping, because the getter reads this copy.
    musicVolume_ = volume;
    Platform::audio().setMusicVolume(volume);
}

unsigned AudioEngine::playEffect(const std::string& file, bool loop, float pitch, float pan, float gain) {
    std::string path = soundPath(file);
    if (path.empty()) return 0;
    return Platform::audio().playEffect(path, loop, pitch, pan, gain);
}

void AudioEngine::stopEffect(unsigned id) {
    Platform::audio().stopEffect(id);
}

void AudioEngine::stopAllEffects() {
    Platform::audio().stopAllEffects();
}

void AudioEngine::pauseAllEffects() {
    Platform::audio().pauseAllEffects();
}

void AudioEngine::resumeAllEffects() {
    Platform::audio().resumeAllEffects();
}

void AudioEngine::setEffectsVolume(float volume) {
    effectsVolume_ = volume;
    Platform::audio().setEffectsVolume(volume);
}

} // namespace engine
