#pragma once
// An audio backend that plays nothing and records every call in order, so
// tests can check which sound played when. Files are recorded by the name
// the game used (relative to the asset root when they lie under it). The log
// is bounded: once it holds 2 x kKeptEntries calls the older half goes, so a
// long run keeps at least the last kKeptEntries.

#include "engine/platform/Platform.h"

#include <vector>

namespace platform {

class RecordingAudio : public engine::AudioBackend {
public:
    struct Entry {
        std::string op;   // the call's name: "playMusic", "playEffect", "stopMusic", ...
        std::string file; // played file, "" for calls without one
        float value = 0;  // volume, the effect's gain, or the stopped effect's id
        bool loop = false;
        bool operator==(const Entry&) const = default;
    };

    static constexpr size_t kKeptEntries = 1024;

    const std::vector<Entry>& entries() const { return entries_; }
    // Files of the calls named op, in order.
    std::vector<std::string> files(const std::string& op) const;
    const std::string& musicFile() const { return musicFile_; }
    float musicVolume() const { return musicVolume_; }
    float effectsVolume() const { return effectsVolume_; }
    // Forgets the recorded calls (the music state stays).
    void clear() { entries_.clear(); }

    void playMusic(const std::string& file, bool loop) override;
    void pauseMusic() override;
    void resumeMusic() override;
    void stopMusic() override;
    void setMusicVolume(float volume) override;
    bool isMusicPlaying() override { return musicPlaying_ && !musicPaused_; }
    unsigned playEffect(const std::string& file, bool loop, float pitch, float pan, float gain) override;
    void stopEffect(unsigned id) override;
    void stopAllEffects() override;
    void pauseAllEffects() override;
    void resumeAllEffects() override;
    void setEffectsVolume(float volume) override;

private:
    void record(const char* op, const std::string& file = "", float value = 0, bool loop = false);

    std::vector<Entry> entries_;
    std::string musicFile_;
    bool musicPlaying_ = false;
    bool musicPaused_ = false;
    float musicVolume_ = 1;
    float effectsVolume_ = 1;
    unsigned nextEffect_ = 1;
};

} // namespace platform
