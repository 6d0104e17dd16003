#include "game/title/TitleLanguage.h"

#include "game/app/NativeInterface.h"
#include "game/data/ProgressFlags.h"
#include "game/data/WordMap.h"

void TitleLanguage::useDeviceLanguage() {
    ProgressFlags::setBool(Flag::isAnotherLanguage, NativeInterface::deviceSpeaksEnglish());
}

void TitleLanguage::useOtherLanguage() {
    ProgressFlags::setBool(Flag::isAnotherLanguage, !NativeInterface::deviceSpeaksEnglish());
}

bool TitleLanguage::isSwitched() {
    return ProgressFlags::getBool(Flag::isAnotherLanguage) != NativeInterface::deviceSpeaksEnglish();
}

void TitleLanguage::showTitlePictures() {
    const bool english = ProgressFlags::getBool(Flag::gameDataIsSave)
                             ? ProgressFlags::getBool(Flag::isAnotherLanguage)
                             : NativeInterface::deviceSpeaksEnglish();
    usePicturesOf(english);
}
