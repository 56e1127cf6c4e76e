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
        // Qt never sees a name after "--" that it would take for its own option.
        {{"--", "-reverse"}, {in("-reverse")}, {}},
        {{"/elsewhere/a.xml", "file:///tmp/a%20b.xml", ""}, {"/elsewhere/a.xml", "/tmp/a b.xml"}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.arguments.join(' ').toStdString());
        // As main() goes: Qt is given what stands ahead of the first "--".
        std::vector<QByteArray> bytes = {"gloamhold"};
        for (const QString& argument : c.arguments)
            bytes.push_back(argument.toLocal8Bit());
        std::vector<char*> argv;
        for (QByteArray& argument : bytes)
            argv.push_back(argument.data());
        const commandline::SplitArguments split(int(argv.size()), argv.data());
        QStringList forQt;
        for (int i = 0; i < split.qtArgc; ++i)
            forQt << QString::fromLocal8Bit(split.qtArgv.at(i));
        EXPECT_EQ(forQt, QStringList("gloamhold") + c.arguments.mid(0, c.arguments.indexOf("--")));
        EXPECT_EQ(split.qtArgv.at(split.qtArgc), nullptr);

        const commandline::Request request = commandline::parse(forQt + split.rest, folder.path());
        EXPECT_EQ(request.files, c.files);
        EXPECT_EQ(request.unknownOptions, c.unknown);
    }
}
