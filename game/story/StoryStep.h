#pragma once
// The script of the story scene: one row per numbered step with its lines (text
// keys), per-line sound cues, the dialogue's end code, what else the step does
// and whether the next step follows by itself once the dialogue is finished.
// Steps without a row only set their background picture.

#include <vector>

// What a step does besides showing its lines.
enum class StoryAction {
    none,
    hopPicture,     // 2: the picture zooms in with two hops, then one line
    showHeroine,    // 4: the heroine and the (transparent) black cover appear
    fadeOutHeroine, // 5: the heroine fades out under the black cover
    liftBlackCover, // 6: the black cover fades away
    endingReset,    // 10: the saved game is cleared, the final picture waits
    endingMusic,    // 11: the ending music starts
    ringSound,      // 16: the ring's sound effect
    finalSequence,  // 19: the final picture slides in, then the thank-you picture
    playVideo,      // a chapter video with its continue button
    popScene,       // back to the scene below (play)
};

struct StoryCue {
    int line; // 0-based index of the line
    const char* sound;
};

struct StoryStep {
    int step = 0;
    std::vector<const char*> lines = {};
    // A last record whose text is this number (a memo unlock code); 0: none.
    int lastRecord = 0;
    int endCode = 0;
    std::vector<StoryCue> cues = {};
    bool autoNext = false;
    StoryAction action = StoryAction::none;
    const char* video = nullptr;
    int buttonTag = 0; // the continue button's tag of a video step

    // The row of a step, or nullptr.
    static const StoryStep* find(int step);
    // Whether some step's last record is this memo code.
    static bool isLastRecord(int code);
    // Picture of a step from 101 on, or "" for a step without one.
    static const char* picture(int step);
};
