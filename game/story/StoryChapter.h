#pragma once
// Chapters of the story told over the play scene. A chapter is pending from
// the moment it is pushed (or promised) until it hands back to play, and the pending step is
// a progress flag, so a game killed in between plays the chapter again from
// its first step when it is continued (the trigger that started it is already
// saved as done and would never start it again).

namespace StoryChapter {

// The first step of the opening, pending from a new game until the play
// scene is reached.
constexpr int openingStep = 1;
// Chapters over the play scene start at this step or above.
constexpr int firstChapterStep = 101;

// Pushes the story scene over the running scene at the chapter's first step.
void push(int chapter);
// The chapter will be pushed once the lines now shown are read: it is
// pending from now, so a kill before the push plays it on continuing, as
// the result that leads to it is saved already.
void promise(int chapter);
// The chapter is over: nothing is pending any more, and the story scene
// makes way for the play scene beneath.
void returnToPlay();
// The chapter a killed game left unfinished, or 0.
int unfinished();

} // namespace StoryChapter
