#include "ShippedData.h"

#include "platform/core/Paths.h"

#include <QDir>
#include <QFileInfo>

namespace rulesdata {

namespace {

const QStringList kAllMerits{"wodmeritdata", "vtrmeritdata", "wtfmeritdata",
                             "mtameritdata", "sknchngrmeritdata", "ctlmeritdata"};

QString rootOf(const QString& document)
{
    static const QMap<QString, QString> roots{
        {"skilldata", "skills"},
        {"vicesvirtuesdata", "vicesvirtues"},
        {"wodSAdata", "supernaturaladvantage"},
        {"numinadata", "numina"},
        {"wodequipmentdata", "equipment"},
        {"covenantsdata", "covenants"},
        {"disciplinedata", "disciplinesritualsdevotions"},
        {"clanbloodlinedata", "clansbloodlines"},
        {"wtfauspicetribedata", "auspicestribes"},
        {"wtfgiftdata", "gifts"},
        {"mtapathorderdata", "pathsorders"},
        {"mtaarcanarotesdata", "arcanarotes"},
        {"ctlseemingkithcourtdata", "seemingkithcourt"},
        {"ctlcontractdata", "contracts"},
    };
    return roots.value(document, "merits");
}

QStringList allDocuments()
{
    QStringList names{"skilldata", "vicesvirtuesdata", "wodSAdata", "numinadata", "wodequipmentdata",
                      "covenantsdata", "disciplinedata", "clanbloodlinedata", "wtfauspicetribedata",
                      "wtfgiftdata", "mtapathorderdata", "mtaarcanarotesdata",
                      "ctlseemingkithcourtdata", "ctlcontractdata"};
    return names + kAllMerits;
}

void merge(const xml::DocPtr& target, const xml::DocPtr& source, const Route& route)
{
    const QString query = "/" + route.fileRoot + "/" + route.entries;
    xml::XmlNode root = target->root();
    for (const xml::XmlNode& entry : source->xql(query))
        root.appendChild(target->importNode(entry));
}

}  // namespace

const QList<Route>& coreRoutes()
{
    static const QList<Route> table{
        {{"skills"}, "skills", "skill", {"skilldata"}},
        {{"supernatural_advantage"}, "supernaturaladvantage", "*", {"wodSAdata"}},
        {{"numina", "wod"}, "numina", "*", {"numinadata"}},
        {{"merits", "wod"}, "merits", "merit", kAllMerits},
        {{"merits", "vtr"}, "merits", "merit", {"vtrmeritdata"}},
        {{"merits", "wtf"}, "merits", "merit", {"wtfmeritdata"}},
        {{"merits", "mta"}, "merits", "merit", {"mtameritdata"}},
        {{"merits", "ctl"}, "merits", "merit", {"ctlmeritdata"}},
        {{"equipment", "wod"}, "equipment", "*", {"wodequipmentdata"}},
        {{"vicesvirtues"}, "vicesvirtues", "*", {"vicesvirtuesdata"}},
        {{"covenants"}, "covenants", "covenant", {"covenantsdata"}},
        {{"disciplinesritualsdevotions"}, "disciplinesritualsdevotions", "*", {"disciplinedata"}},
        {{"clansbloodlines"}, "clansbloodlines", "*", {"clanbloodlinedata"}},
        {{"auspicestribes"}, "auspicestribes", "*", {"wtfauspicetribedata"}},
        {{"giftsrites"}, "giftsrites", "*", {"wtfgiftdata"}},
        {{"pathorder"}, "pathsorders", "*", {"mtapathorderdata"}},
        {{"arcanarotes"}, "arcanaspells", "*", {"mtaarcanarotesdata"}},
        {{"seemingkithcourt"}, "seemingkithcourt", "*", {"ctlseemingkithcourtdata"}},
        {{"contracts"}, "contracts", "*", {"ctlcontractdata"}},
    };
    return table;
}

const QList<Route>& bookRoutes()
{
    static const QList<Route> table{
        {{"merits", "wod"}, "merits", "merit",
         {"wodmeritdata", "vtrmeritdata", "wtfmeritdata", "mtameritdata", "sknchngrmeritdata"}},
        {{"merits", "vtr"}, "merits", "merit", {"vtrmeritdata"}},
        {{"merits", "wtf"}, "merits", "merit", {"wtfmeritdata"}},
        {{"merits", "mta"}, "merits", "merit", {"mtameritdata"}},
        {{"merits", "skinchangers"}, "merits", "merit", {"sknchngrmeritdata"}},
        {{"equipment", "wod"}, "equipment", "*", {"wodequipmentdata"}},
        {{"covenants"}, "covenants", "covenant", {"covenantsdata"}},
        {{"disciplinesritualsdevotions"}, "disciplinesritualsdevotions", "*", {"disciplinedata"}},
        {{"clansbloodlines"}, "clansbloodlines", "*", {"clanbloodlinedata"}},
        {{"auspicestribes"}, "auspicestribes", "*", {"wtfauspicetribedata"}},
        {{"giftsrites"}, "giftsrites", "*", {"wtfgiftdata"}},
        {{"numina", "wtf"}, "numina", "*", {"numinadata"}},
        {{"pathorder"}, "pathsorders", "*", {"mtapathorderdata"}},
        {{"arcanarotes"}, "arcanaspells", "*", {"mtaarcanarotesdata"}},
    };
    return table;
}

QList<int> matchingRoutes(const QList<Route>& table, const QString& fileName)
{
    QList<int> hits;
    for (int i = 0; i < table.size(); ++i) {
        bool all = true;
        for (const QString& keyword : table[i].keywords)
            all = all && fileName.contains(keyword, Qt::CaseInsensitive);
        if (all)
            hits << i;
    }
    return hits;
}

const Shipped& shipped()
{
    static const Shipped data = [] {
        Shipped s;
        s.folder = platform::paths::dataFolder();
        s.books = xml::XmlDocument::parseFile(QDir(s.folder).filePath("books.xml"));
        for (const xml::XmlNode& file : s.books->xql("//prime/file"))
            s.files << ListedFile{file.firstChildValue(), true, {}};
        for (const xml::XmlNode& option : s.books->xql("/books/*/option"))
            for (const xml::XmlNode& file : option.childElements("file"))
                s.files << ListedFile{file.firstChildValue(), false, option.attribute("name")};

        for (const QString& name : allDocuments())
            s.docs.insert(name, xml::XmlDocument::create(rootOf(name)));
        for (const ListedFile& file : s.files) {
            const QString path = QDir(s.folder).filePath(file.name);
            if (file.name.isEmpty() || !QFileInfo::exists(path))
                continue;  // reported by the listing test
            const QList<Route>& table = file.prime ? coreRoutes() : bookRoutes();
            const xml::DocPtr source = xml::XmlDocument::parseFile(path);
            for (int index : matchingRoutes(table, file.name))
                for (const QString& document : table[index].documents)
                    merge(s.docs[document], source, table[index]);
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
