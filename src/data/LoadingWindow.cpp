#include "data/LoadingWindow.h"

#include "app/App.h"
#include "app/WaitWindow.h"
#include "data/DataUi.h"
#include "data/core/RulesLoad.h"
#include "platform/Canvas.h"
#include "platform/WindowRegistry.h"
#include "windows/NewOpenWindow.h"

#include <QCoreApplication>
#include <QImage>
#include <QLabel>
#include <QProgressBar>
#include <QTimer>

#include <utility>

namespace {

// What the data load shows while it runs.
class WindowObserver final : public Data::LoadObserver {
public:
    explicit WindowObserver(LoadingWindow* w) : window(w) {}
    void setStatus(const QString& text) override
    {
        window->StaticText1->setText(text);
        window->StaticText1->repaint();
    }
    void advanceProgress(int step) override
    {
        window->ProgressBar1->setValue(window->ProgressBar1->value() + step);
        window->ProgressBar1->repaint();
    }
    void recentItemsRead(const QList<Data::RecentItem>& items) override { Data::RebuildOpenRecentMenu(items); }
    void yield() override { QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents); }

private:
    LoadingWindow* window;
};

// The documents handed over during the load, opened in turn with the wait window where it
// stands. A file that fails hides it for its message, so each file shows it anew.
void openHandedOverDocuments(const QStringList& paths)
{
    for (const QString& path : paths) {
        WaitWindow::instance()->showNow();
        App::instance()->LoadXMLSheet(path);
    }
    if (WaitWindow* wait = WaitWindow::existing())
        wait->hide();
}

void showStartWindow() { NewOpenWindow::instance()->show(); }

}  // namespace

QPointer<LoadingWindow>& LoadingWindow::current()
{
    static QPointer<LoadingWindow> window;
    return window;
}

LoadingWindow* LoadingWindow::existing() { return current().data(); }

LoadingWindow* LoadingWindow::instance()
{
    if (!current()) {
        current() = new LoadingWindow();
        current()->show();
        current()->Timer1->start();
    }
    return current();
}

LoadingWindow::LoadingWindow() : QWidget(nullptr, Qt::Dialog)
{
    setAttribute(Qt::WA_DeleteOnClose);
    setObjectName(QStringLiteral("LoadingWindow"));
    setWindowTitle(QStringLiteral("Please Wait"));
    setFixedSize(238, 223);
    CreateControls();
}

LoadingWindow::~LoadingWindow() = default;

void LoadingWindow::CreateControls()
{
    StaticText1 = new QLabel(QStringLiteral("Loading Data. Please wait..."), this);
    StaticText1->setObjectName(QStringLiteral("StaticText1"));
    StaticText1->setGeometry(20, 156, 182, 20);
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(12);  // the layout's sizes are pixels
    StaticText1->setFont(font);

    ProgressBar1 = new QProgressBar(this);
    ProgressBar1->setObjectName(QStringLiteral("ProgressBar1"));
    ProgressBar1->setGeometry(20, 181, 198, 20);
    ProgressBar1->setRange(0, 100);
    ProgressBar1->setValue(0);
    ProgressBar1->setTextVisible(false);

    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setSingleShot(true);
    Timer1->setInterval(1000);
    connect(Timer1, &QTimer::timeout, this, &LoadingWindow::Timer1_Action);

    Canvas1 = new platform::Canvas(this);
    Canvas1->setObjectName(QStringLiteral("Canvas1"));
    Canvas1->setGeometry(20, 32, 198, 100);
    Canvas1->setBackdrop(QImage(QStringLiteral(":/pictures/QelBanner.png")));
}

void LoadingWindow::LoadData()
{
    WindowObserver observer(this);
    switch (Data::LoadRulesData(observer)) {
    case Data::LoadResult::Completed:
        if (App* app = App::instance())
            app->dataLoaded = true;
        break;
    case Data::LoadResult::MissingDataFolder:
    case Data::LoadResult::MissingBooksFile:
        quitting = true;
        QCoreApplication::exit(0);
        break;
    case Data::LoadResult::XmlError:
        break;
    }
}

bool LoadingWindow::AnySheetWindowVisible()
{
    bool found = false;
    for (QWidget* w : platform::WindowRegistry::instance().windows()) {
        if (!w || !w->isVisible())
            continue;
        // The label is the title before the first ":" (a blank after it is not cut).
        if (App::isSheetLabel(w->windowTitle().section(QLatin1Char(':'), 0, 0)))
            found = true;
    }
    return found;
}

void LoadingWindow::Timer1_Action()
{
    LoadData();
    if (quitting) {
        close();
        return;
    }
    if (!items.isEmpty() && filedrop) {
        // The data are in: the loading window would only stand beside the wait window and
        // beside the message of a file that fails.
        hide();
        openHandedOverDocuments(std::exchange(items, {}));
    } else if (!AnySheetWindowVisible())
        showStartWindow();
    close();
}
