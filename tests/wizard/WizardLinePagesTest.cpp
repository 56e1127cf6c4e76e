// The line pages of the wizard's template page on the rules data a first run loads: what a
// page shows after the template changed, and how its drop-down lists open.

#include "WizardDriver.h"

#include "platform/Canvas.h"
#include "sheets/common/ListBox.h"
#include "sheets/common/PagedPanel.h"
#include "wizard/core/TemplateRules.h"
#include "wizard/core/WizardDocument.h"

#include <QAbstractItemView>
#include <QCryptographicHash>
#include <QGroupBox>
#include <QIcon>
#include <QImage>
#include <QLabel>
#include <QMap>
#include <QPlainTextEdit>
#include <QStyle>
#include <QStyleFactory>

#include <memory>
#include <vector>

using wizardtest::User;

namespace {

class WizardLinePages : public wizardtest::ShippedRules {
protected:
    struct Deleter {
        void operator()(WoDWizard* p) const { delete p; }
    };
    using Wizard = std::unique_ptr<WoDWizard, Deleter>;

    // A new wizard whose every skill has a dot, so each auspice offers its specialties.
    static Wizard wizard()
    {
        Wizard w(new WoDWizard);
        for (auto* skills : {&w->chMentalSkills, &w->chPhysicalSkills, &w->chSocialSkills})
            skills->fill(1);
        return w;
    }
};

// A test that goes through every style puts the application's own back when it ends.
struct StyleBack {
    QString name = QApplication::style()->name();
    ~StyleBack() { QApplication::setStyle(name); }
};

void chooseLine(WoDWizard& w, const QString& line) { User{w}.choose("TemplatePopup", line); }

// Whether the closed drop-down shows its row whole, as the style draws it: the columns the
// row covers in a box far wider (of the same font, style and icon size) look the same in one
// of this box's size.
bool showsWhole(const QComboBox& popup, int row)
{
    QComboBox probe;
    probe.setStyle(popup.style());
    probe.setFont(popup.font());
    probe.setPalette(popup.palette());
    probe.setIconSize(popup.iconSize());
    probe.addItem(QString());
    const auto drawn = [&](int width, bool filled) {
        probe.setItemText(0, filled ? popup.itemText(row) : QString());
        probe.setItemIcon(0, filled ? popup.itemIcon(row) : QIcon());
        probe.resize(width, popup.height());
        return probe.grab().toImage();
    };
    const int wide = popup.width() + popup.fontMetrics().horizontalAdvance(popup.itemText(row)) + 100;
    const QImage blank = drawn(wide, false), whole = drawn(wide, true), closed = drawn(popup.width(), true);
    int rowEnd = -1;
    for (int x = 0; x < wide; ++x)
        for (int y = 0; y < whole.height(); ++y)
            if (whole.pixel(x, y) != blank.pixel(x, y))
                rowEnd = x;
    if (rowEnd < 0 || rowEnd >= closed.width())
        return false;
    for (int x = 0; x <= rowEnd; ++x)
        for (int y = 0; y < whole.height(); ++y)
            if (closed.pixel(x, y) != whole.pixel(x, y))
                return false;
    return true;
}

// A user's choices on a line's page: the first row of each popup the page fills, a typed
// specialty, dots clicked, a rite traded for the last gift dot. The rotes list has a test of its own:
// unlike the rest of a page, it keeps its rows through a change of line.
void useLinePage(WoDWizard& w, const QString& line)
{
    const User u{w};
    const auto first = [&](const char* popup, int index = sheets::NoIndex) {
        QComboBox* p = u.at<QComboBox>(popup, index);
        ASSERT_GT(p->count(), 0) << line.toStdString() << ": " << popup << " " << index << " offers nothing";
        p->setCurrentIndex(0);
    };
    if (line == QLatin1String("Vampire")) {
        first("ClanPopup");
        first("CovenantPopup");
        QTest::mouseClick(u.at<QAbstractButton>("AttributeRadio2"), Qt::LeftButton);
        first("DisciplinePopup", 0);
        u.dot("DisciplineCanvas", 2, 0);
    } else if (line == QLatin1String("Werewolf")) {
        // Auspice, tribe and the free dot all on Wisdom: the Crescent Moon list offers a gift
        // of three dots with a long name.
        u.choose("AuspicePopup", QStringLiteral("Ithaeur"));
        first("SpecialtyPopup");
        u.type("SpecialtyField", QStringLiteral("Tracking"));
        u.choose("TribePopup", QStringLiteral("Bone Shadows"));
        u.dot("WisdomCanvas", 1);
        u.choose("GiftList", QStringLiteral("Crescent Moon"), 0);
        first("GiftPowersList", 0);
        first("GiftList", 1);
        first("GiftPowersList", 1);
        u.dot("RitualCanvas", 1);
        first("RitePopup");
    } else if (line == QLatin1String("Mage")) {
        first("PathPopup");
        first("OrderPopup");
        first("ArcanaPopup", 1);
        u.dot("ArcanaCanvas", 1, 3);
    } else if (line == QLatin1String("Ghoul")) {
        first("RegnantClanPopup");
        first("GhoulDisciplinePopup", 0);
        u.dot("GhoulDisciplineCanvas", 1, 1);
    }
}

// Everything the line pages show, control by control, and the cells they keep their choices in.
QMap<QString, QString> linePages(const WoDWizard& w)
{
    QMap<QString, QString> seen;
    for (const sheets::ControlSpec& spec : WoDWizard::formTable()) {
        const QString parent = QString::fromLatin1(spec.parent);
        if (parent != QLatin1String("TemplatePanel") && parent != QLatin1String("VampireGroupBox") &&
            parent != QLatin1String("MageGroupBox"))
            continue;
        QWidget* control = w.control(QString::fromLatin1(spec.name), spec.index);
        QString shown = control->isEnabled() ? QStringLiteral("enabled ") : QStringLiteral("disabled ");
        if (auto* popup = qobject_cast<QComboBox*>(control)) {
            for (int r = 0; r < popup->count(); ++r)
                shown += popup->itemText(r) + u'/';
            shown += QStringLiteral(" chosen ") + popup->currentText();
        } else if (auto* field = qobject_cast<QLineEdit*>(control)) {
            shown += field->text();
        } else if (auto* area = qobject_cast<QPlainTextEdit*>(control)) {
            shown += area->toPlainText();
        } else if (auto* button = qobject_cast<QAbstractButton*>(control)) {
            shown += button->text() + (button->isChecked() ? QStringLiteral(" on") : QStringLiteral(" off"));
        } else if (auto* label = qobject_cast<QLabel*>(control)) {
            shown += label->text();
        } else if (auto* canvas = qobject_cast<platform::Canvas*>(control)) {
            const QImage picture = canvas->backdrop().convertToFormat(QImage::Format_ARGB32);
            shown += picture.isNull() ? QStringLiteral("nothing drawn")
                                      : QString::fromLatin1(QCryptographicHash::hash(
                                                                QByteArrayView(picture.constBits(), picture.sizeInBytes()),
                                                                QCryptographicHash::Md5)
                                                                .toHex());
        } else if (auto* list = qobject_cast<sheets::ListBox*>(control)) {
            for (int r = 0; r < list->rowCount(); ++r)
                shown += list->cell(r, 0) + u'|' + list->cell(r, 1) + u'/';
        }
        seen.insert(QString::fromLatin1(spec.name) + u' ' + QString::number(spec.index), shown);
    }
    const auto cells = [](const auto& values) {
        QString text;
        for (const int v : values)
            text += QString::number(v) + u' ';
        return text;
    };
    seen.insert(QStringLiteral("chAttributeBonus"), w.chAttributeBonus);
    seen.insert(QStringLiteral("chDisciplines"), cells(w.chDisciplines));
    seen.insert(QStringLiteral("renown"), cells(std::array<int, 5>{w.chRenCunning, w.chRenGlory, w.chRenHonor,
                                                                   w.chRenPurity, w.chRenWisdom}));
    seen.insert(QStringLiteral("chWerewolfRitual"), QString::number(w.chWerewolfRitual));
    seen.insert(QStringLiteral("chArcana"), cells(w.chArcana));
    return seen;
}

}  // namespace

