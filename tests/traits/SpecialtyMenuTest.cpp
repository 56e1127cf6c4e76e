// The specialty menu reads the first skill of a name from the rules data, as stored.

#include "data/core/Data.h"
#include "sheets/common/SpecialtyField.h"

#include "TestSupport.h"

#include <QLabel>
#include <QLineEdit>

#include <gtest/gtest.h>

namespace {

// Swaps the shared rules data for a small document of known skills and puts the earlier one back
// after each test, so no other test in the process sees it. Tests read the menu through itemsFor,
// which flattens the entries to their texts.
class SpecialtyMenu : public ::testing::Test {
protected:
    void SetUp() override
    {
        saved = Data::skilldata;
        // Academics stands twice so that a merged or last-wins lookup would show Later Entry;
        // Brawl has no specialties attribute at all.
        Data::skilldata = xml::XmlDocument::parseText(
            R"(<skills>
                 <skill name="Academics" specialties="Law, Research,,History"/>
                 <skill name="Academics" specialties="Later Entry"/>
                 <skill name="Brawl"/>
                 <skill name="Bob's &quot;Kit&quot;" specialties="A &amp; B"/>
               </skills>)");
    }
    void TearDown() override { Data::skilldata = saved; }

    static QStringList itemsFor(const QString& caption)
    {
        // The menu is built as children of an item passed in, so an unused base item is enough to
        // collect them without any window.
        platform::MenuItem base;
        traits::appendSpecialtyMenu(base, caption);
        QStringList texts;
        for (const platform::MenuItem& item : base.children)
            texts << item.text;
        return texts;
    }

    xml::DocPtr saved;
};

}  // namespace

TEST_F(SpecialtyMenu, OffersTheFirstEntryOfTheSkillAsStored)
{
    // Only the commas are cut away: the space before Research stays, and the two commas in a row
    // give an empty entry.
    EXPECT_EQ(itemsFor("Academics"), (QStringList{"Law", " Research", "", "History"}));
    EXPECT_TRUE(itemsFor("Brawl").isEmpty());
    EXPECT_TRUE(itemsFor("Science").isEmpty());
    EXPECT_TRUE(itemsFor("academics").isEmpty()) << "rules-data names match exactly";
    // The caption is compared as a value: quotes in it neither break nor widen the query.
    EXPECT_EQ(itemsFor("Bob's \"Kit\""), QStringList{"A & B"});
    EXPECT_TRUE(itemsFor("x\"] | //skill[@name=\"Academics").isEmpty());
}

TEST_F(SpecialtyMenu, ChoiceAppendsAndHoverShowsSkillWithSpecialties)
{
    QLineEdit field;
    QLabel info("before");
    traits::showSpecialtyHover(&info, "Academics", &field);
    EXPECT_EQ(info.text(), "before") << "an empty field leaves the hover line";
    // The field grows from Research to "Research, Law"; the empty choice then still adds its
    // separator, which leaves the trailing comma and space.
    traits::addSpecialty(&field, "Research");
    traits::addSpecialty(&field, "Law");
    traits::addSpecialty(&field, "");
    EXPECT_EQ(field.text(), "Research, Law, ");
    traits::showSpecialtyHover(&info, "Academics", &field);
    EXPECT_EQ(info.text(), "Academics(Research, Law, )");
}
