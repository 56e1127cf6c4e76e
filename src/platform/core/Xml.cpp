/*
 * Turns XML files, streams and byte arrays into libxml2 trees and lets callers walk, change, query
 * and write them through small handles. Once the source has been read, the parse functions meet in
 * finishParse, which either throws an XmlException or hands the tree to an XmlDocument. That
 * object frees the tree, while an XmlNode is a bare pointer into it, so a DocPtr has to be kept
 * for as long as its nodes are used. XPath queries go through runXPath, and node names and text
 * cross between QString and libxml2's UTF-8.
 */
#include "platform/core/Xml.h"

#include <libxml/parser.h>
#include <libxml/tree.h>
#include <libxml/xmlsave.h>
#include <libxml/xpath.h>
#include <libxml/xpathInternals.h>

#include <QDir>

#include <cerrno>
#include <cmath>
#include <cstring>

#include <unistd.h>

namespace xml {

namespace {

// The result points into b's own buffer. A temporary such as X(name.toUtf8()) lasts until the end
// of the full expression, enough for one call; anything used longer needs a named QByteArray.
const xmlChar* X(const QByteArray& b) { return reinterpret_cast<const xmlChar*>(b.constData()); }
QString Q(const xmlChar* s) { return s ? QString::fromUtf8(reinterpret_cast<const char*>(s)) : QString(); }

// For strings libxml2 allocated for the caller: copies, then frees. A null, as xmlGetProp gives
// for a missing attribute, becomes a null QString.
QString takeXmlString(xmlChar* s)
{
    QString out = Q(s);
    xmlFree(s);
    return out;
}

// The error belongs to the parser context, so this must run before that context is freed. The node
// name comes from the node the error points at, else from the extra text in str1, else it stays
// empty.
XmlException fromError(xmlErrorPtr err, const QString& fallback)
{
    if (!err || err->code == XML_ERR_OK)
        return XmlException(fallback);
    QString message = QString::fromUtf8(err->message ? err->message : "").trimmed();
    QString node;
    if (err->node) {
        auto* n = static_cast<xmlNode*>(err->node);
        node = Q(n->name);
    } else if (err->str1) {
        node = QString::fromUtf8(err->str1);
    }
    return XmlException(message.isEmpty() ? fallback : message, node, err->line);
}

// Tests for XML's four whitespace characters, so a no-break space counts as text. Null counts as
// blank.
bool isBlank(const xmlChar* s)
{
    if (!s)
        return true;
    for (; *s; ++s)
        if (*s != ' ' && *s != '\t' && *s != '\n' && *s != '\r')
            return false;
    return true;
}

// Formatting between elements goes; the sole text of an element stays.
void dropFormatting(xmlNode* parent)
{
    // Decided once per parent, before anything is removed. In "<a> <b> </b> </a>" the blanks
    // around b go because a has an element child, while the blank inside b stays because b has
    // none.
    bool hasElementChild = false;
    for (xmlNode* c = parent->children; c; c = c->next)
        if (c->type == XML_ELEMENT_NODE)
            hasElementChild = true;
    xmlNode* c = parent->children;
    while (c) {
        // Taken first because c may be freed below.
        xmlNode* next = c->next;
        if (hasElementChild && c->type == XML_TEXT_NODE && isBlank(c->content)) {
            xmlUnlinkNode(c);
            xmlFreeNode(c);
        } else if (c->type == XML_ELEMENT_NODE) {
            dropFormatting(c);
        }
        c = next;
    }
}

// Leaving out XML_PARSE_NOENT and XML_PARSE_DTDLOAD is what keeps entities unexpanded and DTDs
// unloaded. The last two flags only stop messages from being reported; finishParse still takes the
// error from the context.
constexpr int kParseOptions = XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING;

// Takes over both ctxt and doc: the context is freed on either path, and the document is freed on
// failure or owned by the result. The name in what is used only when the parser left no message.
DocPtr finishParse(xmlParserCtxtPtr ctxt, xmlDoc* doc, Whitespace ws, const QString& what)
{
    if (!doc || !ctxt->wellFormed) {
        XmlException e = fromError(xmlCtxtGetLastError(ctxt), QStringLiteral("The document %1 could not be read.").arg(what));
        if (doc)
            xmlFreeDoc(doc);
        xmlFreeParserCtxt(ctxt);
        throw e;
    }
    xmlFreeParserCtxt(ctxt);
    // Adopted before the blanks are dropped, so the tree already has an owner. The cast below
    // works because xmlDoc begins with the same fields as xmlNode, children among them.
    DocPtr result = XmlDocument::adopt(doc);
    if (ws == Whitespace::DropFormatting)
        dropFormatting(reinterpret_cast<xmlNode*>(doc));
    return result;
}

// The document is known by url (its file's name, or none for text of no file).
DocPtr parseMemory(const QByteArray& text, const QString& url, Whitespace ws)
{
    xmlParserCtxtPtr ctxt = xmlNewParserCtxt();
    if (!ctxt)
        throw XmlException(QStringLiteral("Out of memory"));
    const QByteArray name = url.toLocal8Bit();
    xmlDoc* doc = xmlCtxtReadMemory(ctxt, text.constData(), int(text.size()), url.isEmpty() ? nullptr : name.constData(),
                                    nullptr, kParseOptions);
    return finishParse(ctxt, doc, ws, url);
}

struct Stream {
    int fd;
    int error = 0;  // why a read failed, in the system's words
};

// Follows libxml2's read callback contract: the count of bytes read, 0 at the end, -1 on failure.
// A read interrupted by a signal is tried again and not taken for an error.
int readStream(void* context, char* buffer, int length)
{
    auto* stream = static_cast<Stream*>(context);
    for (;;) {
        const ssize_t n = ::read(stream->fd, buffer, size_t(length));
        if (n >= 0)
            return int(n);
        if (errno != EINTR) {
            stream->error = errno;
            return -1;
        }
    }
}

DocPtr parseStream(int fd, const QString& url, Whitespace ws)
{
    xmlParserCtxtPtr ctxt = xmlNewParserCtxt();
    if (!ctxt)
        throw XmlException(QStringLiteral("Out of memory"));
    Stream stream{fd};
    const QByteArray name = url.toLocal8Bit();
    // The null after readStream is the close callback; without one the descriptor is left to the
    // caller. The stream may live on the stack because reading ends before this call returns.
    xmlDoc* doc = xmlCtxtReadIO(ctxt, readStream, nullptr, &stream, name.constData(), nullptr, kParseOptions);
    // The parser's own words for a failed read say nothing of why.
    if (stream.error) {
        if (doc)
            xmlFreeDoc(doc);
        xmlFreeParserCtxt(ctxt);
        throw XmlException(QString::fromLocal8Bit(std::strerror(stream.error)));
    }
    return finishParse(ctxt, doc, ws, url);
}

template <class Parse> DocPtr namingFile(const QString& path, Parse parse)
{
    try {
        return parse();
    } catch (const XmlException& e) {
        // Both values go into one arg call, which replaces the markers in a single pass, so a path
        // that contains "%2" is left as it is. Node and line are carried over unchanged.
        throw XmlException(QStringLiteral("The file \"%1\" could not be read: %2").arg(QDir::toNativeSeparators(path), e.message),
                           e.node, e.line);
    }
}

// Keeps the first message only; later ones do not overwrite it.
void collectXPathError(void* userData, xmlErrorPtr err)
{
    auto* slot = static_cast<QString*>(userData);
    if (slot->isEmpty() && err && err->message)
        *slot = QString::fromUtf8(err->message).trimmed();
}

// Yields the nodes of a node-set result. An expression with another kind of result, such as
// count(//a), gives an empty list, while one that cannot be evaluated throws with the query as the
// exception's node.
QList<XmlNode> runXPath(xmlDoc* doc, xmlNode* contextNode, const QString& xpath, const XPathVars& vars)
{
    xmlXPathContextPtr ctx = xmlXPathNewContext(doc);
    if (!ctx)
        throw XmlException(QStringLiteral("Out of memory"));
    QString error;
    ctx->userData = &error;
    ctx->error = collectXPathError;
    // The context takes ownership of each value and frees it with itself. Values are registered as
    // XPath strings, so quotes in them cannot change the expression.
    for (auto it = vars.cbegin(); it != vars.cend(); ++it)
        xmlXPathRegisterVariable(ctx, X(it.key().toUtf8()), xmlXPathNewString(X(it.value().toUtf8())));
    ctx->node = contextNode;
    const QByteArray expr = xpath.toUtf8();
    xmlXPathObjectPtr res = xmlXPathEvalExpression(X(expr), ctx);
    if (!res) {
        xmlXPathFreeContext(ctx);
        throw XmlException(error.isEmpty() ? QStringLiteral("Invalid query: ") + xpath : error, xpath);
    }
    QList<XmlNode> out;
    if (res->type == XPATH_NODESET && res->nodesetval)
        for (int i = 0; i < res->nodesetval->nodeNr; ++i)
            out.append(XmlNode(res->nodesetval->nodeTab[i]));
    xmlXPathFreeObject(res);
    xmlXPathFreeContext(ctx);
    return out;
}

}  // namespace

XmlException::XmlException(const QString& msg, const QString& nodeName, int lineNo)
    : std::runtime_error(msg.toStdString()), message(msg), node(nodeName), line(lineNo)
{
}

QString XmlException::displayText() const
{
    return message + QStringLiteral("\n") + QStringLiteral(" At node: ") + node + QStringLiteral(" on: ") + QString::number(line);
}

// ---- XmlNode

bool XmlNode::isElement() const { return n && n->type == XML_ELEMENT_NODE; }
bool XmlNode::isText() const { return n && (n->type == XML_TEXT_NODE || n->type == XML_CDATA_SECTION_NODE); }
QString XmlNode::name() const { return n ? Q(n->name) : QString(); }
int XmlNode::line() const { return n ? static_cast<int>(xmlGetLineNo(n)) : 0; }

// A text node's content is read in place; for other nodes libxml2 builds a new string, which has
// to be freed.
QString XmlNode::value() const
{
    if (!n)
        return {};
    if (isText())
        return Q(n->content);
    return takeXmlString(xmlNodeGetContent(n));
}

// Looks at one child of whatever kind: "<a><b>x</b>y</a>" gives "x", and a leading comment gives
// the comment's text.
QString XmlNode::firstChildValue() const { return n ? firstChild().value() : QString(); }

bool XmlNode::hasAttribute(const QString& attr) const
{
    return isElement() && xmlHasProp(n, X(attr.toUtf8())) != nullptr;
}

bool XmlNode::hasAttributes() const { return isElement() && n->properties != nullptr; }

QString XmlNode::attribute(const QString& attr) const
{
    if (!isElement())
        return {};
    return takeXmlString(xmlGetProp(n, X(attr.toUtf8())));
}

void XmlNode::setAttribute(const QString& attr, const QString& val)
{
    if (isElement())
        xmlSetProp(n, X(attr.toUtf8()), X(val.toUtf8()));
}

XmlNode XmlNode::firstChild() const { return XmlNode(n ? n->children : nullptr); }
XmlNode XmlNode::nextSibling() const { return XmlNode(n ? n->next : nullptr); }
XmlNode XmlNode::parent() const { return XmlNode(n ? n->parent : nullptr); }

QList<XmlNode> XmlNode::children() const
{
    QList<XmlNode> out;
    for (xmlNode* c = n ? n->children : nullptr; c; c = c->next)
        out.append(XmlNode(c));
    return out;
}

QList<XmlNode> XmlNode::childElements() const
{
    QList<XmlNode> out;
    for (xmlNode* c = n ? n->children : nullptr; c; c = c->next)
        if (c->type == XML_ELEMENT_NODE)
            out.append(XmlNode(c));
    return out;
}

// Compares names without their prefix, since libxml2 keeps the namespace apart from name.
QList<XmlNode> XmlNode::childElements(const QString& elementName) const
{
    QList<XmlNode> out;
    const QByteArray want = elementName.toUtf8();
    for (xmlNode* c = n ? n->children : nullptr; c; c = c->next)
        if (c->type == XML_ELEMENT_NODE && xmlStrEqual(c->name, X(want)))
            out.append(XmlNode(c));
    return out;
}

// An empty name matches the first element of any name.
XmlNode XmlNode::firstChildElement(const QString& elementName) const
{
    const QByteArray want = elementName.toUtf8();
    for (xmlNode* c = n ? n->children : nullptr; c; c = c->next)
        if (c->type == XML_ELEMENT_NODE && (want.isEmpty() || xmlStrEqual(c->name, X(want))))
            return XmlNode(c);
    return {};
}

// Counts nodes of every kind, so "<a> <b/> </a>" parsed with Whitespace::Keep has three.
int XmlNode::childCount() const
{
    int count = 0;
    for (xmlNode* c = n ? n->children : nullptr; c; c = c->next)
        ++count;
    return count;
}

// With no namespace given, xmlNewChild lets the new element inherit that of its parent.
XmlNode XmlNode::appendElement(const QString& elementName)
{
    if (!n)
        return {};
    return XmlNode(xmlNewChild(n, nullptr, X(elementName.toUtf8()), nullptr));
}

XmlNode XmlNode::appendText(const QString& text)
{
    if (!n)
        return {};
    const QByteArray utf8 = text.toUtf8();
    xmlNode* t = xmlNewDocTextLen(n->doc, X(utf8), utf8.size());
    // xmlAddChild would merge adjacent text nodes; the writers rely on separate nodes.
    t->parent = n;
    // Linking by hand has to keep children, last, prev and next consistent. The new node's own
    // next is already null, which ends the list.
    if (!n->children) {
        n->children = n->last = t;
    } else {
        t->prev = n->last;
        n->last->next = t;
        n->last = t;
    }
    return XmlNode(t);
}

void XmlNode::appendChild(XmlNode child)
{
    if (!n || !child.n)
        return;
    if (child.isText()) {
        // Must come before n->last is read: if child is already the last node here, it would
        // otherwise be linked to itself. Unlinking also clears its old prev and next.
        xmlUnlinkNode(child.n);
        child.n->parent = n;
        if (!n->children) {
            n->children = n->last = child.n;
        } else {
            child.n->prev = n->last;
            n->last->next = child.n;
            n->last = child.n;
        }
        return;
    }
    xmlAddChild(n, child.n);
}

// Only this handle becomes null. Other XmlNode copies of the node, or of nodes below it, must not
// be used afterwards.
void XmlNode::unlinkAndFree()
{
    if (!n)
        return;
    xmlUnlinkNode(n);
    xmlFreeNode(n);
    n = nullptr;
}

// ---- XmlDocument

XmlDocument::~XmlDocument()
{
    if (d)
        xmlFreeDoc(d);
}

// The constructor is private, so std::make_shared cannot be used here.
DocPtr XmlDocument::adopt(xmlDoc* doc) { return DocPtr(new XmlDocument(doc)); }

DocPtr XmlDocument::parseFile(const QString& path, Whitespace ws)
{
    xmlParserCtxtPtr ctxt = xmlNewParserCtxt();
    if (!ctxt)
        throw XmlException(QStringLiteral("Out of memory"));
    xmlDoc* doc = xmlCtxtReadFile(ctxt, path.toLocal8Bit().constData(), nullptr, kParseOptions);
    return finishParse(ctxt, doc, ws, path);
}

DocPtr XmlDocument::parseNamedFile(const QString& path, Whitespace ws)
{
    return namingFile(path, [&] { return parseFile(path, ws); });
}

DocPtr XmlDocument::parseText(const QByteArray& text, Whitespace ws) { return parseMemory(text, QString(), ws); }

DocPtr XmlDocument::parseNamedStream(int fd, const QString& path, Whitespace ws)
{
    return namingFile(path, [&] { return parseStream(fd, path, ws); });
}

DocPtr XmlDocument::create(const QString& rootName)
{
    DocPtr doc = adopt(xmlNewDoc(BAD_CAST "1.0"));
    if (!rootName.isEmpty())
        doc->setRoot(rootName);
    return doc;
}

DocPtr XmlDocument::deepCopy() const { return adopt(xmlCopyDoc(d, 1)); }

void XmlDocument::shareNameTableWith(XmlDocument& other)
{
    // Parsed documents normally bring a table of their own, so sharing is for those made by
    // create.
    if (d->dict || this == &other)
        return;
    if (!other.d->dict)
        other.d->dict = xmlDictCreate();
    // Names created before stay plain strings; libxml2 frees a name only when the table
    // does not own it, so both kinds live side by side.
    d->dict = other.d->dict;
    // Each document holds its own reference and xmlFreeDoc gives one back, so the two may be
    // destroyed in either order.
    xmlDictReference(d->dict);
}

XmlNode XmlDocument::root() const { return XmlNode(xmlDocGetRootElement(d)); }

QList<XmlNode> XmlDocument::topLevelNodes() const
{
    QList<XmlNode> out;
    for (xmlNode* c = d->children; c; c = c->next)
        out.append(XmlNode(c));
    return out;
}

// Frees the former root with everything below it, so handles into it become invalid. Comments and
// text beside the root stay.
XmlNode XmlDocument::setRoot(const QString& rootName)
{
    xmlNode* r = xmlNewDocNode(d, nullptr, X(rootName.toUtf8()), nullptr);
    xmlNode* old = xmlDocSetRootElement(d, r);
    if (old)
        xmlFreeNode(old);
    return XmlNode(r);
}

XmlNode XmlDocument::createElement(const QString& elementName)
{
    return XmlNode(xmlNewDocNode(d, nullptr, X(elementName.toUtf8()), nullptr));
}

XmlNode XmlDocument::createText(const QString& text)
{
    const QByteArray utf8 = text.toUtf8();
    return XmlNode(xmlNewDocTextLen(d, X(utf8), utf8.size()));
}

// Appends after whatever the document already holds, so text meant to stand before the root has to
// be added before setRoot is called.
XmlNode XmlDocument::appendTopLevelText(const QString& text)
{
    XmlNode t = createText(text);
    xmlNode* docNode = reinterpret_cast<xmlNode*>(d);
    xmlNode* raw = t.raw();
    raw->parent = docNode;
    if (!docNode->children) {
        docNode->children = docNode->last = raw;
    } else {
        raw->prev = docNode->last;
        docNode->last->next = raw;
        docNode->last = raw;
    }
    return t;
}

XmlNode XmlDocument::importNode(XmlNode node)
{
    if (!node)
        return {};
    return XmlNode(xmlDocCopyNode(node.raw(), d, 1));
}

XmlNode XmlDocument::adoptNode(XmlNode node)
{
    if (!node)
        return {};
    xmlNode* n = node.raw();
    xmlDoc* from = n->doc;
    // Within the same document unlinking is all that is needed, because the test below then skips
    // the adoption.
    xmlUnlinkNode(n);
    // Re-homes names the other document's dictionary owns and the nodes' document.
    if (from != d && xmlDOMWrapAdoptNode(nullptr, from, n, d, nullptr, 0) != 0) {
        xmlFreeNode(n);
        throw XmlException(QStringLiteral("A node could not be moved between documents."), node.name());
    }
    return XmlNode(n);
}

QByteArray XmlDocument::toText(bool withDeclaration) const
{
    if (withDeclaration) {
        xmlChar* mem = nullptr;
        int size = 0;
        xmlDocDumpFormatMemoryEnc(d, &mem, &size, "UTF-8", 0);
        QByteArray out(reinterpret_cast<const char*>(mem), size);
        xmlFree(mem);
        return out;
    }
    QByteArray out;
    xmlBufferPtr buf = xmlBufferCreate();
    // Dumps the top-level nodes one after another with nothing between them; line ends appear only
    // where text nodes hold them.
    for (xmlNode* c = d->children; c; c = c->next) {
        xmlBufferEmpty(buf);
        xmlNodeDump(buf, d, c, 0, 0);
        out.append(reinterpret_cast<const char*>(xmlBufferContent(buf)), xmlBufferLength(buf));
    }
    xmlBufferFree(buf);
    return out;
}

QList<XmlNode> XmlDocument::xql(const QString& xpath, const XPathVars& vars) const
{
    return xql(XmlNode(reinterpret_cast<xmlNode*>(d)), xpath, vars);
}

// A null context falls back to the document node, unlike the free xql function, which returns an
// empty list for it.
QList<XmlNode> XmlDocument::xql(XmlNode context, const QString& xpath, const XPathVars& vars) const
{
    return runXPath(d, context ? context.raw() : reinterpret_cast<xmlNode*>(d), xpath, vars);
}

XmlNode XmlDocument::first(const QString& xpath, const XPathVars& vars) const
{
    const QList<XmlNode> found = xql(xpath, vars);
    return found.isEmpty() ? XmlNode() : found.first();
}

QList<XmlNode> xql(XmlNode context, const QString& xpath, const XPathVars& vars)
{
    if (!context)
        return {};
    return runXPath(context.raw()->doc, context.raw(), xpath, vars);
}

// Finds the longest numeric prefix by hand, then converts just that part. For "  12.5kg" start is
// 2 and end is 6, so "12.5" is converted. A comma ends the number: "1,5" gives 1.
double val(QStringView text)
{
    qsizetype i = 0;
    const qsizetype len = text.size();
    while (i < len && (text[i] == u' ' || text[i] == u'\t'))
        ++i;
    const qsizetype start = i;
    if (i < len && (text[i] == u'+' || text[i] == u'-'))
        ++i;
    const qsizetype digitsStart = i;
    // isDigit also accepts digits of other scripts, so the range test limits it to 0 to 9.
    while (i < len && text[i].isDigit() && text[i].unicode() < 128)
        ++i;
    if (i < len && text[i] == u'.') {
        ++i;
        while (i < len && text[i].isDigit() && text[i].unicode() < 128)
            ++i;
    }
    // No digit before or after the point: "", "-", "abc" and "." all give 0, while ".5" goes on.
    if (i == digitsStart || (i == digitsStart + 1 && text[digitsStart] == u'.'))
        return 0;
    qsizetype end = i;
    if (i < len && (text[i] == u'e' || text[i] == u'E')) {
        qsizetype j = i + 1;
        if (j < len && (text[j] == u'+' || text[j] == u'-'))
            ++j;
        const qsizetype expDigits = j;
        while (j < len && text[j].isDigit() && text[j].unicode() < 128)
            ++j;
        // The exponent counts only with at least one digit: "2e3" gives 2000, but "2em" ends
        // before the e and gives 2.
        if (j > expDigits)
            end = j;
    }
    bool ok = false;
    const double v = text.mid(start, end - start).toString().toDouble(&ok);
    // A number too large for a double, such as "1e999", gives 0 and not infinity.
    return ok && std::isfinite(v) ? v : 0;
}

int valInt(QStringView text)
{
    // Limits come first because casting a double outside int's range is undefined. "3e9" gives
    // 2147483647, and "-3.9" is cut toward zero to -3.
    const double v = val(text);
    if (v >= 2147483647.0)
        return 2147483647;
    if (v <= -2147483648.0)
        return -2147483647 - 1;
    return static_cast<int>(v);
}

}  // namespace xml
