/*
 * Checks how rules files are merged into the global documents. Each test parses a small source
 * text, passes it to one of the loaders and lists the children of the target's root. Together they
 * fix the rules of a merge: only entries of the right kind are taken, they are copied in order,
 * duplicates stay, and the source is not changed. The targets are global, so the fixture resets
 * them before each test.
 */
#include "data/core/Data.h"

#include "TestSupport.h"

#include <gtest/gtest.h>

using xml::DocPtr;
using xml::XmlDocument;

namespace {

class Merge : public ::testing::Test {
protected:
    void SetUp() override { Data::ResetRulesDocuments(); }
    // Nodes other than elements are listed as "#text", so stray text or a comment that slipped
    // through a merge would show up in the comparison and not vanish from it.
    static QStringList names(const DocPtr& doc)
    {
        QStringList out;
        for (const xml::XmlNode& n : doc->root().children())
            out << (n.isElement() ? n.name() + ":" + n.attribute("name") : QStringLiteral("#text"));
        return out;
    }
    static DocPtr parse(const char* text) { return XmlDocument::parseText(text, xml::Whitespace::DropFormatting); }
};

TEST_F(Merge, EveryDocumentHasItsRoot)
{
    // The sourcebook list is created here by hand, while the other twenty documents must come from
    // the reset in SetUp.
    Data::booksdata = XmlDocument::create("books");
    // The table holds pointers to the global variables, so the loop looks at whatever document
    // each one holds at that moment.
    const std::pair<DocPtr*, const char*> roots[] = {
        {&Data::skilldata, "skills"}, {&Data::vicesvirtuesdata, "vicesvirtues"}, {&Data::wodmeritdata, "merits"},
        {&Data::wodequipmentdata, "equipment"}, {&Data::wodSAdata, "supernaturaladvantage"}, {&Data::numinadata, "numina"},
        {&Data::clanbloodlinedata, "clansbloodlines"}, {&Data::covenantsdata, "covenants"},
        {&Data::disciplinedata, "disciplinesritualsdevotions"}, {&Data::vtrmeritdata, "merits"},
        {&Data::wtfauspicetribedata, "auspicestribes"}, {&Data::wtfgiftdata, "gifts"}, {&Data::wtfmeritdata, "merits"},
        {&Data::mtaarcanarotesdata, "arcanarotes"}, {&Data::mtapathorderdata, "pathsorders"}, {&Data::mtameritdata, "merits"},
        {&Data::ctlcontractdata, "contracts"}, {&Data::ctlseemingkithcourtdata, "seemingkithcourt"},
        {&Data::ctlmeritdata, "merits"}, {&Data::sknchngrmeritdata, "merits"}, {&Data::booksdata, "books"}};
    for (const auto& [doc, root] : roots) {
        ASSERT_TRUE(*doc) << root;
        EXPECT_EQ((*doc)->root().name(), root);
        EXPECT_EQ((*doc)->root().childCount(), 0);
    }
}

TEST_F(Merge, SelectsOnlyItsKindOfEntry)
{
    // A comment, loose text and a foreign element stand between the two skills; none of them may
    // reach the target.
    const DocPtr skills = parse("<skills><!--note--><skill name='A'/>text<other name='x'/><skill name='B'/></skills>");
    Data::LoadSkillData(skills);
    EXPECT_EQ(names(Data::skilldata), QStringList({"skill:A", "skill:B"}));

    // The source root is "giftsrites" but the target keeps "gifts", so queries must start with
    // /gifts. Both kinds of entry are taken, in the order they have in the source.
    const DocPtr gifts = parse("<giftsrites><gift name='G'/><!--c--><rite name='R'/></giftsrites>");
    Data::LoadGiftsData(gifts);
    EXPECT_EQ(Data::wtfgiftdata->root().name(), "gifts");
    EXPECT_EQ(names(Data::wtfgiftdata), QStringList({"gift:G", "rite:R"}));
    EXPECT_EQ(Data::wtfgiftdata->xql("/gifts/gift").size(), 1);

    // A file of another kind adds nothing.
    Data::LoadSkillData(parse("<merits><merit name='M'/></merits>"));
    EXPECT_EQ(names(Data::skilldata), QStringList({"skill:A", "skill:B"}));
}

TEST_F(Merge, KeepsDuplicatesInMergeOrderAndLeavesTheSourceAlone)
{
    const DocPtr first = parse("<merits><merit name='Same' type='mental'/></merits>");
    const DocPtr second = parse("<merits><merit name='Same' type='social'>Text</merit></merits>");
    // The same source is merged into two targets. If nodes were moved instead of copied, the
    // second merge would find the source empty.
    Data::LoadWoDMeritData(first);
    Data::LoadVTRMeritData(first);
    Data::LoadVTRMeritData(second);
    EXPECT_EQ(names(Data::wodmeritdata), QStringList({"merit:Same"}));
    // Both merits are called "Same"; their type attributes show that neither replaced the other
    // and that the earlier merge comes first.
    const QList<xml::XmlNode> vtr = Data::vtrmeritdata->xql("/merits/merit");
    ASSERT_EQ(vtr.size(), 2);
    EXPECT_EQ(vtr[0].attribute("type"), "mental");
    EXPECT_EQ(vtr[1].attribute("type"), "social");
    EXPECT_EQ(vtr[1].firstChildValue(), "Text");
    EXPECT_NE(Data::wodmeritdata->root().firstChild().raw(), vtr[0].raw()) << "each target has its own copies";
    // The source is compared with a fresh parse of the same text, so any node taken from it or
    // added to it would show.
    EXPECT_EQ(first->toText(), parse("<merits><merit name='Same' type='mental'/></merits>")->toText());
}

// A merge puts a new document into the global variable and leaves the old one as it was. Code that
// holds a reference therefore keeps a steady view, but it must fetch the global again to see later
// entries: here the old one has only "One", the new one "One" and "Two".
TEST_F(Merge, AReferenceTakenEarlierKeepsTheOldDocument)
{
    Data::LoadCovenantsData(parse("<covenants><covenant name='One'/></covenants>"));
    const DocPtr before = Data::covenantsdata;
    Data::LoadCovenantsData(parse("<covenants><covenant name='Two'/></covenants>"));
    EXPECT_NE(before, Data::covenantsdata);
    EXPECT_EQ(names(before), QStringList({"covenant:One"}));
    EXPECT_EQ(names(Data::covenantsdata), QStringList({"covenant:One", "covenant:Two"}));
}

// A source without entries is no error and must not cost the target its root, which later merges
// and queries rely on.
TEST_F(Merge, AnEmptySelectionLeavesTheRootEmpty)
{
    Data::LoadNumina(parse("<numina/>"));
    EXPECT_EQ(Data::numinadata->root().name(), "numina");
    EXPECT_EQ(Data::numinadata->root().childCount(), 0);
}

TEST_F(Merge, WithoutADocumentTheTargetGetsItsRoot)
{
    // Before any load the globals may be empty, and a document may have lost its root; a
    // merge then starts the document itself instead of failing every later merge.
    for (const DocPtr& start : {DocPtr(), XmlDocument::create()}) {
        Data::mtapathorderdata = start;
        Data::LoadPathOrderData(parse("<pathsorders><path name='P'/></pathsorders>"));
        ASSERT_TRUE(Data::mtapathorderdata);
        EXPECT_EQ(Data::mtapathorderdata->root().name(), "pathsorders");
        EXPECT_EQ(names(Data::mtapathorderdata), QStringList({"path:P"}));
    }
}

}  // namespace
