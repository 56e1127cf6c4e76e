#pragma once

#include "platform/Application.h"

// The one application object. The start-up chain is kept out of the constructor so that
// tests can create an App without loading anything.
class App : public platform::Application {
    Q_OBJECT
public:
    App(int& argc, char** argv);
    ~App() override;

    static App* instance() { return static_cast<App*>(QCoreApplication::instance()); }

    // Runs the start-up chain (menu bar, default window); main() calls it before exec().
    void start();

    bool loading = false;     // a character file is being read into a new sheet
    bool dataLoaded = false;  // the rules data have been loaded

protected:
    bool unhandledException(const std::exception& error, int errorNumber) override;
};
