#pragma once

#include <QPointer>
#include <QUrl>
#include <QWidget>

#include <functional>

class ChasingArrows;
class QLabel;
class QNetworkAccessManager;
class QNetworkReply;
class QPushButton;
class QStackedWidget;

// Asks the update site for the version on offer and enables Download when it is newer than
// the running program. One request per opening; closing the window ends the check.
class CheckUpdatesWindow : public QWidget {
    Q_OBJECT
public:
    static CheckUpdatesWindow* instance();  // the open window, or a new one (request started)
    static CheckUpdatesWindow* existing();

    // Scheme and host of the update site (a build setting); tests point it elsewhere.
    static QUrl serverBaseUrl();
    static void setServerBaseUrl(const QUrl& base);  // empty: the build setting again
    static QUrl versionFileUrl();
    static QUrl downloadUrl();
    // How the Download button opens the browser; tests record the address instead.
    static void setUrlOpener(std::function<bool(const QUrl&)> opener);

    // Whether the offered version ("1.10", "2", "") is newer than major.minor.bugFix: the
    // "."-separated parts are compared by value, missing parts count as 0.
    static bool isNewer(const QString& offered, int major, int minor, int bugFix);

    QStackedWidget* PagePanel1 = nullptr;
    QLabel* WaitText = nullptr;
    ChasingArrows* ProgressWheel1 = nullptr;
    QLabel* CurrentVersionText = nullptr;
    QLabel* ServerVersionText = nullptr;
    QPushButton* DownloadButton = nullptr;

    void Event_Open();
    void HTTPSocket1_DownloadComplete(const QByteArray& body);
    void HTTPSocket1_Error(int code);
    void DownloadButton_Action();

protected:
    // A closed window is gone for the accessor at once, before Qt deletes it.
    void closeEvent(QCloseEvent* event) override;

private:
    CheckUpdatesWindow();
    void requestFinished();

    QNetworkAccessManager* HTTPSocket1 = nullptr;
    QPointer<QNetworkReply> reply;
};
