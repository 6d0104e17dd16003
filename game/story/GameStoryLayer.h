#pragma once
// The story: the opening of a new game, the chapters pushed over play and the
// ending, told as numbered steps (the script is StoryStep.cpp). Each step sets
// the background picture and shows its lines in a dialogue box; the next step
// follows when the dialogue is finished (for the steps marked so), through the
// dialogue's end code, or through the continue button over a chapter video
// (which, once the clip has ended, shows a marker and takes a tap anywhere).
// The ending's parts are in GameStoryLayerEnding.cpp.

#include "engine/Engine.h"

class GameDialogueLayer;
class GameMainVideoPlayer;
struct StoryStep;

class GameStoryLayer : public engine::Layer {
public:
    enum ButtonTag { tagTitleArea = 22, tagFirstContinue = 23, tagLastContinue = 27 };
    enum FadeState { fadeNone = 0, fadeIn = 1, fadeOut = 2 };
    static constexpr float fullMusicLevel = 1.5f;

    static GameStoryLayer* create();
    bool init() override;
    void onEnter() override;
    void onExit() override;

    // Performs one numbered step.
    void addDialogue(int step);
    // Automatic advance and the music fade.
    void update(float dt) override;
    // End of the step-2 zoom: the line of step 2.
    void callForAWord();
    // End of the step-5 fade: the heroine goes, step 6 begins.
    void removeMiKa();
    // The title area (22) and the continue buttons (23 to 27).
    void menuItemCallback(engine::Ref* sender);
    // Sets the music volume to the music level while music is on.
    void bgMusicVolume();
    // The reset of the saved game at the start of the ending.
    void resetDBForNewGame();

    // ---- State (also read by the end code of step 2's dialogue) ----
    engine::Sprite* getBackground() const { return background_; }
    int getCurrentStep() const { return currentStep_; }
    GameDialogueLayer* getCurrentDialogue() const { return currentDialogue_.get(); }
    int getFadeState() const { return fadeState_; }
    float getMusicLevel() const { return musicLevel_; }
    bool isButtonFlagSet() const { return buttonFlag_; }
    engine::Sprite* getHeroine() const { return heroine_; }
    engine::Sprite* getBlackCover() const { return blackCover_; }
    engine::Sprite* getFinalPicture() const { return finalPicture_; }
    engine::MenuItem* getTitleArea() const { return titleArea_; }
    engine::MenuItem* getContinueButton() const { return continueButton_; }
    GameMainVideoPlayer* getVideoPlayer() const { return videoPlayer_.get(); }
    // The "tap to go on" band of a video step (nullptr outside one); visible
    // once the clip has ended.
    engine::ColorLayer* getEndMarker() const { return endMarker_; }
    bool hasVideoEnded() const { return videoEnded_; }

private:
    void setStepPicture(int step);
    void runStep(const StoryStep& row);
    void startLines(const StoryStep& row);
    void hopPicture();
    void showHeroine();
    void fadeOutHeroine();
    void liftBlackCover();
    void playVideo(const StoryStep& row);
    void continueAfterVideo(int tag);
    engine::ColorLayer* createEndMarker();
    void showVideoEnd();
    // A tap anywhere after the clip's end: what the continue button does.
    void goOnAfterVideo();
    // The ending (GameStoryLayerEnding.cpp).
    void buildEnding();
    void startEndingMusic();
    void runFinalSequence();
    void backToTitle();

    engine::Sprite* background_ = nullptr;
    engine::Sprite* heroine_ = nullptr;
    engine::Sprite* blackCover_ = nullptr;
    engine::Sprite* finalPicture_ = nullptr;
    engine::MenuItem* titleArea_ = nullptr;
    engine::MenuItem* continueButton_ = nullptr;
    engine::ColorLayer* endMarker_ = nullptr;
    engine::TouchListenerSlot endTapListener_;
    // Kept while the next step runs: update reads its finished flag also
    // after the box has removed itself from this layer.
    engine::RefPtr<GameDialogueLayer> currentDialogue_;
    engine::RefPtr<GameMainVideoPlayer> videoPlayer_;
    int currentStep_ = 0;
    int fadeState_ = fadeNone;
    float musicLevel_ = fullMusicLevel;
    bool buttonFlag_ = false;
    bool videoEnded_ = false;
};
