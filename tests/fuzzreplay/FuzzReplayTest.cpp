// Every input the fuzzers once tripped over, replayed through the same entry points in the
// ordinary build: each must now pass without a crash or a sanitizer report, and in seconds.

#include "FuzzEntries.h"

#include "TestSupport.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>

#include <gtest/gtest.h>

TEST(FuzzReplay, EveryFoundInputPassesItsEntry)
{
    const QDir root(testsupport::fixture(QStringLiteral("fuzz")));
    int replayed = 0;
    for (const QString& target : root.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        const fuzzentry::Entry entry = fuzzentry::entryFor(target);
        ASSERT_NE(entry, nullptr) << "no entry for the folder " << target.toStdString();
        const QDir folder(root.filePath(target));
        for (const QString& name : folder.entryList(QDir::Files)) {
            if (name == QLatin1String("README"))
                continue;
            QFile f(folder.filePath(name));
            ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << name.toStdString();
            SCOPED_TRACE((target + QLatin1Char('/') + name).toStdString());
            QElapsedTimer clock;
            clock.start();
            entry(f.readAll());
            EXPECT_LT(clock.elapsed(), 5000);
            ++replayed;
        }
    }
    EXPECT_GT(replayed, 0);
}