// Lines chosen and used one after another: the last one's page, the wizard's cells and the
// written character are those of a wizard where only that line was ever chosen.
TEST_F(WizardLinePages, AChangedTemplateLeavesNothingOfTheLinesChosenBefore)
{
    const QString mortal = QStringLiteral("Mortal (Human)");
    const std::vector<QStringList> switches = {
        {"Vampire", "Mage", "Vampire"},
        {"Vampire", mortal, "Vampire"},
        {"Vampire", "Ghoul"},  // the two lines share their discipline cells
        {"Ghoul", "Vampire", "Ghoul"},
        {"Werewolf", "Vampire", "Werewolf"},
        {"Werewolf", mortal},  // the auspice's free specialty is no mortal's
        {"Mage", "Werewolf", "Mage"},
        {"Mage", "Ghoul", "Vampire", "Werewolf", mortal, "Mage"},
    };
    for (const QStringList& lines : switches) {
        const std::string path = lines.join(QStringLiteral(" -> ")).toStdString();
        const Wizard used = wizard();
        for (qsizetype i = 0; i < lines.size(); ++i) {
            chooseLine(*used, lines[i]);
            if (i + 1 < lines.size())
                useLinePage(*used, lines[i]);
        }
        const Wizard fresh = wizard();
        chooseLine(*fresh, lines.last());

        const QMap<QString, QString> shown = linePages(*used), expected = linePages(*fresh);
        for (auto it = expected.cbegin(); it != expected.cend(); ++it)
            EXPECT_EQ(shown.value(it.key()).toStdString(), it.value().toStdString()) << path << ": " << it.key().toStdString();

        for (WoDWizard* w : {used.get(), fresh.get()})
            w->drawWhole = [](int lo, int) { return lo; };
        EXPECT_EQ(wizard::fileText(*used->CharacterDocument()).toStdString(),
                  wizard::fileText(*fresh->CharacterDocument()).toStdString())
            << path;
    }
}

