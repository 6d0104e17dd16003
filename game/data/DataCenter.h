#pragma once
// Stores a list of values as one text of the settings store, joined by "|"
// (the memo list "notelist"). Reading splits the text again: every "|" and the
// end of the text close one piece, so "" reads as one empty value and a
// trailing "|" gives one more, empty, value.

#include "engine/base/Value.h"

class DataCenter {
public:
    static DataCenter* getInstance();

    void setValueVectorForKey(const engine::List& values, const char* key);
    engine::List getValueVectorByKey(const char* key);

    // Joining and splitting on their own, as stored.
    static std::string join(const engine::List& values);
    static engine::List split(const std::string& text);

private:
    DataCenter() = default;
    static DataCenter* _dataCenter;
};
