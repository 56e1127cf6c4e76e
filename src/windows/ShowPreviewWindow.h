#pragma once

#include "app/MenuHandler.h"
#include "windows/FormKit.h"

#include <QMainWindow>

class QLabel;
class QLineEdit;
class QProgressBar;
namespace platform {
class HtmlViewer;
}

// Shows one HTML character sheet. A preview command writes its export to a temporary
// file, creates a new window (which shows itself) and loads the file into HTMLViewer1.
// The window never deletes or rewrites that file.
class ShowPreviewWindow : public QMainWindow, public MenuHandler {
    Q_OBJECT
public:
    explicit ShowPreviewWindow(QWidget* parent = nullptr);

    void Show();

    platform::HtmlViewer* HTMLViewer1 = nullptr;
    QProgressBar* ProgressBar1 = nullptr;
    QLineEdit* EditField1 = nullptr;
    QLabel* StaticText1 = nullptr;

    void HTMLViewer1_DocumentBegin(const QString& url);
    void HTMLViewer1_DocumentProgressChanged(const QString& url, int percentageComplete);
    void HTMLViewer1_DocumentComplete(const QString& url);
    void HTMLViewer1_TitleChanged(const QString& newTitle);
    void HTMLViewer1_StatusChanged(const QString& newStatus);
    void AddMenuHandlers();
    void Event_EnableMenuItems() override;
    bool _FileClose_Action();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Layout();
    void CreateControls();
    void fitThePage();
    formkit::EdgeAnchors anchors{QSize(700, 520)};
};
