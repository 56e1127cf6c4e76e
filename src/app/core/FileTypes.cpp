/*
 * Holds two fixed tables of file kinds, one for documents and one for pictures, and matches file
 * names to kinds by extension. A kind stores its extensions as one string; extensionList() splits
 * it, and the filter, suffix and matching methods build on that list. Each table is a local
 * static, built on first use and then handed out by const reference, so callers may keep
 * references and pointers to its entries while the program runs.
 */
#include "app/core/FileTypes.h"

// The separator is the semicolon together with the blank: ".jpg;.jpeg" would stay one piece. An
// empty string gives an empty list.
QStringList FileType::extensionList() const { return extensions.split(QStringLiteral("; "), Qt::SkipEmptyParts); }

QString FileType::dialogFilter() const
{
    QStringList patterns;
    for (const QString& ext : extensionList())
        patterns.append(QLatin1Char('*') + ext);
    // The HTML entry becomes "HTML page (*.html *.htm)".
    return (label.isEmpty() ? name : label) + QStringLiteral(" (") + patterns.join(QLatin1Char(' ')) + QLatin1Char(')');
}

// value(0) yields an empty string when there are no extensions, so the suffix is then empty too.
// For ".html; .htm" it is "html".
QString FileType::defaultSuffix() const { return extensionList().value(0).mid(1); }

bool FileType::matches(const QString& fileName) const
{
    // The dot is part of the comparison: "photo.JPEG" matches ".jpeg", but "myjpg" does not match
    // ".jpg".
    for (const QString& ext : extensionList())
        if (fileName.endsWith(ext, Qt::CaseInsensitive))
            return true;
    return false;
}

namespace FileTypes {

namespace {

struct DocumentTypes {
    // The type codes are the files' own and stay as data; people see the labels.
    FileType xml = xmlDocument(QStringLiteral("XML Document"), QStringLiteral("Character files"));
    FileType wod = xmlDocument(QStringLiteral("QelWoD"), QStringLiteral("Mortal character"));
    FileType vampire = xmlDocument(QStringLiteral("QelVampire"), QStringLiteral("Vampire character"));
    FileType ghoul = xmlDocument(QStringLiteral("QelGhoul"), QStringLiteral("Ghoul character"));
    FileType mage = xmlDocument(QStringLiteral("QelMage"), QStringLiteral("Mage character"));
    FileType skinchanger = xmlDocument(QStringLiteral("QelSkinchanger"), QStringLiteral("Skinchanger character"));
    FileType werewolf = xmlDocument(QStringLiteral("QelWerewolf"), QStringLiteral("Werewolf character"));
    FileType npc = xmlDocument(QStringLiteral("QelNPC"), QStringLiteral("NPC character"));
    FileType changeling = xmlDocument(QStringLiteral("QelChangeling"), QStringLiteral("Changeling character"));
    FileType combat = xmlDocument(QStringLiteral("QelCombat"), QStringLiteral("Combat summary"));
    FileType html{QStringLiteral("HTML"), QStringLiteral(".html; .htm"), {}, {}, QStringLiteral("HTML page")};

    // Every kind made here has the extension .xml, so matches() cannot tell one character type
    // from another; they differ in name and label.
    static FileType xmlDocument(const QString& name, const QString& label)
    {
        return {name, QStringLiteral(".xml"), {}, QStringLiteral("QelE"), label};
    }
};

const DocumentTypes& types()
{
    static const DocumentTypes created;
    return created;
}

}  // namespace

// Called for its side effect of building the table; later calls change nothing.
void _Initialize() { types(); }

const FileType& QelXML() { return types().xml; }
const FileType& QelWoD() { return types().wod; }
const FileType& QelVampire() { return types().vampire; }
const FileType& QelGhoul() { return types().ghoul; }
const FileType& QelMage() { return types().mage; }
const FileType& QelSkinchanger() { return types().skinchanger; }
const FileType& QelWerewolf() { return types().werewolf; }
const FileType& QelNPC() { return types().npc; }
const FileType& QelChangeling() { return types().changeling; }
const FileType& CombatSummary() { return types().combat; }
const FileType& HTMLPage() { return types().html; }

}  // namespace FileTypes

namespace ImageTypes {

void _Initialize() { types(); }

const QList<FileType>& types()
{
    static const QList<FileType> created = {
        {QStringLiteral("Image/JPEG"), QStringLiteral(".jpg; .jpeg"), QStringLiteral("JPEG"), {}, {}},
        {QStringLiteral("Image/GIF"), QStringLiteral(".gif"), {}, {}, {}},
        {QStringLiteral("Image/PICT"), QStringLiteral(".pict"), {}, {}, {}},
        {QStringLiteral("Image/BMP"), QStringLiteral(".bmp"), {}, {}, {}},
        {QStringLiteral("Image/PNG"), QStringLiteral(".png"), {}, {}, {}},
    };
    return created;
}

// Written out by hand, so a change to the names in types() must be repeated here.
QString All() { return QStringLiteral("Image/JPEG;Image/GIF;Image/PICT;Image/BMP;Image/PNG;"); }

const FileType* typeOf(const QString& fileName)
{
    // The first match wins, so order would matter if two kinds shared an extension. The returned
    // pointer refers into the static list and must not be deleted.
    for (const FileType& t : types())
        if (t.matches(fileName))
            return &t;
    return nullptr;
}

bool canDecode(const FileType& type) { return type.name != QLatin1String("Image/PICT"); }

}  // namespace ImageTypes
