/*
 * Loads the rules data once for the whole test program and supplies the fixed names the tests
 * compare it with. The first call of shipped() resets the Data documents, reads books.xml, lists
 * the core files and then those of each option, and hands every file that exists to the loaders of
 * each routing test its name matches. Later calls return the same object without loading again.
 * The other functions answer how a listed file is routed, using the same tables as the load.
 */
#include "ShippedData.h"

#include "data/core/Data.h"
#include "data/core/RulesLoad.h"
#include "platform/core/Paths.h"

#include <QDir>
#include <QFileInfo>

namespace rulesdata {

namespace {

// An index from matchingTests() has meaning only within the table chosen here, so matching, root
// lookup and loading all have to go through this function with the same prime flag.
const QList<Data::KeywordTest>& tableOf(const ListedFile& file)
{
    return file.prime ? Data::CoreKeywordTests() : Data::ExpandedKeywordTests();
}

// The file root each test's loaders query, keyed by the test's first keyword and, for
// merit files, its second.
QString rootForKeywords(const QStringList& keywords)
{
    static const QMap<QString, QString> roots{
        {"skills", "skills"},
        {"supernatural_advantage", "supernaturaladvantage"},
        {"numina", "numina"},
        {"merits", "merits"},
        {"equipment", "equipment"},
        {"vicesvirtues", "vicesvirtues"},
        {"covenants", "covenants"},
        {"disciplinesritualsdevotions", "disciplinesritualsdevotions"},
        {"clansbloodlines", "clansbloodlines"},
        {"auspicestribes", "auspicestribes"},
        {"giftsrites", "giftsrites"},
        {"pathorder", "pathsorders"},
        {"arcanarotes", "arcanaspells"},
        {"seemingkithcourt", "seemingkithcourt"},
        {"contracts", "contracts"},
    };
    // Keyword and root can differ, as "pathorder" and "pathsorders" do. An empty keyword list or
    // an unknown keyword gives an empty string.
    return roots.value(keywords.value(0));
}

}  // namespace

QList<int> matchingTests(const ListedFile& file)
{
    QList<int> hits;
    const QList<Data::KeywordTest>& table = tableOf(file);
    for (int i = 0; i < table.size(); ++i)
        if (table[i].matches(file.name))
            hits << i;
    return hits;
}

QString fileRootOfTest(const ListedFile& file, int test)
{
    return rootForKeywords(tableOf(file)[test].keywords);
}

const Shipped& shipped()
{
    static const Shipped data = [] {
        Shipped s;
        s.folder = platform::paths::dataFolder();
        const QDir folder(s.folder);
        // Has to come before any loading, or it would discard what was loaded.
        Data::ResetRulesDocuments();
        Data::booksdata = xml::XmlDocument::create("books");
        Data::LoadBooksData(xml::XmlDocument::parseFile(folder.filePath("books.xml")));
        for (const xml::XmlNode& file : Data::booksdata->xql("//prime/file"))
            s.files << ListedFile{file.firstChildValue(), true, {}};
        // Every book used: the files of every option, in the order of the list.
        for (const xml::XmlNode& option : Data::booksdata->xql("//option"))
            for (const xml::XmlNode& file : option.childElements("file"))
                s.files << ListedFile{file.firstChildValue(), false, option.attribute("name")};

        for (const ListedFile& file : s.files) {
            const QString path = folder.filePath(file.name);
            // An empty name would make path the folder itself, which exists, so it needs a check
            // of its own.
            if (file.name.isEmpty() || !QFileInfo::exists(path))
                continue;  // reported by the listing test
            for (int test : matchingTests(file)) {
                // Parsed again for each matching test, so one test's loaders cannot pass a changed
                // source on to the next.
                const xml::DocPtr source = xml::XmlDocument::parseFile(path);
                for (Data::MergeLoader loader : tableOf(file)[test].loaders)
                    loader(source);
            }
        }
        return s;
    }();
    return data;
}

const QStringList& attributeNames()
{
    static const QStringList names{"Intelligence", "Wits", "Resolve", "Strength", "Dexterity",
                                   "Stamina", "Presence", "Manipulation", "Composure"};
    return names;
}

const QStringList& skillCaptions()
{
    static const QStringList names{
        "Academics", "Computer", "Crafts", "Investigation", "Medicine", "Occult", "Politics", "Science",
        "Athletics", "Brawl", "Drive", "Firearms", "Larceny", "Stealth", "Survival", "Weaponry",
        "Animal Ken", "Empathy", "Expression", "Intimidation", "Persuasion", "Socialize", "Streetwise", "Subterfuge"};
    return names;
}

}  // namespace rulesdata
