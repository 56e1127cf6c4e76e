#include "app/core/CommandLine.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

TEST(CommandLine, namesOfFilesOpenAndOtherOptionsAreReported)
{
    QTemporaryDir folder;
    for (const char* name : {"-dash name.xml", "plain.xml"}) {
        QFile f(folder.filePath(name));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    const QDir dir(folder.path());
    auto in = [&dir](const char* name) { return dir.absoluteFilePath(QString::fromUtf8(name)); };
    struct Case {
        QStringList arguments;  // after the program's name
        QStringList files;
        QStringList unknown;
    };
    const Case cases[] = {
        {{"plain.xml", "-dash name.xml", "b.xml"}, {in("plain.xml"), in("-dash name.xml"), in("b.xml")}, {}},
        {{"-x", "--verbose", "plain.xml", "-"}, {in("plain.xml")}, {"-x", "--verbose", "-"}},
        // After "--" everything is a file, a second "--" and a missing dashed name too.
        {{"--", "-dash name.xml", "-gone.xml", "--"}, {in("-dash name.xml"), in("-gone.xml"), in("--")}, {}},
        {{"-gone.xml", "--", "-gone.xml"}, {in("-gone.xml")}, {"-gone.xml"}},
        {{"/elsewhere/a.xml", "file:///tmp/a%20b.xml", ""}, {"/elsewhere/a.xml", "/tmp/a b.xml"}, {}},
    };
    for (const Case& c : cases) {
        const commandline::Request request = commandline::parse(QStringList("gloamhold") + c.arguments, folder.path());
        EXPECT_EQ(request.files, c.files) << c.arguments.join(' ').toStdString();
        EXPECT_EQ(request.unknownOptions, c.unknown) << c.arguments.join(' ').toStdString();
    }
}
