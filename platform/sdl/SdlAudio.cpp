#include "platform/sdl/SdlAudio.h"

#include "engine/base/Log.h"
#include "engine/storage/Files.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

namespace platform {

namespace {
constexpr int kChannels = 32;

// Maps 0..1 to the mixer's 0..128, so 0.5 gives 64. The clamp also matters below zero, where
// SDL_mixer takes -1 as a query and would leave the volume unchanged.
int mixVolume(float v) {
    return int(std::lround(std::clamp(v, 0.f, 1.f) * MIX_MAX_VOLUME));
}
} // namespace

SdlAudio::SdlAudio() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        engine::logWarning("audio", std::string("no audio: ") + SDL_GetError());
        return;
    }
    Mix_Init(MIX_INIT_OGG | MIX_INIT_MP3);
    if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 2048) != 0) {
        engine::logWarning("audio", std::string("no audio device: ") + Mix_GetError());
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return;
    }
    open_ = true;
    // The tables take the size actually granted, which playEffect checks its channel against.
    int channels = Mix_AllocateChannels(kChannels);
    channelEffect_.assign(size_t(channels), 0);
    channelGain_.assign(size_t(channels), 1);
}

SdlAudio::~SdlAudio() {
    if (!open_) return;
    // Playback stops first, then music and chunks are freed while the device is still open, as
    // SDL_mixer requires.
    Mix_HaltChannel(-1);
    Mix_HaltMusic();
    if (music_) Mix_FreeMusic(music_);
    for (auto& [path, c] : chunks_) Mix_FreeChunk(c);
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

namespace {

// SDL's reader over a file read through the asset source (held by the
// caller while SDL reads it).
SDL_RWops* readAsset(const std::string& file, std::vector<uint8_t>& bytes, std::string& why) {
    if (!engine::Files::getInstance()->read(file, bytes, why)) return nullptr;
    if (bytes.empty()) {
        why = "an empty file";
        return nullptr;
    }
    return SDL_RWFromConstMem(bytes.data(), int(bytes.size()));
}

} // namespace

void SdlAudio::playMusic(const std::string& file, bool loop) {
    if (!open_) return;
    Mix_HaltMusic();
    if (music_) Mix_FreeMusic(music_);
    music_ = nullptr;
    // The music is decoded while it plays: its bytes stay until the next.
    std::string why;
    SDL_RWops* rw = readAsset(file, musicBytes_, why);
    music_ = rw ? Mix_LoadMUS_RW(rw, 1) : nullptr;
    if (!music_) {
        engine::logWarning("audio", "cannot play " + file + ": " + (rw ? Mix_GetError() : why));
        return;
    }
    Mix_PlayMusic(music_, loop ? -1 : 1);
}

void SdlAudio::pauseMusic() {
    if (open_) Mix_PauseMusic();
}

void SdlAudio::resumeMusic() {
    if (open_) Mix_ResumeMusic();
}

void SdlAudio::stopMusic() {
    if (open_) Mix_HaltMusic();
}

void SdlAudio::setMusicVolume(float volume) {
    if (open_) Mix_VolumeMusic(mixVolume(volume));
}

bool SdlAudio::isMusicPlaying() {
    // Paused music still counts as playing in SDL_mixer, hence the second test.
    return open_ && Mix_PlayingMusic() && !Mix_PausedMusic();
}

Mix_Chunk* SdlAudio::chunk(const std::string& path) {
    auto it = chunks_.find(path);
    if (it != chunks_.end()) return it->second;
    std::vector<uint8_t> bytes;
    std::string why;
    SDL_RWops* rw = readAsset(path, bytes, why);
    Mix_Chunk* c = rw ? Mix_LoadWAV_RW(rw, 1) : nullptr;
    if (!c) {
        engine::logWarning("audio", "cannot play " + path + ": " + (rw ? Mix_GetError() : why));
        return nullptr;
    }
    chunks_.emplace(path, c);
    return c;
}

// The product is clamped, not its factors: gain 2 at effects volume 0.25 gives 0.5, so 64.
void SdlAudio::applyVolume(int channel) {
    Mix_Volume(channel, mixVolume(channelGain_[size_t(channel)] * effectsVolume_));
}

unsigned SdlAudio::playEffect(const std::string& file, bool loop, float, float pan, float gain) {
    if (!open_) return 0;
    Mix_Chunk* c = chunk(file);
    if (!c) return 0;
    int channel = Mix_PlayChannel(-1, c, loop ? -1 : 0);
    if (channel < 0 || size_t(channel) >= channelEffect_.size()) return 0;
    channelEffect_[size_t(channel)] = nextEffect_;
    channelGain_[size_t(channel)] = gain;
    applyVolume(channel);
    // pan -1 is all left, 0 centre, 1 all right.
    float p = std::clamp(pan, -1.f, 1.f);
    Mix_SetPanning(channel, Uint8(std::lround(255 * std::min(1.f, 1 - p))),
                   Uint8(std::lround(255 * std::min(1.f, 1 + p))));
    return nextEffect_++;
}

void SdlAudio::stopEffect(unsigned id) {
    if (!open_ || id == 0) return;
    // A finished effect's id stays in the table until its channel is reused, so a stale id finds
    // no playing channel and nothing is halted.
    for (size_t ch = 0; ch < channelEffect_.size(); ++ch)
        if (channelEffect_[ch] == id && Mix_Playing(int(ch))) Mix_HaltChannel(int(ch));
}

void SdlAudio::stopAllEffects() {
    if (open_) Mix_HaltChannel(-1);
}

void SdlAudio::pauseAllEffects() {
    if (open_) Mix_Pause(-1);
}

void SdlAudio::resumeAllEffects() {
    if (open_) Mix_Resume(-1);
}

void SdlAudio::setEffectsVolume(float volume) {
    effectsVolume_ = volume;
    if (!open_) return;
    for (size_t ch = 0; ch < channelGain_.size(); ++ch) applyVolume(int(ch));
}

} // namespace platform
