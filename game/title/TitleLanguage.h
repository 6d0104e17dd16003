#pragma once
// The language of the game the title starts: the device's language unless
// the 30-second hold switched to the other one. The flag isAnotherLaughage
// holds the choice (true: the English table).

class TitleLanguage {
public:
    // A touch of the title starts over from the device's language.
    static void useDeviceLanguage();
    // The 30-second hold: the language the device does not speak.
    static void useOtherLanguage();
    // Whether the hold has switched away from the device's language.
    static bool isSwitched();
    // The title's pictures in the language its next game starts in: the
    // saved game's, or else the device's.
    static void showTitlePictures();
};
