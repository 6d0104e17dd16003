#include "engine/stage/Application.h"

#include "engine/storage/SettingsStore.h"

#include <cassert>

namespace engine {

Application* Application::instance_ = nullptr;

Application::Application() {
    assert(!instance_ && "only one Application may exist");
    instance_ = this;
}

Application::~Application() {
    instance_ = nullptr;
}

Application* Application::getInstance() {
    return instance_;
}

void Application::enterBackground() {
    if (instance_) instance_->onBackground();
    SettingsStore::getInstance()->flush();
}

void Application::enterForeground() {
    if (instance_) instance_->onForeground();
}

} // namespace engine
