#pragma once

// A form's drop-down list. The closed control keeps the size the form gives it; the open list
// is as wide as its widest row, so a long name or a gift's five cost dots are read whole.

#include <QComboBox>

namespace sheets {

class PopupMenu : public QComboBox {
    Q_OBJECT
public:
    explicit PopupMenu(QWidget* parent = nullptr) : QComboBox(parent) {}

    void showPopup() override;
};

}  // namespace sheets
