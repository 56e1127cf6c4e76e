#include "data/core/Transform.h"

#include <QDateTime>
#include <QFileInfo>
#include <QHash>
#include <QRegularExpression>
#include <QUrl>

#include <libexslt/exslt.h>
#include <libxml/parser.h>
#include <libxml/tree.h>
#include <libxslt/documents.h>
#include <libxslt/imports.h>
#include <libxslt/security.h>
#include <libxslt/transform.h>
#include <libxslt/xslt.h>
#include <libxslt/xsltInternals.h>
#include <libxslt/xsltutils.h>

#include <algorithm>
#include <cstdarg>
#include <cstdio>
#include <memory>

namespace Data {

namespace {

// Documents the stylesheet pulls in (imports, includes, document()) are parsed as safely
// as every other outside document: no network, no DTD, no entity expansion.
xmlDocPtr safeLoader(const xmlChar* uri, xmlDictPtr dict, int options, void*, xsltLoadType)
{
    xmlParserCtxtPtr pctxt = xmlNewParserCtxt();
    if (!pctxt)
        return nullptr;
    if (dict) {
        if (pctxt->dict)
            xmlDictFree(pctxt->dict);
        pctxt->dict = dict;
        xmlDictReference(dict);
    }
    const int safe = (options & ~(XML_PARSE_NOENT | XML_PARSE_DTDLOAD | XML_PARSE_DTDATTR | XML_PARSE_XINCLUDE)) |
                     XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING;
    xmlDocPtr doc = xmlCtxtReadFile(pctxt, reinterpret_cast<const char*>(uri), nullptr, safe);
    xmlFreeParserCtxt(pctxt);
    return doc;
}

xsltSecurityPrefsPtr restrictedPrefs()
{
    static xsltSecurityPrefsPtr prefs = [] {
        exsltRegisterAll();
        xsltSetLoaderFunc(safeLoader);
        xsltSecurityPrefsPtr p = xsltNewSecurityPrefs();
        xsltSetSecurityPrefs(p, XSLT_SECPREF_WRITE_FILE, xsltSecurityForbid);
        xsltSetSecurityPrefs(p, XSLT_SECPREF_CREATE_DIRECTORY, xsltSecurityForbid);
        xsltSetSecurityPrefs(p, XSLT_SECPREF_WRITE_NETWORK, xsltSecurityForbid);
        xsltSetSecurityPrefs(p, XSLT_SECPREF_READ_NETWORK, xsltSecurityForbid);
        // Imports are resolved while the stylesheet is compiled, before any transform
        // context exists; they follow the default preferences.
        xsltSetDefaultSecurityPrefs(p);
        return p;
    }();
    return prefs;
}

// Collects libxslt's messages while one transform runs.
struct ErrorSink {
    QString text;
};

void collect(void* ctx, const char* fmt, ...)
{
    auto* sink = static_cast<ErrorSink*>(ctx);
    char buffer[1024];
    va_list args;
    va_start(args, fmt);
    std::vsnprintf(buffer, sizeof buffer, fmt, args);
    va_end(args);
    sink->text += QString::fromUtf8(buffer);
}

struct GenericErrorScope {
    explicit GenericErrorScope(ErrorSink* sink) { xsltSetGenericErrorFunc(sink, collect); }
    ~GenericErrorScope() { xsltSetGenericErrorFunc(nullptr, nullptr); }
};

// libxslt's messages as one exception; where it names the instruction ("... line 12
// element document"), that is the node and the line.
xml::XmlException transformError(const QString& text, const QString& fallback, QString node, int line)
{
    QStringList lines;
    for (const QString& l : text.split(QLatin1Char('\n'), Qt::SkipEmptyParts))
        lines << l.trimmed();
    static const QRegularExpression where(QStringLiteral("line (\\d+) element (\\S+)"));
    const QRegularExpressionMatch m = where.match(text);
    if (m.hasMatch() && node.isEmpty()) {
        line = m.captured(1).toInt();
        node = m.captured(2);
    }
    return xml::XmlException(lines.isEmpty() ? fallback : lines.join(QLatin1Char(' ')), node, line);
}

using Stylesheet = std::shared_ptr<xsltStylesheet>;

// The state of one file a compiled stylesheet was built from, as it was when read.
struct FileStamp {
    QString path;
    QDateTime modified;
    QDateTime metadataChanged;
    qint64 size = -1;

    static FileStamp of(const QString& path)
    {
        const QFileInfo file(path);
        return {path, file.lastModified(), file.metadataChangeTime(), file.exists() ? file.size() : -1};
    }
    bool operator==(const FileStamp&) const = default;
};

// A compiled stylesheet and the files it came from: its own first, then every stylesheet it
// imports or includes, at any depth.
struct CompiledStylesheet {
    QList<FileStamp> sources;
    Stylesheet style;

