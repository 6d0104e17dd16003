#pragma once
// The application object the platform notifies at launch and when the app
// goes to the background or comes back. There is one per process.

namespace engine {

class Application {
public:
    Application();
    virtual ~Application();
    virtual bool onLaunch() = 0;
    virtual void onBackground() = 0;
    virtual void onForeground() = 0;
    static Application* getInstance();

    // What platforms call: the application's handler, and on going to the
    // background the settings store is forced to disk (the process may be
    // killed there without another chance).
    static void enterBackground();
    static void enterForeground();

private:
    static Application* instance_;
};

} // namespace engine
