// The book list, the skills and the virtue and vice lists of the shipped data.

#include "ShippedData.h"

#include "data/core/Data.h"
#include "data/core/RulesLoad.h"

#include <QDir>
#include <QFileInfo>
#include <QSet>

#include <gtest/gtest.h>

using namespace rulesdata;

// Ties the book list to the files on disk and to the keyword tests that decide which rules a file
// feeds. A failed ASSERT ends the whole test, so files listed after the first such failure are not
// looked at in that run.
TEST(ShippedBooks, EveryListedFileExistsParsesAndFeedsExactlyItsOwnRules)
{
    const Shipped& s = shipped();
    ASSERT_FALSE(s.files.isEmpty());
    for (const ListedFile& file : s.files) {
        SCOPED_TRACE(file.name.toStdString());
        ASSERT_FALSE(file.name.isEmpty());
        // The name is joined straight onto the data folder, so a listed file has to lie directly
        // in it.
        EXPECT_FALSE(file.name.contains('/'));
        const QString path = QDir(s.folder).filePath(file.name);
        ASSERT_TRUE(QFileInfo::exists(path));
        // Declared outside the macro because the assignment happens inside ASSERT_NO_THROW and the
        // document is needed afterwards.
        xml::DocPtr doc;
        ASSERT_NO_THROW(doc = xml::XmlDocument::parseFile(path));
        // A name matching no test is skipped silently; one matching two loads twice.
        const QList<int> tests = matchingTests(file);
        // Must stay fatal: the next check takes tests.first(), which needs a list that is not
        // empty.
        ASSERT_EQ(tests.size(), 1);
        EXPECT_EQ(doc->root().name(), fileRootOfTest(file, tests.first()));
        // Loaders copy only the entries directly under the root, some only skill/merit/covenant.
        const QList<xml::XmlNode> top = doc->root().childElements();
        EXPECT_FALSE(top.isEmpty());
        const QString root = doc->root().name();
        // Under these three roots an entry's name is the root's without the final "s", so "skills"
        // may hold skill elements and nothing else. Entries under other roots are not checked by
        // name.
        if (root == "skills" || root == "merits" || root == "covenants") {
            for (const xml::XmlNode& entry : top)
                EXPECT_EQ(entry.name() + "s", root);
        }
    }
}

TEST(ShippedBooks, EveryKindOfRulesDataLoadsOnFirstRunBeforeAnyBookIsChosen)
{
    // Until the preferences are saved once, only the core files load.
    QSet<int> fed;
    // The numbers in the set are positions in Data::CoreKeywordTests(). Several core files may
    // feed the same position, which the set counts once. A keyword test added there therefore
    // needs a prime file that matches it.
    for (const ListedFile& file : shipped().files) {
        if (file.prime) {
            for (int test : matchingTests(file))
                fed.insert(test);
        }
    }
    for (int test = 0; test < Data::CoreKeywordTests().size(); ++test)
        EXPECT_TRUE(fed.contains(test)) << Data::CoreKeywordTests()[test].keywords.join('+').toStdString();
}

TEST(ShippedBooks, OptionsStandWhereThePreferencesWindowLooksAndHaveUniqueNames)
{
    // The result is dropped: the call is made for what it does, and it comes before the Data
    // documents are read.
    shipped();
    // The queries spell out both the element and the full name of the line, so renaming a line in
    // the data makes its query come back empty and fails here.
    const QStringList lines{R"(//core[@name="World of Darkness"]/option)",
                            R"(//vampire[@name="Vampire: the Requiem"]/option)",
                            R"(//werewolf[@name="Werewolf: the Forsaken"]/option)",
                            R"(//mage[@name="Mage: the Awakening"]/option)"};
    int offered = 0;
    for (const QString& query : lines) {
        SCOPED_TRACE(query.toStdString());
        const QList<xml::XmlNode> options = Data::booksdata->xql(query);
        EXPECT_FALSE(options.isEmpty());
        // An option has one parent and the four queries name different elements, so none is
        // counted twice. The sum equals the count of all options just when no option stands
        // elsewhere.
        offered += options.size();
        for (const xml::XmlNode& option : options)
            EXPECT_FALSE(option.childElements("file").isEmpty());
    }
    // An option anywhere else can never be chosen.
    EXPECT_EQ(Data::booksdata->xql("//option").size(), offered);
    QSet<QString> names;
    for (const xml::XmlNode& option : Data::booksdata->xql("//option")) {
        const QString name = option.attribute("name");
        EXPECT_FALSE(name.isEmpty() || name.contains('"'));
        EXPECT_FALSE(names.contains(name)) << name.toStdString();
        names.insert(name);
    }
}

TEST(ShippedSkills, AllTwentyFourAreFoundByTheirCaptionsWithSpecialties)
{
    shipped();
    const xml::DocPtr skills = Data::skilldata;
    const QStringList types{"Mental", "Physical", "Social"};
    for (int i = 0; i < skillCaptions().size(); ++i) {
        const QString& caption = skillCaptions()[i];
        SCOPED_TRACE(caption.toStdString());
        const QList<xml::XmlNode> found = skills->xql("//skill[@name=$n]", {{"n", caption}});
        ASSERT_EQ(found.size(), 1);
        // The captions come in three blocks of eight, in the order of types: positions 0 to 7 are
        // Mental, 8 to 15 Physical, 16 to 23 Social. Position 8 gives 8 / 8 = 1. A longer caption
        // list would run past the end of types.
        EXPECT_EQ(found.first().attribute("type"), types[i / 8]);
        const QStringList specialties = found.first().attribute("specialties").split(',');
        EXPECT_GE(specialties.size(), 5);
        // The split does not trim, so "a, b" yields " b" and fails, as does the empty item left by
        // a doubled or trailing comma.
        for (const QString& specialty : specialties)
            EXPECT_TRUE(!specialty.isEmpty() && specialty == specialty.trimmed()) << specialty.toStdString();
    }
    // The NPC sheet's "Add ... Skill" menus list them by type in document order.
    for (int t = 0; t < 3; ++t) {
        QStringList names;
        for (const xml::XmlNode& skill : skills->xql("//skill[@type=$t]", {{"t", types[t]}}))
            names << skill.attribute("name");
        // Compares order as well as content: for t = 1 the slice is captions 8 to 15. An extra
        // skill of that type fails too, since the slice holds eight.
        EXPECT_EQ(names, skillCaptions().mid(t * 8, 8));
    }
}

TEST(ShippedVirtuesAndVices, SevenOfEachAsThePopupsReadThem)
{
    shipped();
    const xml::DocPtr doc = Data::vicesvirtuesdata;
    const QStringList expected[2] = {{"Charity", "Faith", "Fortitude", "Hope", "Justice", "Prudence", "Temperance"},
                                     {"Envy", "Gluttony", "Greed", "Lust", "Pride", "Sloth", "Wrath"}};
    const QString queries[2] = {"/vicesvirtues/virtues", "/vicesvirtues/vices"};
    for (int i = 0; i < 2; ++i) {
        const QList<xml::XmlNode> found = doc->xql(queries[i]);
        ASSERT_EQ(found.size(), 1) << queries[i].toStdString();
        // The lists are compared in order and without trimming, so the data must keep this
        // sequence and have no space after a comma.
        EXPECT_EQ(found.first().firstChildValue().split(','), expected[i]);
    }
}
