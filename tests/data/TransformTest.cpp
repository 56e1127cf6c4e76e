/*
 * Checks turning a character document into a page with an XSLT stylesheet looked up by name in the
 * stylesheets folder. The fixture points that folder at prepared sheets, and tests that write
 * their own sheets move it to a temporary folder. A sheet not found there is asked for through an
 * open dialog, whose answer a test sets before the call and whose messages it takes afterwards. A
 * cancelled or failed run gives an empty string. Other tests pin when an edited sheet is read
 * again and that the caller's document is left unchanged.
 */
#include "data/DataUi.h"

#include "TestSupport.h"
#include "platform/core/Paths.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

xml::DocPtr character()
{
    // The ampersand in the name lets the tests see that the page escapes it again.
    return xml::XmlDocument::parseText("<wod_ulm type=\"Mage\"><name>Ana &amp; Bo</name></wod_ulm>");
}

class Transform : public ::testing::Test {
protected:
    void SetUp() override { platform::paths::setStylesheetsFolderOverride(testsupport::fixture("data/stylesheets")); }
    void TearDown() override { platform::paths::setStylesheetsFolderOverride({}); }
};

TEST_F(Transform, RunsTheStylesheetOfTheFolder)
{
    const QString html = Data::RunTransform("wod_mage.xsl", character());
    EXPECT_TRUE(html.contains("<h1>Ana &amp; Bo</h1>")) << html.toStdString();
    EXPECT_TRUE(html.contains("Type: Mage"));
}

TEST_F(Transform, AStylesheetChangedOnDiskIsReadAgain)
{
    QTemporaryDir dir;
    platform::paths::setStylesheetsFolderOverride(dir.path());
    const QString path = dir.filePath("wod_kept.xsl");
    // Rewrites the sheet with a chosen modification time. A failed ASSERT_TRUE in here leaves only
    // the lambda, so the test itself runs on.
    auto write = [&](const char* word, const QDateTime& modified) {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(QByteArray("<xsl:stylesheet version='1.0' xmlns:xsl='http://www.w3.org/1999/XSL/Transform'>"
                           "<xsl:output method='text'/><xsl:template match='/'>") +
                word + "</xsl:template></xsl:stylesheet>");
        f.close();
        // Closed and opened again before the time is set: data still waiting to be written would
        // otherwise reach the file later and move its time to the present.
        ASSERT_TRUE(f.open(QIODevice::ReadWrite));
        ASSERT_TRUE(f.setFileTime(modified, QFileDevice::FileModificationTime));
    };
    // A minute in the past, so the later steps of up to three seconds still lie before now. Set
    // times also make the test independent of how finely the disk records them.
    const QDateTime start = QDateTime::currentDateTime().addSecs(-60);
    write("one", start);
    EXPECT_EQ(Data::RunTransform("wod_kept.xsl", character()), "one");
    EXPECT_EQ(Data::RunTransform("wod_kept.xsl", character()), "one");
    write("two", start.addSecs(1));  // same size, newer
    EXPECT_EQ(Data::RunTransform("wod_kept.xsl", character()), "two");
    // The time stays at start + 1, so only the size, from three letters to five, tells this sheet
    // from the one before.
    write("three", start.addSecs(1));  // another size
    EXPECT_EQ(Data::RunTransform("wod_kept.xsl", character()), "three");
    // The unclosed "<broken" makes the sheet unreadable as XML, which must give an empty result
    // and one message.
    write("<broken", start.addSecs(2));
    EXPECT_EQ(Data::RunTransform("wod_kept.xsl", character()), QString());
    const QStringList messages = testsupport::dialogs().takeMessages();
    ASSERT_EQ(messages.size(), 1);
    EXPECT_TRUE(messages[0].startsWith("The file \"" + QDir::toNativeSeparators(path) + "\" could not be read: "))
        << messages[0].toStdString();
    write("four", start.addSecs(3));  // mended: nothing of the broken one is remembered
    EXPECT_EQ(Data::RunTransform("wod_kept.xsl", character()), "four");
}

