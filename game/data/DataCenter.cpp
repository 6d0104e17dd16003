/*
 * Turns a value list into one text and back, with a lazily created single instance in front of the
 * settings store. Values lose their type on the way: the integers 4 and 4 are stored as "4|4" and
 * read back as two strings.
 */
#include "game/data/DataCenter.h"

#include "engine/storage/UserDefault.h"

DataCenter* DataCenter::_dataCenter = nullptr;

DataCenter* DataCenter::getInstance() {
    if (!_dataCenter) _dataCenter = new DataCenter();
    return _dataCenter;
}

std::string DataCenter::join(const engine::ValueVector& values) {
    std::string text;
    for (size_t i = 0; i < values.size(); ++i) {
        text += values[i].asString();
        // No separator after the last value, or split() would return one empty value too many.
        if (i + 1 < values.size()) text += '|';
    }
    return text;
}

engine::ValueVector DataCenter::split(const std::string& text) {
    engine::ValueVector values;
    std::string piece;
    for (char c : text) {
        if (c == '|') {
            values.emplace_back(piece);
            piece.clear();
        } else {
            piece += c;
        }
    }
    values.emplace_back(piece);
    return values;
}

void DataCenter::setValueVectorForKey(const engine::ValueVector& values, const char* key) {
    engine::UserDefault::getInstance()->setStringForKey(key, join(values));
}

engine::ValueVector DataCenter::getValueVectorByKey(const char* key) {
    return split(engine::UserDefault::getInstance()->getStringForKey(key));
}
