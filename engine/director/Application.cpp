#include "engine/director/Application.h"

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

} // namespace engine
