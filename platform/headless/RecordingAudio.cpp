#include "platform/headless/RecordingAudio.h"

namespace platform {

void RecordingAudio::record(const char* op, const std::string& file, float value, bool loop) {
    // The 2049th call finds 2048 entries, drops the oldest 1024 and leaves 1025 with its own.
    // Erasing in blocks avoids shifting the whole list at every call.
    if (entries_.size() >= 2 * kKeptEntries)
        entries_.erase(entries_.begin(), entries_.begin() + kKeptEntries);
    entries_.push_back(Entry{op, file, value, loop});
}

std::vector<std::string> RecordingAudio::files(const std::string& op) const {
    std::vector<std::string> out;
    for (const auto& e : entries_)
        if (e.op == op) out.push_back(e.file);
    return out;
}

void RecordingAudio::playMusic(const std::string& file, bool loop) {
    musicFile_ = file;
    musicPlaying_ = true;
    musicPaused_ = false;
    record("playMusic", musicFile_, musicVolume_, loop);
}

void RecordingAudio::pauseMusic() {
    // Only music that has been started can become paused.
    musicPaused_ = musicPlaying_;
    record("pauseMusic");
}

void RecordingAudio::resumeMusic() {
    musicPaused_ = false;
    record("resumeMusic");
}

void RecordingAudio::stopMusic() {
    musicPlaying_ = musicPaused_ = false;
    record("stopMusic");
}

void RecordingAudio::setMusicVolume(float volume) {
    musicVolume_ = volume;
    record("setMusicVolume", "", volume);
}

unsigned RecordingAudio::playEffect(const std::string& file, bool loop, float, float, float gain) {
    record("playEffect", file, gain, loop);
    return nextEffect_++;
}

void RecordingAudio::stopEffect(unsigned id) {
    // The id is stored in the float value field, exact up to 16777216. It is not checked against
    // the ids given out.
    record("stopEffect", "", float(id));
}

void RecordingAudio::stopAllEffects() {
    record("stopAllEffects");
}

void RecordingAudio::pauseAllEffects() {
    record("pauseAllEffects");
}

void RecordingAudio::resumeAllEffects() {
    record("resumeAllEffects");
}

void RecordingAudio::setEffectsVolume(float volume) {
    effectsVolume_ = volume;
    record("setEffectsVolume", "", volume);
}

} // namespace platform