// A line's page imports another (the Ghoul and Skinchanger pages import the mortal one):
// a change to any stylesheet it was built from, at any depth, is read at the next export.
TEST_F(Transform, AChangedImportedOrIncludedStylesheetIsReadAgain)
{
    QTemporaryDir dir;
    platform::paths::setStylesheetsFolderOverride(dir.path());
    const QDateTime start = QDateTime::currentDateTime().addSecs(-60);
    auto write = [&](const char* file, const QByteArray& body, const QDateTime& modified) {
        QFile f(dir.filePath(file));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write("<xsl:stylesheet version='1.0' xmlns:xsl='http://www.w3.org/1999/XSL/Transform'>" + body +
                "</xsl:stylesheet>");
        f.close();
        ASSERT_TRUE(f.open(QIODevice::ReadWrite));
        ASSERT_TRUE(f.setFileTime(modified, QFileDevice::FileModificationTime));
    };
    // The three named templates come from three other files, so each part of "a1-b1-c1" shows
    // which version of its file was used.
    write("wod_line.xsl",
          "<xsl:import href='imported.xsl'/><xsl:include href='included.xsl'/><xsl:output method='text'/>"
          "<xsl:template match='/'><xsl:call-template name='a'/>-<xsl:call-template name='b'/>-"
          "<xsl:call-template name='c'/></xsl:template>",
          start);
    write("imported.xsl", "<xsl:include href='deep.xsl'/><xsl:template name='a'>a1</xsl:template>", start);
    write("included.xsl", "<xsl:template name='b'>b1</xsl:template>", start);
    write("deep.xsl", "<xsl:template name='c'>c1</xsl:template>", start);
    ASSERT_EQ(Data::RunTransform("wod_line.xsl", character()), "a1-b1-c1");

    struct Case {
        const char* file;
        const char* body;  // of the same size, written a second later
        const char* expected;
    };
    // The cases build on one another: each leaves its change on disk, so the expected text gathers
    // the 2s one by one.
    const Case cases[] = {
        {"imported.xsl", "<xsl:include href='deep.xsl'/><xsl:template name='a'>a2</xsl:template>", "a2-b1-c1"},
        {"included.xsl", "<xsl:template name='b'>b2</xsl:template>", "a2-b2-c1"},
        {"deep.xsl", "<xsl:template name='c'>c2</xsl:template>", "a2-b2-c2"},  // included by the imported one
    };
    for (const Case& c : cases) {
        // wod_line.xsl itself keeps its size and time, so the change shows only in a file it pulls
        // in, for deep.xsl two steps away.
        write(c.file, c.body, start.addSecs(1));
        EXPECT_EQ(Data::RunTransform("wod_line.xsl", character()), c.expected) << c.file;
    }
}

TEST_F(Transform, TheCallersDocumentStaysAsItIs)
{
    QTemporaryDir dir;
    platform::paths::setStylesheetsFolderOverride(dir.path());
    const char* sheets[] = {"wod_strip.xsl", "wod_keep.xsl"};
    // The two sheets differ only in this element, which removes blank text nodes from the source
    // before the templates run.
    const char* strip[] = {"<xsl:strip-space elements='*'/>", ""};
    for (int i = 0; i < 2; ++i) {
        QFile f(dir.filePath(sheets[i]));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(QByteArray("<xsl:stylesheet version='1.0' xmlns:xsl='http://www.w3.org/1999/XSL/Transform'>") + strip[i] +
                "<xsl:output method='text'/><xsl:template match='/'>[<xsl:value-of select='/wod_ulm/name'/>]"
                "</xsl:template></xsl:stylesheet>");
    }
    // Keep is needed here: the single blank in the name is what one sheet strips and the other
    // must still find.
    const xml::DocPtr doc = xml::XmlDocument::parseText("<wod_ulm><name> </name></wod_ulm>", xml::Whitespace::Keep);
    const QByteArray before = doc->toText();
    EXPECT_EQ(Data::RunTransform("wod_strip.xsl", doc), "[]");
    EXPECT_EQ(doc->toText(), before);
    // "[ ]" after the stripping run shows that the blank was taken from the transform's own view
    // and not from the caller's document.
    EXPECT_EQ(Data::RunTransform("wod_keep.xsl", doc), "[ ]");
    EXPECT_EQ(doc->toText(), before);
}

