/*
 * Checks the XML wrapper from reading to writing: parsing from a file, from text and from an open
 * descriptor, XPath lookup with bound values, whitespace modes, shared documents, serialising and
 * the lenient number readers. The tests share no state, so they can run alone or in another order.
 * Documents are held through DocPtr, and a failed parse or query is expected to surface as an
 * XmlException rather than as an empty result. Two tests compare the exception's text word for
 * word, so rewording a message means changing them too.
 */
#include "platform/core/Xml.h"

#include "TestSupport.h"

#include <QFile>
#include <QTemporaryDir>

#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <unistd.h>

#include <gtest/gtest.h>

using namespace xml;

TEST(Xml, MalformedFileGivesMessageNodeAndLine)
{
    try {
        XmlDocument::parseFile(testsupport::fixture("xml/malformed.xml"));
        // FAIL() records the failure and returns from the test, so a parse that wrongly succeeds
        // never reaches the checks on the exception.
        FAIL() << "expected an XmlException";
    } catch (const XmlException& e) {
        EXPECT_EQ(e.line, 3);
        EXPECT_FALSE(e.message.isEmpty());
        EXPECT_EQ(e.displayText(), e.message + "\n At node: " + e.node + " on: 3");
    }
}

TEST(Xml, MissingFileIsAnXmlException)
{
    // A file that cannot be opened is reported through the same exception type as a malformed one,
    // so callers need a single handler for both.
    EXPECT_THROW(XmlDocument::parseFile("/nonexistent/gloamhold.xml"), XmlException);
}

TEST(Xml, ExternalEntitiesAndDtdAreNeitherFetchedNorExpanded)
{
    // The secret file really exists, so an expanded entity would put TOP-SECRET into the document.
    // The DTD does not exist, and the parse must still succeed without it.
    QTemporaryDir dir;
    QFile secret(dir.filePath("secret.txt"));
    ASSERT_TRUE(secret.open(QIODevice::WriteOnly));
    secret.write("TOP-SECRET");
    secret.close();
    const QByteArray text = "<?xml version=\"1.0\"?>\n"
                            "<!DOCTYPE r SYSTEM \"" + QFile::encodeName(dir.filePath("missing.dtd")) + "\" [\n"
                            "<!ENTITY ext SYSTEM \"file://" + QFile::encodeName(secret.fileName()) + "\">\n"
                            "<!ENTITY net SYSTEM \"http://127.0.0.1:9/x\">\n"
                            "]>\n<r><a>&ext;</a><b>&net;</b></r>";
    DocPtr doc = XmlDocument::parseText(text);
    // Both views are checked: the text value, where an expanded reference would show, and the
    // serialised form, which also covers the declarations.
    EXPECT_FALSE(doc->root().value().contains("TOP-SECRET"));
    EXPECT_FALSE(doc->toText().contains("TOP-SECRET"));
}

