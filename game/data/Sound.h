#pragma once
// Music and sound effects for the whole game. The player's switches are read
// from the settings store at every call: musicOnOrOff silences the background
// music, voiceOnOrOff the effects and voices. Pausing and stopping always work.

#include <string>

void playGameBgMusic(const std::string& path);
void pauseBgMusic();
void resumeBgMusic();
// Stops the music; its loaded data stays.
void stopBgMusic();
// Plays once with pitch 1.0, pan 0.0 and gain 1.0.
void playGameEffectMusic(const std::string& path);
void stopEffectMusic();
void pauseEffectMusic();
void resumeEffectMusic();
void setEffectVOL(float volume);