// The rotes are the user's to remove, row by row: a detour through another line keeps them.
TEST_F(WizardLinePages, ChosenRotesStayThroughADetourToAnotherLine)
{
    const Wizard w = wizard();
    const User u{*w};
    chooseLine(*w, QStringLiteral("Mage"));
    u.pick([&](platform::MenuItem& m) { w->RotesListBox_ConstructContextualMenu(m, 0, 0); },
           [&](const platform::MenuItem& i) { w->RotesListBox_ContextualMenuAction(i); },
           QStringLiteral("New") + wizard::dotString(2));
    chooseLine(*w, QStringLiteral("Vampire"));
    chooseLine(*w, QStringLiteral("Mage"));
    const auto* rotes = u.at<sheets::ListBox>("RotesListBox");
    ASSERT_EQ(rotes->rowCount(), 1);
    EXPECT_EQ(rotes->cell(0, 0), QStringLiteral("New"));
    EXPECT_EQ(rotes->cell(0, 1), wizard::dotString(2));
}

// Each popup of the wizard, its line's page used, in every style Qt offers here (some leave a
// list as narrow as its closed popup): the open list shows its widest row whole, so does the
// closed popup whichever row is chosen, and opening the list leaves the closed popup in place.
TEST_F(WizardLinePages, EveryDropDownListShowsItsRowsWholeOpenAndClosed)
{
    const StyleBack styleBack;
    for (const QString& style : QStyleFactory::keys()) {
        QApplication::setStyle(style);
        for (const char* line : {"Vampire", "Werewolf", "Mage", "Ghoul"}) {
            const Wizard w = wizard();
            w->show();
            chooseLine(*w, QString::fromLatin1(line));
            useLinePage(*w, QString::fromLatin1(line));

            for (QComboBox* popup : w->findChildren<QComboBox*>()) {
                if (popup->count() == 0)
                    continue;
                const std::string name =
                    style.toStdString() + ", " + line + ": " + w->controls().nameOf(popup).toStdString();
                const QRect closed = popup->geometry();
                EXPECT_TRUE(w->content()->rect().contains(closed)) << name;
                int widestRow = 0;
                for (int r = 1; r < popup->count(); ++r)
                    if (popup->fontMetrics().horizontalAdvance(popup->itemText(r)) >
                        popup->fontMetrics().horizontalAdvance(popup->itemText(widestRow)))
                        widestRow = r;
                const QString widest = popup->itemText(widestRow);
                EXPECT_TRUE(showsWhole(*popup, widestRow)) << name << " closed cuts \"" << widest.toStdString() << "\"";

                popup->showPopup();
                const QAbstractItemView* list = popup->view();
                const QFontMetrics metrics(list->font());
                // A row's text stands inside a margin on either side.
                const int margin = list->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, list) + 1;
                EXPECT_GE(list->viewport()->width(), metrics.horizontalAdvance(widest) + 2 * margin)
                    << name << " cuts \"" << widest.toStdString() << "\"";
                popup->hidePopup();
                EXPECT_EQ(popup->geometry(), closed) << name;
            }
        }
    }
}