// An XPath 1.0 string literal has no escape, so a name holding both kinds of quote cannot be
// written into the query. Binding it to $n avoids building a literal at all.
TEST(Xml, ValueLookupWithQuotesIsFoundNotAnError)
{
    DocPtr doc = XmlDocument::parseText(R"(<merits><merit name="Plain"/><merit name="Quote &quot;Odd&quot; O'Neil"/></merits>)");
    const QString tricky = QStringLiteral("Quote \"Odd\" O'Neil");
    const QList<XmlNode> found = doc->xql(QStringLiteral("//merit[@name=$n]"), {{"n", tricky}});
    ASSERT_EQ(found.size(), 1);
    EXPECT_EQ(found.first().attribute("name"), tricky);
    EXPECT_TRUE(doc->xql("//merit[@name=$n]", {{"n", "Absent"}}).isEmpty());
}

TEST(Xml, InvalidQueryThrows)
{
    DocPtr doc = XmlDocument::create("r");
    // A query that does not compile has to differ from one that finds nothing: the first throws,
    // the second gives an empty list.
    EXPECT_THROW(doc->xql("//[["), XmlException);
}

TEST(Xml, WhitespaceModes)
{
    const QByteArray text = "<r>\n  <name>   </name>\n  <p><sr b=\"t\">  </sr>\n</p>\n  <t>a b</t>\n</r>";
    DocPtr kept = XmlDocument::parseText(text, Whitespace::Keep);
    // Seven is three elements, name, p and t, plus the four runs of whitespace before, between and
    // after them.
    EXPECT_EQ(kept->root().childCount(), 7);

    DocPtr dropped = XmlDocument::parseText(text, Whitespace::DropFormatting);
    const QList<XmlNode> children = dropped->root().children();
    ASSERT_EQ(children.size(), 3);
    EXPECT_EQ(children[0].firstChildValue(), "   ");  // the sole text of an element stays
    ASSERT_EQ(children[1].childCount(), 1);         // formatting inside p went
    EXPECT_EQ(children[1].firstChildElement().firstChildValue(), "  ");
    EXPECT_EQ(children[2].firstChildValue(), "a b");
}

TEST(Xml, OldReferenceKeepsOldDocument)
{
    DocPtr first = XmlDocument::create("skills");
    first->root().appendElement("skill").setAttribute("name", "Academics");
    DocPtr held = first;
    // The handles share one document until deepCopy makes a second. Brawl goes into the copy
    // alone, and reassigning first moves that handle without touching what held points to: one
    // skill there, two in the new one.
    DocPtr copy = first->deepCopy();
    copy->root().appendElement("skill").setAttribute("name", "Brawl");
    first = copy;  // a merge replaces the global with a new object
    EXPECT_EQ(held->xql("//skill").size(), 1);
    EXPECT_EQ(first->xql("//skill").size(), 2);
}

TEST(Xml, ImportAndSerialiseWithoutReformatting)
{
    DocPtr src = XmlDocument::parseText("<a><b x=\"1\">t<c/></b></a>");
    DocPtr dst = XmlDocument::create("root");
    dst->root().appendText("\n     ");
    // A node belongs to the document that made it, so b passes through importNode before it is
    // appended to dst.
    dst->root().appendChild(dst->importNode(src->root().firstChildElement("b")));
    EXPECT_EQ(dst->toText(), "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<root>\n     <b x=\"1\">t<c/></b></root>\n");
    // Passing false leaves out both the XML declaration and the final newline.
    EXPECT_EQ(dst->toText(false), "<root>\n     <b x=\"1\">t<c/></b></root>");
}

TEST(Xml, LenientNumbers)
{
    // The longest numeric start counts, after leading spaces, and the rest is ignored: "2.5x"
    // gives 2.5. Text with no digits to read, such as "abc", "." or nothing, gives 0 instead of an
    // error.
    const struct {
        const char* text;
        double expected;
    } cases[] = {{"12", 12}, {"  7 dots", 7}, {"-3", -3}, {"2.5x", 2.5}, {"abc", 0}, {"", 0}, {".", 0}, {"1e2", 100}, {"+4", 4}};
    for (const auto& c : cases)
        EXPECT_DOUBLE_EQ(val(QString::fromUtf8(c.text)), c.expected) << c.text;
    // The fraction is cut, not rounded, and a value beyond the int range stops at the largest int
    // instead of wrapping.
    EXPECT_EQ(valInt(u"3.9"), 3);
    EXPECT_EQ(valInt(u"99999999999"), 2147483647);
}

// A file parsed as it is read: a document comes whole, a read that fails says why, and
// either way the message names the file.
TEST(Xml, AStreamIsParsedAsItIsReadAndAFailedReadSaysWhy)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("ann.xml");
    testsupport::writeBytes(path, "<?xml version=\"1.0\"?>\n<character>\n  <name>Ann</name>\n</character>\n");
    const QByteArray name = QFile::encodeName(path);
    const int readable = ::open(name.constData(), O_RDONLY | O_CLOEXEC);
    ASSERT_GE(readable, 0);
    const DocPtr doc = XmlDocument::parseNamedStream(readable, path, Whitespace::DropFormatting);
    EXPECT_EQ(doc->root().firstChildElement("name").firstChildValue(), "Ann");
    EXPECT_EQ(doc->root().childCount(), 1) << "formatting dropped as from a file";
    ::close(readable);

    // Reading from a write-only descriptor fails with EBADF although the file is there and well
    // formed. Had the parser reopened the path by name, the read would have succeeded.
    const int writeOnly = ::open(name.constData(), O_WRONLY | O_CLOEXEC);
    ASSERT_GE(writeOnly, 0);
    try {
        XmlDocument::parseNamedStream(writeOnly, path);
        ADD_FAILURE() << "expected an XmlException";
    } catch (const XmlException& e) {
        EXPECT_EQ(e.message, "The file \"" + path + "\" could not be read: " + QString::fromLocal8Bit(std::strerror(EBADF)));
    }
    ::close(writeOnly);
}
