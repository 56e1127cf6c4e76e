#include "sheets/common/core/MeritMenus.h"

#include "TestSupport.h"

#include <gtest/gtest.h>

using namespace sheets;

namespace {

// "Title[child,child[...]]" for a whole menu; leaves are their text.
QString dump(const platform::MenuItem& item)
{
    if (!item.isSubmenu())
        return item.text;
    QStringList children;
    for (const platform::MenuItem& c : item.children)
        children.append(dump(c));
    return item.text + u'[' + children.join(u',') + u']';
}

xml::DocPtr doc(const char* name)
{
    return xml::XmlDocument::parseFile(testsupport::fixture(QStringLiteral("merits/") + name));
}

}  // namespace

TEST(MeritMenus, MeritKindsSortedWithEmptyKindsShownEmpty)
{
    platform::MenuItem base;
    appendMeritMenu(base, *doc("menus.xml"));
    // "Capitalised" (type "Mental") and the psychic merits are in no merit submenu; no
    // merit is "social", so that submenu is empty, and still a submenu, not a choosable item.
    EXPECT_EQ(dump(base), "[Mental[Alpha,beta,Zeta],Physical[Twice,Twice],Social[]]");
    EXPECT_TRUE(base.children.last().isSubmenu());
    EXPECT_EQ(base.find(QStringLiteral("Social")), nullptr);
}

TEST(MeritMenus, PowerKindsThaumaturgyAndCollections)
{
    platform::MenuItem base;
    appendPowerMenu(base, *doc("menus.xml"));
    EXPECT_EQ(dump(base), "[ESP[Aura,Sight],Psychokinetic[Mover],"
                          "Thaumaturge[All Thaumaturge Merits[Curse,Warding],"
                          "Hedge Path[Warding,Curse,Blessing],Blank Path[Curse,Warding, Blessing],Deep Path[Warding,Sight]]]");
    // The blank after a comma stays part of the name, which then names no record.
    const platform::MenuItem* blank = base.children.last().children.at(2).find(" Blessing");
    ASSERT_NE(blank, nullptr);
}

TEST(MeritMenus, CollectionsNeedThaumaturgeMeritsAndEmptyDataGivesNothing)
{
    platform::MenuItem base;
    appendPowerMenu(base, *doc("collections-only.xml"));
    EXPECT_EQ(dump(base), "[Telepathic[Speaker]]");

    platform::MenuItem none;
    const xml::DocPtr empty = xml::XmlDocument::parseText("<merits/>");
    appendPowerMenu(none, *empty);
    EXPECT_TRUE(none.children.isEmpty());
    appendMeritMenu(none, *empty);
    EXPECT_EQ(dump(none), "[Mental[],Physical[],Social[]]");
}
