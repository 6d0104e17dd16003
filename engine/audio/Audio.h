#pragma once
// Background music and sound effects by asset name, played through the
// platform's audio backend. A missing file plays nothing.

#include <string>

namespace engine {

class Audio {
public:
    static Audio* getInstance();

    void playMusic(const std::string& file, bool loop = true);
    void pauseMusic();
    void resumeMusic();
    void stopMusic();
    bool isMusicPlaying();
    void setMusicVolume(float volume);
    float getMusicVolume() const { return musicVolume_; }

    // Returns the effect id, 0 when nothing plays.
    unsigned playEffect(const std::string& file, bool loop = false, float pitch = 1, float pan = 0,
                        float gain = 1);
    void stopEffect(unsigned id);
    void stopAllEffects();
    void pauseAllEffects();
    void resumeAllEffects();
    void setEffectsVolume(float volume);

private:
    Audio() = default;
    float musicVolume_ = 1;
    float effectsVolume_ = 1;
};

} // namespace engine
