#pragma once
// The new-game reset: the progress flags of a new game set by the caller's
// rule (NewGameReset.cpp holds the table of the three callers), and the save
// database emptied and reseeded in the same commit, then reloaded into both
// maps.

enum class NewGameCaller {
    titleNewGame,    // GameHomeScene::InitialData: a new game from the title
    afterEnding,     // GameStoryLayer::resetDBForNewGame: the ending cleared the game
    endOfDialogue21, // the dialogue layer at the end of dialogue 21
};

// False when the commit failed: then neither the records nor the flags
// changed (the failure is told by the save point).
bool resetSavedGame(NewGameCaller caller);
