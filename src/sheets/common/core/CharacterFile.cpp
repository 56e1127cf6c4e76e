#include "sheets/common/core/CharacterFile.h"

namespace charfile {

namespace {

constexpr int kIndentUnit = 5;

bool hasAnyText(const QStringList& cells)
{
    for (const QString& cell : cells)
        if (!cell.isEmpty())
            return true;
    return false;
}

}  // namespace

QString indentation(int depth)
{
    return QString(kLineEnd) + QString(depth * kIndentUnit, u' ');
}

bool readFlag(const QString& text) { return text.compare(QLatin1String("True"), Qt::CaseInsensitive) == 0; }

QStringList splitLines(const QString& text)
{
    if (text.isEmpty())
        return {};
    QString normal = text;
    normal.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    normal.replace(u'\r', u'\n');
    // Qt's own paragraph and line separators count as line ends too: a styled field's
    // plain text can carry them.
    normal.replace(QChar::ParagraphSeparator, u'\n');
    normal.replace(QChar::LineSeparator, u'\n');
    return normal.split(u'\n');
}

const QStringList& weaponColumns()
{
    static const QStringList columns = {QStringLiteral("name"),   QStringLiteral("damage"),   QStringLiteral("range"),
                                        QStringLiteral("strength"), QStringLiteral("clip"), QStringLiteral("size"),
                                        QStringLiteral("durability"), QStringLiteral("cost"), QStringLiteral("special")};
    return columns;
}

const QStringList& armorColumns()
{
    static const QStringList columns = {QStringLiteral("name"),    QStringLiteral("rating"), QStringLiteral("strength"),
                                        QStringLiteral("penalty"), QStringLiteral("speed"),  QStringLiteral("cost"),
                                        QStringLiteral("special")};
    return columns;
}

// ---- Writer

Writer::Writer(const QString& type) : doc(xml::XmlDocument::create())
{
    doc->appendTopLevelText(QString(kLineEnd));
    rootNode = doc->setRoot(QStringLiteral("wod_ulm"));
    rootNode.setAttribute(QStringLiteral("type"), type);
}

xml::XmlNode Writer::text(const QString& name, const QString& value)
{
    rootNode.appendText(indentation(1));
    xml::XmlNode element = rootNode.appendElement(name);
    element.appendText(value);
    return element;
}

xml::XmlNode Writer::open(const QString& name)
{
    rootNode.appendText(indentation(1));
    return rootNode.appendElement(name);
}

xml::XmlNode Writer::child(xml::XmlNode container, const QString& name)
{
    container.appendText(indentation(2));
    return container.appendElement(name);
}

xml::XmlNode Writer::textChild(xml::XmlNode container, const QString& name, const QString& value)
{
    xml::XmlNode element = child(container, name);
    element.appendText(value);
    return element;
}

void Writer::close(xml::XmlNode container) { container.appendText(indentation(1)); }

void Writer::table(const QString& name, const QString& rowName, const QStringList& columns,
                   const QList<QStringList>& rows)
{
    xml::XmlNode container = open(name);
    for (const QStringList& row : rows) {
        xml::XmlNode element = child(container, rowName);
        for (qsizetype c = 0; c < columns.size(); ++c)
            element.setAttribute(columns[c], c < row.size() ? row[c] : QString());
    }
    close(container);
}

void Writer::ratedRows(const QString& name, const QString& rowName, const QStringList& names, const QList<int>& values)
{
    xml::XmlNode container = open(name);
    for (qsizetype i = 0; i < names.size(); ++i) {
        xml::XmlNode element = child(container, rowName);
        element.setAttribute(QStringLiteral("name"), names[i]);
        element.setAttribute(QStringLiteral("value"), number(i < values.size() ? values[i] : 0));
    }
    close(container);
}

void Writer::styledIndent() { rootNode.appendText(indentation(1)); }

xml::XmlNode Writer::styledLines(const QString& name, const QString& plainText)
{
    xml::XmlNode element = open(name);
    for (const QString& line : splitLines(plainText)) {
        element.appendText(indentation(2));
        element.appendElement(QStringLiteral("p")).appendText(line);
    }
    return element;
}

void Writer::picture(const QString& base64Text)
{
    rootNode.appendText(QString(kLineEnd));
    rootNode.appendElement(QStringLiteral("picture")).appendText(base64Text);
}

xml::DocPtr Writer::finish()
{
    rootNode.appendText(QString(kLineEnd));
    return doc;
}

QByteArray documentText(const xml::XmlDocument& doc)
{
    const QByteArray text = doc.toText(false);
    QByteArray out;
    out.reserve(text.size());
    const qsizetype n = text.size();
    for (qsizetype i = 0; i < n; ++i) {
        const auto c = static_cast<unsigned char>(text[i]);
        if (c < 0x20 && c != '\t' && c != '\n' && c != '\r')
            continue;
        // EF BF BE and EF BF BF are U+FFFE and U+FFFF.
        if (c == 0xEF && i + 2 < n && static_cast<unsigned char>(text[i + 1]) == 0xBF
            && (static_cast<unsigned char>(text[i + 2]) & 0xFE) == 0xBE) {
            i += 2;
            continue;
        }
        out.append(text[i]);
    }
    return out;
}

// ---- Reading

bool enters(const Branch& branch, const xml::XmlNode& element)
{
    const int count = element.childCount();
    switch (branch.entry) {
    case Entry::Text:
    case Entry::Styled:
        return count > 0 && !element.firstChild().isNull();
    case Entry::Rows:
        return count >= branch.rows;
    case Entry::List:
        return count > 0;
    }
    return false;
}

void walk(const xml::XmlNode& root, const QList<Branch>& branches)
{
    for (const xml::XmlNode& element : root.childElements()) {
        const QString name = element.name();
        for (const Branch& branch : branches) {
            if (name.compare(branch.name, Qt::CaseInsensitive) != 0)
                continue;
            if (enters(branch, element) && branch.read)
                branch.read(element);
            break;
        }
    }
}

StyledContent readStyled(const xml::XmlDocument& doc, const xml::XmlNode& element, const QString& name)
{
    StyledContent content;
    if (readFlag(element.attribute(QStringLiteral("styled")))) {
        content.runs = doc.xql(QStringLiteral("//") + name + QStringLiteral("/sr"));
        if (!content.runs.isEmpty())
            content.kind = StyledContent::Runs;
        return content;
    }
    content.kind = StyledContent::Plain;
    content.text = element.firstChildValue();
    return content;
}

QList<QStringList> readTable(const xml::XmlNode& list, const QStringList& columns)
{
    QList<QStringList> rows;
    for (const xml::XmlNode& child : list.children()) {
        QStringList cells;
        cells.reserve(columns.size());
        for (const QString& column : columns)
            cells.append(child.attribute(column));
        if (hasAnyText(cells))
            rows.append(cells);
    }
    return rows;
}

QByteArray decodePictureText(const QString& base64Text) { return QByteArray::fromBase64(base64Text.toLatin1()); }

// ---- Names

QString stylesheetForType(const QString& type)
{
    struct Row {
        const char* type;
        const char* stylesheet;
    };
    static constexpr Row table[] = {
        {"WoD", "wod_wod.xsl"},           {"Vampire", "wod_vampire.xsl"},       {"Mage", "wod_mage.xsl"},
        {"Ghoul", "wod_ghoul.xsl"},       {"Werewolf", "wod_werewolf.xsl"},     {"Changeling", "wod_changeling.xsl"},
        {"Skinchanger", "wod_skinchanger.xsl"}, {"NPC", "wod_npc.xsl"},
    };
    for (const Row& row : table)
        if (type.compare(QLatin1String(row.type), Qt::CaseInsensitive) == 0)
            return QLatin1String(row.stylesheet);
    return {};
}

QString defaultFileName(const QString& characterName, const QString& extension)
{
    QString name = characterName;
    name.replace(u'/', u'-');
    name.replace(u'\\', u'-');
    name.replace(QChar(0), u'-');
    return name + extension;
}

}  // namespace charfile
