#pragma once

#include <QApplication>

#include <exception>
#include <functional>
#include <type_traits>
#include <utility>

namespace platform {

// Every event handler runs inside notify(); an exception escaping a handler is caught
// here, never crossing Qt's event loop, and handed to unhandledException().
class Application : public QApplication {
    Q_OBJECT
public:
    Application(int& argc, char** argv);
    bool notify(QObject* receiver, QEvent* event) override;

    // Hands an exception that escaped one of our handlers to unhandledException(); ends the
    // program when that reports it as not handled.
    void reportUnhandled(const std::exception_ptr& error);

protected:
    // Returns true when the error was handled and the program may go on.
    virtual bool unhandledException(const std::exception& error, int errorNumber);
};

// The running Application's reportUnhandled; without one, the exception goes on.
void reportUnhandled(const std::exception_ptr& error);

// A handler of ours that Qt calls (a slot, a relayed event), reporting an exception that
// escapes it where it is thrown. Qt's own widget code is built without exception support: an
// exception unwinding through it skips its clean-up (its events leak, its guards stay set),
// so it must stop before it reaches Qt. notify() remains the last resort.
template <class R, class... A> std::function<R(A...)> guarded(std::function<R(A...)> handler)
{
    if (!handler)
        return handler;
    return [handler = std::move(handler)](A... args) -> R {
        try {
            return handler(std::forward<A>(args)...);
        } catch (...) {
            reportUnhandled(std::current_exception());
        }
        if constexpr (!std::is_void_v<R>)
            return R{};
    };
}

}  // namespace platform
