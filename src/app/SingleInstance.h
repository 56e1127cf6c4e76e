#pragma once

// One Gloamhold per user and display: a second launch hands its files to the running program through a
// local socket that only the same user can reach, and exits. This is how a double-click in
// a file manager reaches an open Gloamhold.

#include <QObject>
#include <QStringList>

class QLocalServer;

class SingleInstance : public QObject {
    Q_OBJECT
public:
    // The socket's name for this user on this display (DISPLAY, WAYLAND_DISPLAY): a path in
    // the user's private runtime folder. A launch on another display starts its own program,
    // so its files open where that person is looking.
    static QString defaultServerName();

    explicit SingleInstance(const QString& serverName, QObject* parent = nullptr);

    // Hands the files (absolute paths; none only brings the running program forward) to a
    // running instance. True when one took them, so this launch should end. A program that
    // accepted the connection is alive, however long it takes to answer (busy, swapped out,
    // stopped), so this waits for its answer without a time limit; false only when nobody
    // listens (connecting is refused), the program closes the connection without answering,
    // or the socket cannot be reached at all.
    static bool handOver(const QString& serverName, const QStringList& files);

    // Starts answering later launches; false when the socket cannot be made. A socket left
    // behind by a program that ended is taken over; a live one (even one that just closed a
    // hand-over unanswered) is never removed: then this program takes no hand-overs.
    bool listen();

    // Why listen() failed.
    QString errorString() const;

signals:
    // Files another launch handed over (possibly none: bring a window forward).
    void filesReceived(const QStringList& files);

private:
    QString name;
    QLocalServer* server = nullptr;
    QString error;
};
