#pragma once

// One Gloamhold per user and display: a second launch hands its files to the running program through a
// local socket that only the same user can reach, and exits. This is how a double-click in
// a file manager reaches an open Gloamhold.

#include "platform/core/UserRuntime.h"

#include <QObject>
#include <QStringList>

#include <functional>
#include <optional>

class QLocalServer;

class SingleInstance : public QObject {
    Q_OBJECT
public:
    // The socket's name for this user on this display (DISPLAY without its screen number,
    // WAYLAND_DISPLAY): a path in the user's private runtime folder, else in a folder of the
    // user's own in the temporary folder. A launch on another display starts its own program,
    // so its files open where that person is looking. Empty when no folder is private to the
    // user (whyNone says why): then this launch neither hands over nor listens.
    static QString defaultServerName(QString* whyNone = nullptr);

    // serverName: the socket's path, as defaultServerName() gives it.
    explicit SingleInstance(const QString& serverName, QObject* parent = nullptr);
    // Removes the socket only while it is still the one this program made, and only when
    // nobody holds the launch lock: it never waits.
    ~SingleInstance() override;

    enum class Answer {
        Taken,        // a running program took the files: this launch ends
        Nobody,       // nobody listens (connecting is refused) or the socket cannot be reached
        NotAnswered,  // the program closed the connection without answering
        OtherUser,    // the socket belongs to another user, who was sent nothing
    };
    // Hands the files (absolute paths; none only brings the running program forward) to a
    // running instance of the same user. A program that accepted the connection is alive,
    // however long it takes to answer (busy, swapped out, stopped), so this waits for its
    // answer without a time limit.
    static Answer handOver(const QString& serverName, const QStringList& files);

    enum class Start { HandedOver, Listening, OnItsOwn };
    // What a launch does: hand the files to the running program, else become it and answer
    // later launches. A hand-over that breaks (the program died while this launch waited on
    // it) starts over, a few times. OnItsOwn: this launch runs as the program but takes no
    // hand-overs (errorString() says why).
    Start start(const QStringList& files);

    // Starts answering later launches; false when the socket cannot be made. A socket left
    // behind by a program that ended is taken over; a live one (even one that just closed a
    // hand-over unanswered) is never removed: then this program takes no hand-overs.
    bool listen();

    // Why start() or listen() took no hand-overs.
    QString errorString() const;

    // Tests pause a launch after it removed a socket left behind and before it listens.
    void setBeforeListen(std::function<void()> pause);

signals:
    // Files another launch handed over (possibly none: bring a window forward).
    void filesReceived(const QStringList& files);

private:
    enum class Claim { Listening, Live, Failed };
    Claim claim();
    QString lockName() const;
    void answerLaunches();

    QString name;
    QLocalServer* server = nullptr;
    QString error;
    // The socket file as made: at exit a file of that name is removed only while it is this one.
    std::optional<platform::FileIdentity> ownSocket;
    std::function<void()> beforeListen;
};
