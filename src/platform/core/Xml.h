#pragma once

// Our thin layer over libxml2: documents shared by pointer (an old reference keeps
// the old document alive), safe parsing, XPath queries and value look-ups.

#include <QByteArray>
#include <QList>
#include <QMap>
#include <QString>

#include <memory>
#include <stdexcept>

typedef struct _xmlDoc xmlDoc;
typedef struct _xmlNode xmlNode;

namespace xml {

// An XML error as the program shows it: the parser's (or reader's) message, the node it
// happened at and the line.
class XmlException : public std::runtime_error {
public:
    XmlException(const QString& message, const QString& node = {}, int line = 0);
    QString message;
    QString node;
    int line = 0;
    // message, a line end, " At node: ", node, " on: ", line
    QString displayText() const;
};

// What to do with whitespace-only text nodes while parsing.
enum class Whitespace {
    Keep,            // rules documents, preferences, writers
    DropFormatting,  // drop blank text that only separates elements; sole element text stays
};

class XmlNode {
public:
    XmlNode() = default;
    explicit XmlNode(xmlNode* node) : n(node) {}

    bool isNull() const { return n == nullptr; }
    explicit operator bool() const { return n != nullptr; }
    bool operator==(const XmlNode& o) const { return n == o.n; }
    xmlNode* raw() const { return n; }

    bool isElement() const;
    bool isText() const;  // text or CDATA
    QString name() const;
    int line() const;

    // Content of a text node; for other nodes the concatenated text below it.
    QString value() const;
    // "The value of the element's first child node": what most readers take as element text.
    QString firstChildValue() const;

    bool hasAttribute(const QString& attr) const;
    bool hasAttributes() const;
    QString attribute(const QString& attr) const;  // empty when missing
    void setAttribute(const QString& attr, const QString& val);

    XmlNode firstChild() const;
    XmlNode nextSibling() const;
    XmlNode parent() const;
    QList<XmlNode> children() const;       // every child node
    QList<XmlNode> childElements() const;  // element children only
    QList<XmlNode> childElements(const QString& elementName) const;
    XmlNode firstChildElement(const QString& elementName = {}) const;
    int childCount() const;

    XmlNode appendElement(const QString& elementName);
    XmlNode appendText(const QString& text);
    void appendChild(XmlNode child);  // child must belong to the same document
    void unlinkAndFree();

private:
    xmlNode* n = nullptr;
};

class XmlDocument;
using DocPtr = std::shared_ptr<XmlDocument>;
using XPathVars = QMap<QString, QString>;

class XmlDocument {
public:
    ~XmlDocument();
    XmlDocument(const XmlDocument&) = delete;
    XmlDocument& operator=(const XmlDocument&) = delete;

    // Parsing never touches the network, loads no DTD and expands no entity.
    static DocPtr parseFile(const QString& path, Whitespace ws = Whitespace::Keep);
    // For a file the user may have to find and mend (a character, rules data, a stylesheet):
    // its error names the file before the parser's text, "The file "<path>" could not be
    // read: ...", so that among several files read together the one that failed is known.
    static DocPtr parseNamedFile(const QString& path, Whitespace ws = Whitespace::Keep);
    static DocPtr parseText(const QByteArray& text, Whitespace ws = Whitespace::Keep);
    // The file at path, opened by the caller: parsed as parseNamedFile parses it, its errors
    // named alike, from the descriptor as it is read. A file that is no XML fails at its first
    // bytes, and no copy of the whole text is held. The descriptor stays open.
    static DocPtr parseNamedStream(int fd, const QString& path, Whitespace ws = Whitespace::Keep);
    // A new document; with a root name, holding that one empty root element.
    static DocPtr create(const QString& rootName = {});
    // Takes ownership of a libxml2 document (e.g. a transform result).
    static DocPtr adopt(xmlDoc* doc);

    DocPtr deepCopy() const;

    // Documents built together can share one table of element and attribute names, so
    // entries copied or moved between them need no new name strings. Does nothing when
    // this document already has a table of its own.
    void shareNameTableWith(XmlDocument& other);

    xmlDoc* raw() const { return d; }
    XmlNode root() const;
    XmlNode setRoot(const QString& rootName);
    // The nodes at document level: the root and any comment or processing instruction
    // around it.
    QList<XmlNode> topLevelNodes() const;

    // Creates a node owned by this document, not yet linked anywhere.
    XmlNode createElement(const QString& elementName);
    XmlNode createText(const QString& text);
    XmlNode appendTopLevelText(const QString& text);  // text node at document level, before the root
    // Deep copy of a node of any document into this one, unlinked.
    XmlNode importNode(XmlNode node);
    // Moves a node (with everything below it) out of its document into this one, unlinked.
    // Cheaper than importNode when the other document no longer needs it.
    XmlNode adoptNode(XmlNode node);

    // The document's text without reformatting. With the declaration it starts with
    // <?xml version="1.0" encoding="UTF-8"?> and a line end.
    QByteArray toText(bool withDeclaration = true) const;

    // XPath from the root (or a context node); values of $variables come from vars, so
    // outside text is never pasted into a query.
    QList<XmlNode> xql(const QString& xpath, const XPathVars& vars = {}) const;
    QList<XmlNode> xql(XmlNode context, const QString& xpath, const XPathVars& vars = {}) const;
    XmlNode first(const QString& xpath, const XPathVars& vars = {}) const;

private:
    explicit XmlDocument(xmlDoc* doc) : d(doc) {}
    xmlDoc* d = nullptr;
};

// XPath on the document that holds the node.
QList<XmlNode> xql(XmlNode context, const QString& xpath, const XPathVars& vars = {});

// Lenient text-to-number conversion shared by every reader: the leading number of the
// text (after leading blanks), else 0.
double val(QStringView text);
int valInt(QStringView text);

}  // namespace xml