// A gift chosen in a closed gift box shows whole, its dots included, and the box covers none
// of the gift lists beside it nor leaves the other gift boxes behind.
TEST_F(WizardLinePages, AClosedGiftBoxShowsTheChosenGiftWhole)
{
    const struct {
        const char* auspice;
        const char* tribe;
        const char* list;
        int box;
        const char* gift;
    } cases[] = {
        {"Cahalith", "Blood Talons", "Rage", 1, "Berserker's Might"},
        {"Rahu", "Hunters in Darkness", "Dominance", 0, "Lay Low the Challenger"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.gift);
        const Wizard w = wizard();
        w->show();
        const User u{*w};
        chooseLine(*w, QStringLiteral("Werewolf"));
        u.choose("AuspicePopup", QString::fromLatin1(c.auspice));
        u.choose("TribePopup", QString::fromLatin1(c.tribe));
        u.choose("GiftList", QString::fromLatin1(c.list), c.box);
        auto* gifts = u.at<QComboBox>("GiftPowersList", c.box);
        u.choose("GiftPowersList", QString::fromUtf8(c.gift) + u' ' + wizard::dotString(1), c.box);
        EXPECT_TRUE(showsWhole(*gifts, gifts->currentIndex())) << gifts->currentText().toStdString();
        // The column stays straight: its boxes widen together.
        for (int i = 0; i < 3; ++i) {
            EXPECT_FALSE(gifts->geometry().intersects(u.at("GiftList", i)->geometry())) << "list " << i;
            EXPECT_EQ(u.at("GiftPowersList", i)->geometry().left(), gifts->geometry().left()) << "box " << i;
            EXPECT_EQ(u.at("GiftPowersList", i)->width(), gifts->width()) << "box " << i;
        }
    }
}

