// Frame pieces that a multi-line plain text and a level kept as dots are written with.

#include "sheets/common/core/CharacterFile.h"

#include <gtest/gtest.h>

using namespace charfile;

// Checks two small conversions of the character-file frame by comparing exact strings. Levels 1 to
// 5 turn into strings of five dots and back, and input of any other shape gives an empty string. A
// text of several lines goes through a Writer twice, once for each value of the flag that lines
// takes, and the two documents are compared whole.
TEST(FrameLevels, DotStringsAndLevelsTurnIntoOneAnother)
{
    const struct {
        QString dots;
        QString level;
    } cases[] = {
        {QStringLiteral("●○○○○"), QStringLiteral("1")}, {QStringLiteral("●●○○○"), QStringLiteral("2")},
        {QStringLiteral("●●●○○"), QStringLiteral("3")}, {QStringLiteral("●●●●○"), QStringLiteral("4")},
        {QStringLiteral("●●●●●"), QStringLiteral("5")},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(levelOfDots(c.dots), c.level);
        EXPECT_EQ(dotsOfLevel(c.level), c.dots);
    }
    // Anything else is no level, either way round.
    for (const QString& other : {QString(), QStringLiteral("○○○○○"), QStringLiteral("●●●"), QStringLiteral("●●●●●○"),
                                 QStringLiteral("3"), QStringLiteral(" ●○○○○")})
        EXPECT_EQ(levelOfDots(other), QString()) << qPrintable(other);
    // Only the single digits 1 to 5 count, with nothing around them: "03" and "2 " are refused
    // although a lenient number reader would take them.
    for (const QString& other : {QString(), QStringLiteral("0"), QStringLiteral("6"), QStringLiteral("03"),
                                 QStringLiteral("2 "), QStringLiteral("-1"), QStringLiteral("●○○○○")})
        EXPECT_EQ(dotsOfLevel(other), QString()) << qPrintable(other);
}

TEST(FrameLines, AMultiLineTextIsOneTextNodeInTheFileAndOneParagraphPerLineForExport)
{
    // The text holds three line ends of two kinds, the last with nothing behind it. Split into
    // lines it gives a, b, c and an empty fourth, hence the empty closing paragraph in the export.
    const QString text = QStringLiteral("a\nb\rc\n");
    Writer file(QStringLiteral("Mage"));
    file.lines(QStringLiteral("legacy"), text, false).setAttribute(QStringLiteral("name"), QStringLiteral("Bell"));
    // A lone CR stays a CR: written as a character reference, which reads back as one.
    EXPECT_EQ(documentText(*file.finish()).toStdString(),
              "\n<wod_ulm type=\"Mage\">\n     <legacy name=\"Bell\">a\nb&#13;c\n</legacy>\n</wod_ulm>");

    Writer html(QStringLiteral("Mage"));
    html.lines(QStringLiteral("legacy"), text, true).setAttribute(QStringLiteral("name"), QStringLiteral("Bell"));
    EXPECT_EQ(documentText(*html.finish()).toStdString(),
              std::string("\n<wod_ulm type=\"Mage\">\n     <legacy name=\"Bell\">"
                         "\n          <p>a</p>\n          <p>b</p>\n          <p>c</p>\n          <p></p></legacy>\n</wod_ulm>"));
}
