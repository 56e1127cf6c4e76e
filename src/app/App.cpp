#include "app/App.h"

App::App(int& argc, char** argv) : platform::Application(argc, argv)
{
    setApplicationName(QStringLiteral("Gloamhold"));
    setApplicationDisplayName(QStringLiteral("Gloamhold"));
    setOrganizationName(QStringLiteral("Gloamhold"));
}

App::~App() = default;

void App::start() {}

bool App::unhandledException(const std::exception& error, int errorNumber)
{
    return platform::Application::unhandledException(error, errorNumber);
}