    bool current() const
    {
        return std::all_of(sources.begin(), sources.end(),
                           [](const FileStamp& source) { return FileStamp::of(source.path) == source; });
    }
};

Stylesheet compile(const QString& path)
{
    // Our parser keeps white space and never fetches anything.
    const xml::DocPtr source = xml::XmlDocument::parseNamedFile(path, xml::Whitespace::Keep);
    ErrorSink sink;
    GenericErrorScope scope(&sink);
    xsltStylesheetPtr style = xsltParseStylesheetDoc(xmlCopyDoc(source->raw(), 1));
    if (!style || style->errors > 0) {
        if (style)
            xsltFreeStylesheet(style);
        throw transformError(sink.text, QStringLiteral("The stylesheet could not be compiled."), QFileInfo(path).fileName(), 0);
    }
    return Stylesheet(style, xsltFreeStylesheet);
}

// libxslt names a document it loaded by the URI it built from the href and the base.
QString localPath(const xmlChar* uri)
{
    const QString text = QString::fromUtf8(reinterpret_cast<const char*>(uri));
    const QUrl url(text);
    if (url.isLocalFile())
        return url.toLocalFile();
    if (!QFileInfo::exists(text)) {
        const QString decoded = QUrl::fromPercentEncoding(text.toUtf8());
        if (QFileInfo::exists(decoded))
            return decoded;
    }
    return text;
}

// What a compiled stylesheet pulled in: included documents hang on the stylesheet that
// includes them, imported stylesheets form a chain of their own with their own includes.
void addPulledIn(xsltStylesheetPtr style, QList<FileStamp>& sources)
{
    for (xsltDocumentPtr included = style->docList; included; included = included->next)
        if (included->doc && included->doc->URL)
            sources << FileStamp::of(localPath(included->doc->URL));
    for (xsltStylesheetPtr imported = style->imports; imported; imported = imported->next) {
        if (imported->doc && imported->doc->URL)
            sources << FileStamp::of(localPath(imported->doc->URL));
        addPulledIn(imported, sources);
    }
}

// Parsing and compiling cost as much as the transform itself, so each stylesheet is kept
// compiled until its file, or a file it imports or includes, changes on disk. The line's own
// file is looked at before it is read: a change made while it is being read shows as a
// change at the next export.
Stylesheet compiledStylesheet(const QString& path)
{
    static QHash<QString, CompiledStylesheet> cache;
    const QString key = QFileInfo(path).absoluteFilePath();
    const auto found = cache.constFind(key);
    if (found != cache.constEnd() && found->current())
        return found->style;
    cache.remove(key);
    CompiledStylesheet entry{{FileStamp::of(key)}, nullptr};
    entry.style = compile(path);
    addPulledIn(entry.style.get(), entry.sources);
    cache.insert(key, entry);
    return entry.style;
}

bool stripsWhiteSpace(xsltStylesheetPtr style)
{
    for (; style; style = xsltNextImport(style))
        if (style->stripSpaces || style->stripAll == 1)
            return true;
    return false;
}

}  // namespace

QString TransformDocument(const QString& stylesheetPath, const xml::DocPtr& document)
{
    xsltSecurityPrefsPtr prefs = restrictedPrefs();
    const Stylesheet held = compiledStylesheet(stylesheetPath);
    xsltStylesheetPtr style = held.get();

    ErrorSink sink;
    GenericErrorScope scope(&sink);
    // A stylesheet that strips white space strips it from its input: it gets a copy, so the
    // caller's document stays as it is. Otherwise the input is only read.
    const bool copyInput = stripsWhiteSpace(style);
    xmlDocPtr input = copyInput ? xmlCopyDoc(document->raw(), 1) : document->raw();
    xsltTransformContextPtr ctxt = xsltNewTransformContext(style, input);
    xsltSetCtxtSecurityPrefs(prefs, ctxt);
    xsltSetTransformErrorFunc(ctxt, &sink, collect);
    xmlDocPtr result = xsltApplyStylesheetUser(style, input, nullptr, nullptr, nullptr, ctxt);
    const bool failed = !result || ctxt->state == XSLT_STATE_ERROR || ctxt->state == XSLT_STATE_STOPPED;
    QString node;
    int line = 0;
    if (failed && ctxt->inst) {
        node = QString::fromUtf8(reinterpret_cast<const char*>(ctxt->inst->name));
        line = static_cast<int>(xmlGetLineNo(ctxt->inst));
    }
    QString output;
    if (!failed) {
        xmlChar* text = nullptr;
        int size = 0;
        if (xsltSaveResultToString(&text, &size, result, style) == 0 && text)
            output = QString::fromUtf8(reinterpret_cast<const char*>(text), size);
        xmlFree(text);
    }
    if (result)
        xmlFreeDoc(result);
    xsltFreeTransformContext(ctxt);
    if (copyInput)
        xmlFreeDoc(input);
    if (failed)
        throw transformError(sink.text, QStringLiteral("The transform failed."), node, line);
    return output;
}

}  // namespace Data
