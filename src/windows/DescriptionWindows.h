#pragma once

// Three small floating windows that show the rules description of one power at a time.
// A sheet fills EditField1 with styled text, may set the title, and calls Show. Each class
// has one instance, reached through instance(): created (and shown) on first use, ended
// when the user closes it, so the next use starts a fresh window.

#include "windows/FormKit.h"

#include <QPointer>
#include <QWidget>

class QTextEdit;

class DescriptionWindow : public QWidget {
    Q_OBJECT
public:
    QTextEdit* EditField1 = nullptr;
    void Show();

protected:
    DescriptionWindow(const QString& title, bool editable);
    void resizeEvent(QResizeEvent* event) override;

private:
    formkit::EdgeAnchors anchors{QSize(300, 265)};
};

// Mage rotes and spells; read-only, always titled "Spell Information".
class SpellInfoWindow : public DescriptionWindow {
    Q_OBJECT
public:
    static SpellInfoWindow* instance();

private:
    SpellInfoWindow();
};

// Werewolf gifts and rites; the field takes typing, nothing reads it back.
class GiftsRitesInfoWindow : public DescriptionWindow {
    Q_OBJECT
public:
    static GiftsRitesInfoWindow* instance();

private:
    GiftsRitesInfoWindow();
};

// Vampire disciplines, devotions and rituals, Changeling contracts; read-only.
class VampirePowerInfoWindow : public DescriptionWindow {
    Q_OBJECT
public:
    static VampirePowerInfoWindow* instance();

private:
    VampirePowerInfoWindow();
};
