// Under a dark desktop palette the sheets, the wizard and the table tools keep their fixed
// light design (their black captions stay on a light ground), while a message box opened from
// a sheet follows the desktop.

#include "TestSupport.h"

#include "sheets/common/CharacterSheet.h"
#include "windows/CharManagerWindow.h"
#include "windows/CombatReferenceWindow.h"
#include "windows/DiceWindow.h"
#include "windows/SelectWindow.h"
#include "wizard/WoDWizard.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QImage>
#include <QMessageBox>
#include <QSignalBlocker>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <vector>

namespace {

// The colours of a dark desktop scheme (qt6ct's "darker"): white ink on a near-black window.
QPalette darkDesktop()
{
    return QPalette(Qt::white, QColor(0x42, 0x42, 0x45), QColor(0x97, 0x97, 0x97), QColor(0x30, 0x2f, 0x2e),
                    QColor(0x4a, 0x49, 0x47), Qt::white, Qt::white, QColor(0x3d, 0x3d, 0x3d), QColor(0x22, 0x20, 0x20));
}

class DarkDesktop : public ::testing::Test {
protected:
    void SetUp() override { QApplication::setPalette(darkDesktop()); }
    void TearDown() override
    {
        testsupport::closeAllWindows();
        QApplication::setPalette(desktop);
    }

private:
    const QPalette desktop = QApplication::palette();
};

// The brightness of a picture, 0 black to 1 white: its mean and how far it spreads.
struct Brightness {
    double mean = 0;
    double range = 0;
};

Brightness brightnessOf(const QImage& picture)
{
    const QImage rgb = picture.convertToFormat(QImage::Format_RGB32);
    int darkest = 255;
    int lightest = 0;
    double sum = 0;
    for (int y = 0; y < rgb.height(); ++y)
        for (int x = 0; x < rgb.width(); ++x) {
            const int gray = qGray(rgb.pixel(x, y));
            darkest = std::min(darkest, gray);
            lightest = std::max(lightest, gray);
            sum += gray;
        }
    const double pixels = std::max(1, rgb.width() * rgb.height());
    return {sum / (255.0 * pixels), (lightest - darkest) / 255.0};
}

// The shown control whose text is the caption, as the window draws it over its ground.
QImage captionAsShown(QWidget* window, const QString& caption)
{
    for (QWidget* c : window->findChildren<QWidget*>())
        if (c->isVisible() && c->property("text").toString() == caption)
            return window->grab(QRect(c->mapTo(window, QPoint(0, 0)), c->size())).toImage();
    ADD_FAILURE() << "no shown control reads " << caption.toStdString();
    return {};
}

struct DesignWindow {
    std::string label;
    std::function<QWidget*()> make;  // the window, not yet shown
    QString caption;
};

std::vector<DesignWindow> designWindows()
{
    std::vector<DesignWindow> windows;
    for (const testsupport::LineSheet& line : testsupport::everyLine())
        windows.push_back({line.label, [make = line.make] { return static_cast<QWidget*>(make()); }, "Name:"});
    windows.push_back({"wizard", [] { return new WoDWizard; }, "Concept:"});
    windows.push_back({"dice roller", [] { return new DiceWindow; }, "Dice to Roll:"});
    windows.push_back({"combat summary", [] { return new CombatReferenceWindow; }, "Campaign:"});
    windows.push_back({"characters", [] { return CharManagerWindow::instance(); }, "Move this window"});
    windows.push_back({"equipment picker", [] { return new SelectWindow; }, "Equipment for:"});
    return windows;
}

}  // namespace

TEST_F(DarkDesktop, EveryDesignWindowShowsItsCaptionsAsDesigned)
{
    for (const DesignWindow& d : designWindows()) {
        QWidget* window = d.make();
        window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window)) << d.label;
        // Black ink on the light ground: mostly light, spanning nearly the whole range (black
        // on near-black spans a tenth of it; white on near-black is mostly dark).
        const Brightness caption = brightnessOf(captionAsShown(window, d.caption));
        EXPECT_GE(caption.range, 0.7) << d.label;
        EXPECT_GE(caption.mean, 0.6) << d.label;
        window->close();
    }
}

// An open drop-down list is a window of its own: it must not fall back to the desktop's dark
// menu rows inside a light window.
TEST_F(DarkDesktop, OpenDropDownListsAreLight)
{
    for (const DesignWindow& d : designWindows()) {
        QWidget* window = d.make();
        window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window)) << d.label;
        for (QComboBox* popup : window->findChildren<QComboBox*>()) {
            if (!popup->isVisible())
                continue;
            if (popup->count() == 0) {
                // Rows the rules data would give; the window need not hear of them.
                const QSignalBlocker quiet(popup);
                popup->addItems({QStringLiteral("Charity"), QStringLiteral("Hope")});
            }
            popup->showPopup();
            EXPECT_GE(brightnessOf(popup->view()->grab().toImage()).mean, 0.6)
                << d.label << " " << popup->objectName().toStdString() << (popup->isEditable() ? " (editable)" : "");
            popup->hidePopup();
        }
        window->close();
    }
}

TEST_F(DarkDesktop, AMessageBoxFromASheetFollowsTheDesktop)
{
    QWidget* sheet = testsupport::everyLine().front().make();
    sheet->show();
    const QMessageBox box(QMessageBox::NoIcon, QStringLiteral("Gloamhold"), QStringLiteral("Saved."), QMessageBox::Ok, sheet);
    for (const QPalette::ColorRole role : {QPalette::Window, QPalette::WindowText, QPalette::Button})
        EXPECT_EQ(box.palette().color(role), darkDesktop().color(role)) << role;
}