// The werewolf frame holds its boxes, however wide the rules data's names make them, in every
// style: each box lies inside the frame, the boxes keep to their side of the column line and
// the gift boxes clear the gift lists. The window grows with the frame where it must, as the
// page shows: choosing on it, whichever gift list, resizes neither the window nor the frame.
// Any other page shows in the designed window.
TEST_F(WizardLinePages, TheWerewolfFrameHoldsItsWidenedBoxes)
{
    const struct {
        const char* auspice;
        const char* tribe;
        const char* list;  // in the first gift box, the one whose gifts widen the gift column
        bool ritual;
    } cases[] = {
        {"Elodoth", "Hunters in Darkness", "Half Moon", false},  // the longest gift name
        {"Ithaeur", "Bone Shadows", "Crescent Moon", true},      // three dots, and the rites
    };
    const StyleBack styleBack;
    for (const QString& style : QStyleFactory::keys()) {
        QApplication::setStyle(style);
        for (const auto& c : cases) {
            SCOPED_TRACE(style.toStdString() + ", " + c.auspice);
            const Wizard w = wizard();
            w->show();
            const User u{*w};
            const QSize designedWindow = w->size();
            u.at<sheets::PagedPanel>("PagePanel1")->setValue(2);  // the template page
            chooseLine(*w, QStringLiteral("Werewolf"));
            const auto* frame = u.at<QGroupBox>("WerewolfGroupBox");
            const QSize shownWindow = w->size();
            const QRect shownFrame = frame->geometry();
            u.choose("AuspicePopup", QString::fromLatin1(c.auspice));
            u.choose("TribePopup", QString::fromLatin1(c.tribe));
            u.dot("WisdomCanvas", 1);
            u.choose("GiftList", QString::fromLatin1(c.list), 0);
            if (c.ritual)
                u.dot("RitualCanvas", 1);

            const QRect inside = frame->contentsRect().translated(frame->pos());
            const int columnLine = u.at("Separator1")->x();
            struct Box {
                const sheets::ControlSpec& spec;
                const QWidget* widget;
                std::string name;
            };
            std::vector<Box> boxes;
            for (const sheets::ControlSpec& spec : WoDWizard::formTable())
                if (spec.kind == sheets::Kind::PopupMenu && spec.page == 3 && !qstrcmp(spec.parent, "TemplatePanel"))
                    boxes.push_back({spec, u.at(spec.name, spec.index),
                                     spec.name + (spec.index == sheets::NoIndex ? std::string()
                                                                                : " " + std::to_string(spec.index))});
            bool widened = false;
            for (const auto& [spec, box, name] : boxes) {
                const QRect placed = box->geometry();
                widened = widened || placed.width() > spec.geom.width;
                EXPECT_TRUE(inside.contains(placed)) << name;
                EXPECT_EQ(placed.left(), spec.geom.left) << name << " grows to the right only";
                if (spec.geom.left < columnLine)
                    EXPECT_LT(placed.right(), columnLine) << name << " crosses the column line";
                else
                    EXPECT_GT(placed.left(), columnLine) << name << " crosses the column line";
            }
            ASSERT_TRUE(widened) << "the rows widen no box";
            for (int i = 0; i < 3; ++i)
                EXPECT_LT(u.at("GiftList", i)->geometry().right(), u.at("GiftPowersList", i)->x()) << "gift box " << i;
            EXPECT_TRUE(w->content()->rect().contains(frame->geometry()));

            for (int i = 0; i < 3; ++i) {
                const auto* lists = u.at<QComboBox>("GiftList", i);
                for (int r = 0; r < lists->count(); ++r) {
                    u.choose("GiftList", lists->itemText(r), i);
                    const std::string chosen = "list " + std::to_string(i) + ": " + lists->itemText(r).toStdString();
                    EXPECT_EQ(w->size(), shownWindow) << chosen;
                    EXPECT_EQ(frame->geometry(), shownFrame) << chosen;
                    for (const auto& [spec, box, name] : boxes)
                        EXPECT_TRUE(inside.contains(box->geometry())) << chosen << ": " << name;
                }
            }

            chooseLine(*w, QStringLiteral("Vampire"));
            EXPECT_EQ(w->size(), designedWindow);
            EXPECT_EQ(w->content()->width(), w->designSize().width());
        }
    }
}
