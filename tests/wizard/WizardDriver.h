#pragma once

// Driving the wizard as a user does, on the rules data a first run loads, through to the
// sheet its Finish button opens.

#include "TestSupport.h"

#include "data/DataUi.h"
#include "data/core/Data.h"
#include "data/core/RulesLoad.h"
#include "platform/core/MenuItem.h"
#include "platform/core/Paths.h"
#include "wizard/WoDWizard.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPointer>
#include <QTest>

#include <gtest/gtest.h>

#include <array>
#include <functional>

namespace wizardtest {

inline QByteArray fixtureText(const char* name)
{
    QFile file(testsupport::fixture(QString::fromLatin1(name)));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The rules documents the program loads on a first run, put back as they were afterwards:
// the other tests of the program run on what they set up themselves.
class ShippedRules : public ::testing::Test {
protected:
    void SetUp() override
    {
        for (std::size_t i = 0; i < documents.size(); ++i)
            saved[i] = *documents[i];
        Data::LoadObserver quiet;
        ASSERT_EQ(Data::LoadRulesData(quiet), Data::LoadResult::Completed);
    }
    void TearDown() override
    {
        testsupport::closeAllWindows();
        for (std::size_t i = 0; i < documents.size(); ++i)
            *documents[i] = saved[i];
    }

private:
    const std::array<xml::DocPtr*, 22> documents{
        &Data::skilldata,          &Data::vicesvirtuesdata,    &Data::wodmeritdata,        &Data::wodequipmentdata,
        &Data::wodSAdata,          &Data::numinadata,          &Data::clanbloodlinedata,   &Data::covenantsdata,
        &Data::disciplinedata,     &Data::vtrmeritdata,        &Data::wtfauspicetribedata, &Data::wtfgiftdata,
        &Data::wtfmeritdata,       &Data::mtaarcanarotesdata,  &Data::mtapathorderdata,    &Data::mtameritdata,
        &Data::ctlcontractdata,    &Data::ctlseemingkithcourtdata, &Data::ctlmeritdata,    &Data::sknchngrmeritdata,
        &Data::booksdata,          &Data::prefsdata};
    std::array<xml::DocPtr, 22> saved;
};

// What a user does with the wizard's controls: types, picks popup rows (whose Change handler
// runs as it does for a choice made with the mouse), clicks dots and buttons, picks entries
// of the contextual menus.
struct User {
    WoDWizard& w;

    template <class T = QWidget> T* at(const char* name, int index = sheets::NoIndex) const
    {
        T* found = w.findControl<T>(QString::fromLatin1(name), index);
        EXPECT_NE(found, nullptr) << name << " " << index;
        return found;
    }
    void type(const char* field, const QString& text, int index = sheets::NoIndex) const
    {
        QTest::keyClicks(at<QLineEdit>(field, index), text);
    }
    void choose(const char* popup, const QString& row, int index = sheets::NoIndex) const
    {
        QComboBox* p = at<QComboBox>(popup, index);
        const int found = p->findText(row);
        ASSERT_GE(found, 0) << popup << " offers no " << row.toStdString();
        p->setCurrentIndex(found);
    }
    // Dot n of a gapless row of 12-pixel dots.
    void dot(const char* canvas, int n, int index = sheets::NoIndex) const
    {
        QTest::mouseClick(at(canvas, index), Qt::LeftButton, {}, QPoint(12 * (n - 1) + 6, 6));
    }
    void press(const char* button, int index = sheets::NoIndex) const
    {
        auto* b = at<QAbstractButton>(button, index);
        ASSERT_TRUE(b->isEnabled()) << button << " " << index << " is not enabled";
        QTest::mouseClick(b, Qt::LeftButton);
    }
    // A contextual menu built by its handler, and the entry of that text handed to the other.
    void pick(const std::function<void(platform::MenuItem&)>& build,
              const std::function<void(const platform::MenuItem&)>& act, const QString& entry) const
    {
        platform::MenuItem base;
        build(base);
        const platform::MenuItem* item = base.find(entry);
        ASSERT_NE(item, nullptr) << "the menu offers no " << entry.toStdString();
        act(*item);
    }
    // The merit picked from the row's menu, which offers the merits of the chosen line, and rated.
    void merit(int row, const QString& name, int dots) const
    {
        pick([&](platform::MenuItem& m) { w.MeritField_ConstructContextualMenu(row, m, 0, 0); },
             [&](const platform::MenuItem& i) { w.MeritField_ContextualMenuAction(row, i); }, name);
        dot("MeritCanvas", dots, row);
    }
    // Attribute rows in form order (Intelligence .. Composure), then the skills page.
    void attributes(std::array<int, 9> ratings) const
    {
        for (int i = 0; i < 9; ++i)
            if (ratings[i] > 1)
                dot("AttributeCanvas", ratings[i], i);
        press("NextButton", 0);
    }
    void skills(const std::array<std::array<int, 8>, 3>& ratings) const
    {
        const char* canvases[3] = {"MentalSkillCanvas", "PhysicalSkillCanvas", "SocialSkillCanvas"};
        for (int g = 0; g < 3; ++g)
            for (int r = 0; r < 8; ++r)
                if (ratings[g][r] > 0)
                    dot(canvases[g], ratings[g][r], r);
    }
};

// The visible top-level window of that class shown last.
template <class Sheet> Sheet* shownSheet()
{
    Sheet* sheet = nullptr;
    for (QWidget* top : QApplication::topLevelWidgets())
        if (auto* s = qobject_cast<Sheet*>(top); s && s->isVisible())
            sheet = s;
    return sheet;
}

// Finish, and the sheet it opened: the wizard gone from the screen without a message, the
// sheet new (bound to no file, unsaved, on no recent list) and its passing file removed.
// Null where no such sheet is shown.
template <class Sheet> Sheet* finishedSheet(WoDWizard& wizard)
{
    const QPointer<WoDWizard> w(&wizard);
    User{wizard}.press("FinishButton");
    QApplication::processEvents();
    EXPECT_TRUE(testsupport::dialogs().takeMessages().isEmpty());
    EXPECT_TRUE(w.isNull() || !w->isVisible()) << "the wizard closes once the sheet is shown";
    Sheet* sheet = shownSheet<Sheet>();
    if (!sheet)
        return nullptr;
    EXPECT_TRUE(sheet->saveaspath.isEmpty());
    EXPECT_TRUE(sheet->modified);
    for (const auto& item : Data::OpenRecentMenuEntries())
        EXPECT_FALSE(item.name.startsWith(QStringLiteral("tempchar"))) << "a new character is no recent file";
    EXPECT_TRUE(QDir(platform::paths::tempFolder()).entryList({QStringLiteral("tempchar*")}, QDir::Files).isEmpty())
        << "the file goes once read";
    return sheet;
}

}  // namespace wizardtest
