#include "app/core/FileTypes.h"

QStringList FileType::extensionList() const { return extensions.split(QStringLiteral("; "), Qt::SkipEmptyParts); }

QString FileType::dialogFilter() const
{
    QStringList patterns;
    for (const QString& ext : extensionList())
        patterns.append(QLatin1Char('*') + ext);
    return name + QStringLiteral(" (") + patterns.join(QLatin1Char(' ')) + QLatin1Char(')');
}

bool FileType::matches(const QString& fileName) const
{
    for (const QString& ext : extensionList())
        if (fileName.endsWith(ext, Qt::CaseInsensitive))
            return true;
    return false;
}

namespace FileTypes {

namespace {

struct DocumentTypes {
    FileType xml{QStringLiteral("XML Document"), QStringLiteral(".xml"), {}, QStringLiteral("QelE")};
    FileType wod{QStringLiteral("QelWoD"), QStringLiteral(".xml"), {}, QStringLiteral("QelE")};
    FileType vampire{QStringLiteral("QelVampire"), QStringLiteral(".xml"), {}, QStringLiteral("QelE")};
    FileType ghoul{QStringLiteral("QelGhoul"), QStringLiteral(".xml"), {}, QStringLiteral("QelE")};
    FileType mage{QStringLiteral("QelMage"), QStringLiteral(".xml"), {}, QStringLiteral("QelE")};
    FileType skinchanger{QStringLiteral("QelSkinchanger"), QStringLiteral(".xml"), {}, QStringLiteral("QelE")};
    FileType werewolf{QStringLiteral("QelWerewolf"), QStringLiteral(".xml"), {}, QStringLiteral("QelE")};
    FileType npc{QStringLiteral("QelNPC"), QStringLiteral(".xml"), {}, QStringLiteral("QelE")};
    FileType changeling{QStringLiteral("QelChangeling"), QStringLiteral(".xml"), {}, QStringLiteral("QelE")};
};

const DocumentTypes& types()
{
    static const DocumentTypes created;
    return created;
}

}  // namespace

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

}  // namespace FileTypes

namespace ImageTypes {

void _Initialize() { types(); }

const QList<FileType>& types()
{
    static const QList<FileType> created = {
        {QStringLiteral("Image/JPEG"), QStringLiteral(".jpg; .jpeg"), QStringLiteral("JPEG"), {}},
        {QStringLiteral("Image/GIF"), QStringLiteral(".gif"), {}, {}},
        {QStringLiteral("Image/PICT"), QStringLiteral(".pict"), {}, {}},
        {QStringLiteral("Image/BMP"), QStringLiteral(".bmp"), {}, {}},
        {QStringLiteral("Image/PNG"), QStringLiteral(".png"), {}, {}},
    };
    return created;
}

QString All() { return QStringLiteral("Image/JPEG;Image/GIF;Image/PICT;Image/BMP;Image/PNG;"); }

const FileType* typeOf(const QString& fileName)
{
    for (const FileType& t : types())
        if (t.matches(fileName))
            return &t;
    return nullptr;
}

bool canDecode(const FileType& type) { return type.name != QLatin1String("Image/PICT"); }

}  // namespace ImageTypes
