#pragma once
// Music and effects through SDL_mixer. Music loops when asked; effects play
// on mixer channels, panned by Mix_SetPanning and scaled by their gain times
// the effects volume. Pitch is not supported and ignored. When the audio
// device cannot be opened every call does nothing.

#include "engine/platform/Platform.h"

#include <SDL_mixer.h>

#include <unordered_map>
#include <vector>

namespace platform {

class SdlAudio : public engine::AudioBackend {
public:
    SdlAudio();
    ~SdlAudio() override;
    SdlAudio(const SdlAudio&) = delete;
    SdlAudio& operator=(const SdlAudio&) = delete;

    bool isOpen() const { return open_; }

    void playMusic(const std::string& file, bool loop) override;
    void pauseMusic() override;
    void resumeMusic() override;
    void stopMusic() override;
    void setMusicVolume(float volume) override;
    bool isMusicPlaying() override;
    unsigned playEffect(const std::string& file, bool loop, float pitch, float pan, float gain) override;
    void stopEffect(unsigned id) override;
    void stopAllEffects() override;
    void pauseAllEffects() override;
    void resumeAllEffects() override;
    void setEffectsVolume(float volume) override;

private:
    Mix_Chunk* chunk(const std::string& path);
    void applyVolume(int channel);

    bool open_ = false;
    Mix_Music* music_ = nullptr;
    std::vector<uint8_t> musicBytes_;
    std::unordered_map<std::string, Mix_Chunk*> chunks_;
    // Per channel: the id of the effect it plays and that effect's gain.
    std::vector<unsigned> channelEffect_;
    std::vector<float> channelGain_;
    unsigned nextEffect_ = 1;
    float effectsVolume_ = 1;
};

} // namespace platform
