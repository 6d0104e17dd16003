#include "game/data/DataCenter.h"

#include "engine/storage/SettingsStore.h"

DataCenter* DataCenter::_dataCenter = nullptr;

DataCenter* DataCenter::getInstance() {
    if (!_dataCenter) _dataCenter = new DataCenter();
    return _dataCenter;
}

std::string DataCenter::join(const engine::List& values) {
    std::string text;
    for (size_t i = 0; i < values.size(); ++i) {
        text += values[i].asString();
        if (i + 1 < values.size()) text += '|';
    }
    return text;
}

engine::List DataCenter::split(const std::string& text) {
    engine::List values;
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

void DataCenter::setValueVectorForKey(const engine::List& values, const char* key) {
    engine::SettingsStore::getInstance()->setString(key, join(values));
}

engine::List DataCenter::getValueVectorByKey(const char* key) {
    return split(engine::SettingsStore::getInstance()->getString(key));
}