TEST_F(Transform, AMissingStylesheetIsLocatedForThisCallOnly)
{
    const QString locate = "Please locate the wod_ghoul.xsl file.";
    auto& dialogs = testsupport::dialogs();

    // The dialog opens inside RunTransform, so its answer has to be set before the call.
    dialogs.answerOpen({});  // cancelled
    EXPECT_EQ(Data::RunTransform("wod_ghoul.xsl", character()), QString());
    EXPECT_EQ(dialogs.takeMessages(), QStringList(locate));

    // Any file may be picked: the page comes from wod_mage.xsl although wod_ghoul.xsl was asked
    // for.
    dialogs.answerOpen(testsupport::fixture("data/stylesheets/wod_mage.xsl"));
    EXPECT_TRUE(Data::RunTransform("wod_ghoul.xsl", character()).contains("Ana &amp; Bo"));
    EXPECT_EQ(dialogs.takeMessages(), QStringList(locate));

    // This call follows a successful choice, so the request to locate the file appears first and
    // the read error second.
    dialogs.answerOpen(testsupport::fixture("data/stylesheets/not_xml.txt"));
    EXPECT_EQ(Data::RunTransform("wod_ghoul.xsl", character()), QString());
    const QStringList messages = dialogs.takeMessages();
    ASSERT_EQ(messages.size(), 2);
    EXPECT_EQ(messages[0], locate) << "asked again: nothing is remembered";
    EXPECT_TRUE(messages[1].startsWith("The file \"" +
                                       QDir::toNativeSeparators(testsupport::fixture("data/stylesheets/not_xml.txt")) +
                                       "\" could not be read: "))
        << messages[1].toStdString();
    EXPECT_TRUE(messages[1].contains("\n At node: ")) << messages[1].toStdString();
}

TEST_F(Transform, AStylesheetCannotWriteFilesOrFetch)
{
    QTemporaryDir dir;
    const QString target = dir.filePath("written.html");
    // The first two sheets try to write to target and the third tries to load a document over
    // HTTP; each run has to end in a refusal.
    const QString sheets[] = {
        // EXSLT's document element and XSLT 1.1's own.
        "<xsl:stylesheet version='1.0' xmlns:xsl='http://www.w3.org/1999/XSL/Transform' "
        "xmlns:exsl='http://exslt.org/common' extension-element-prefixes='exsl'>"
        "<xsl:template match='/'><exsl:document href='" + target + "'><x>stolen</x></exsl:document><ok/></xsl:template>"
        "</xsl:stylesheet>",
        "<xsl:stylesheet version='1.1' xmlns:xsl='http://www.w3.org/1999/XSL/Transform'>"
        "<xsl:template match='/'><xsl:document href='" + target + "'><x>stolen</x></xsl:document><ok/></xsl:template>"
        "</xsl:stylesheet>",
        "<xsl:stylesheet version='1.0' xmlns:xsl='http://www.w3.org/1999/XSL/Transform'>"
        "<xsl:template match='/'><r><xsl:copy-of select=\"document('http://127.0.0.1:9/secret.xml')\"/></r></xsl:template>"
        "</xsl:stylesheet>",
    };
    for (const QString& sheet : sheets) {
        const QString path = dir.filePath("hostile.xsl");
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(sheet.toUtf8());
        f.close();
        // wod_missing.xsl is not in the stylesheets folder, so the dialog's answer is the way this
        // sheet gets run.
        testsupport::dialogs().answerOpen(path);
        EXPECT_EQ(Data::RunTransform("wod_missing.xsl", character()), QString()) << sheet.toStdString();
        const QStringList messages = testsupport::dialogs().takeMessages();
        // The first message asks for the file and the second reports the refusal.
        ASSERT_EQ(messages.size(), 2) << sheet.toStdString();
        EXPECT_TRUE(messages[1].contains("\n At node: "));
        EXPECT_TRUE(messages[1].contains("refused")) << messages[1].toStdString();
        // The third sheet does not name target, so for it the proof is the message above.
        EXPECT_FALSE(QFile::exists(target));
    }
}

}  // namespace
