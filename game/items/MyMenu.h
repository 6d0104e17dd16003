#pragma once
// A menu that does not swallow the touches it takes: the layers below it still
// receive them (the hint layer's buttons over the HUD).

#include "engine/Engine.h"

#include <initializer_list>
#include <vector>

class MyMenu : public engine::Menu {
public:
    static MyMenu* create(std::initializer_list<engine::MenuItem*> items);
    static MyMenu* createWithItem(engine::MenuItem* item);
    static MyMenu* createWithItems(engine::MenuItem* item, std::initializer_list<engine::MenuItem*> rest);
    static MyMenu* createWithArray(const std::vector<engine::MenuItem*>& items);

    bool init() override;
    bool initWithArray(const std::vector<engine::MenuItem*>& items);
};
