#pragma once

// A form's drop-down list. The closed control keeps the size the form gives it; the open list
// is as wide as its widest row, so a long name or a gift's five cost dots are read whole.
// A form whose rows may outgrow its boxes has them widen when closed, too.

#include <QComboBox>
#include <QRect>
#include <QStringList>

namespace sheets {

class PopupMenu : public QComboBox {
    Q_OBJECT
public:
    explicit PopupMenu(QWidget* parent = nullptr) : QComboBox(parent) {}

    void showPopup() override;

    // From now on the closed control is as wide as its widest row, whichever is chosen, and
    // never narrower than it is now; it grows to the right, or to the left where its window
    // ends (and back when the window grows), and lies above the controls it then covers.
    void widenToRows();
    // Where the form put the control, whatever width its rows gave it since.
    QRect designedGeometry() const { return designed.isEmpty() ? geometry() : designed; }
    // The width the control would widen to were these its rows: what to leave room for where
    // the rows change while the user chooses.
    int widthForRows(const QStringList& rows) const;

signals:
    // The control took the width its rows ask for (it may be the one it had).
    void fitted();

protected:
    void changeEvent(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void fitRows();
    int widthForRows() const;  // what this box needs to show its widest row whole
    void place(int wanted);
    QRect designed;  // where the form put the control; empty while it keeps that size
};

}  // namespace sheets
