#pragma once

#include <QApplication>

#include <exception>

namespace platform {

// Every event handler runs inside notify(); an exception escaping a handler is caught
// here, never crossing Qt's event loop, and handed to unhandledException().
class Application : public QApplication {
    Q_OBJECT
public:
    Application(int& argc, char** argv);
    bool notify(QObject* receiver, QEvent* event) override;

protected:
    // Returns true when the error was handled and the program may go on.
    virtual bool unhandledException(const std::exception& error, int errorNumber);
};

}  // namespace platform
