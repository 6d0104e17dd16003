#pragma once
// The application object the platform notifies at launch and when the app
// goes to the background or comes back. There is one per process.

namespace engine {

class Application {
public:
    Application();
    virtual ~Application();
    virtual bool applicationDidFinishLaunching() = 0;
    virtual void applicationDidEnterBackground() = 0;
    virtual void applicationWillEnterForeground() = 0;
    static Application* getInstance();

private:
    static Application* instance_;
};

} // namespace engine
