#include "data/core/Data.h"

#include <QDebug>

#include <cstring>

namespace Data {

xml::DocPtr skilldata;
xml::DocPtr vicesvirtuesdata;
xml::DocPtr wodmeritdata;
xml::DocPtr wodequipmentdata;
xml::DocPtr wodSAdata;
xml::DocPtr numinadata;
xml::DocPtr clanbloodlinedata;
xml::DocPtr covenantsdata;
xml::DocPtr disciplinedata;
xml::DocPtr vtrmeritdata;
xml::DocPtr wtfauspicetribedata;
xml::DocPtr wtfgiftdata;
xml::DocPtr wtfmeritdata;
xml::DocPtr mtaarcanarotesdata;
xml::DocPtr mtapathorderdata;
xml::DocPtr mtameritdata;
xml::DocPtr ctlcontractdata;
xml::DocPtr ctlseemingkithcourtdata;
xml::DocPtr ctlmeritdata;
xml::DocPtr sknchngrmeritdata;
xml::DocPtr booksdata;
xml::DocPtr prefsdata;

bool characterWindowDrag = false;

namespace {

MessageHandler& messageHandler()
{
    static MessageHandler handler;
    return handler;
}

const xml::XmlDocument* handedOver = nullptr;

// The entries a query "/<sourceRoot>/<entry>" selects ("*": every element): element
// children of the root, and only when the root has that name.
QList<xml::XmlNode> entriesOf(const xml::DocPtr& source, const char* sourceRoot, const char* entry)
{
    const xml::XmlNode root = source->root();
    if (!root || root.name() != QLatin1String(sourceRoot))
        return {};
    return std::strcmp(entry, "*") == 0 ? root.childElements() : root.childElements(QString::fromLatin1(entry));
}

// Appends the selected entries of the source to the end of the target's root.
//
// Readers may still hold the document that is in the global; they must keep seeing it
// as it was, so the merge then works on a deep copy and stores that as the new document.
// While nobody else holds it (the usual case during a load) the entries are appended in
// place: no reader can tell the difference, and a load costs no repeated copying.
// A source the load hands over can become the target document itself when the target
// holds nothing yet and the source's root already looks like the target's (its name, no
// attributes). What the query would not select, and the comments beside the root, are
// dropped from it first. No entry is copied or moved at all.
bool takeWhole(xml::DocPtr& target, const char* rootName, const xml::DocPtr& source, const QList<xml::XmlNode>& nodes)
{
    if ((target && target.use_count() > 1) || (target && target->root() && target->root().firstChild()))
        return false;
    xml::XmlNode root = source->root();
    if (root.name() != QLatin1String(rootName) || root.hasAttributes())
        return false;
    for (xml::XmlNode node : source->topLevelNodes())
        if (!(node == root))
            node.unlinkAndFree();
    if (nodes.size() != root.childCount()) {
        for (xml::XmlNode child = root.firstChild(); child;) {
            xml::XmlNode next = child.nextSibling();
            if (!nodes.contains(child))
                child.unlinkAndFree();
            child = next;
        }
    }
    target = source;
    return true;
}

void merge(xml::DocPtr& target, const char* rootName, const xml::DocPtr& source, const char* sourceRoot,
           const char* entry)
{
    try {
        if (!source)
            return;
        const QList<xml::XmlNode> nodes = entriesOf(source, sourceRoot, entry);
        const bool take = source.get() == handedOver;
        if (take && takeWhole(target, rootName, source, nodes))
            return;
        xml::DocPtr working;
        if (!target || !target->root())
            working = xml::XmlDocument::create(QString::fromLatin1(rootName));
        else if (target.use_count() > 1)
            working = target->deepCopy();
        else
            working = target;
        xml::XmlNode root = working->root();
        for (const xml::XmlNode& node : nodes)
            root.appendChild(take ? working->adoptNode(node) : working->importNode(node));
        target = working;
    } catch (const xml::XmlException& e) {
        ShowMessage(e.displayText());
    }
}

struct RulesDocument {
    xml::DocPtr* global;
    const char* root;
};

// The order in which every load creates the rules documents.
const RulesDocument kRulesDocuments[] = {
    {&wodmeritdata, "merits"},
    {&wodequipmentdata, "equipment"},
    {&skilldata, "skills"},
    {&vicesvirtuesdata, "vicesvirtues"},
    {&wodSAdata, "supernaturaladvantage"},
    {&sknchngrmeritdata, "merits"},
    {&clanbloodlinedata, "clansbloodlines"},
    {&covenantsdata, "covenants"},
    {&disciplinedata, "disciplinesritualsdevotions"},
    {&vtrmeritdata, "merits"},
    {&wtfmeritdata, "merits"},
    {&wtfauspicetribedata, "auspicestribes"},
    {&wtfgiftdata, "gifts"},
    {&mtameritdata, "merits"},
    {&mtaarcanarotesdata, "arcanarotes"},
    {&mtapathorderdata, "pathsorders"},
    {&ctlmeritdata, "merits"},
    {&ctlcontractdata, "contracts"},
    {&ctlseemingkithcourtdata, "seemingkithcourt"},
    {&numinadata, "numina"},
};

}  // namespace

void LoadSkillData(const xml::DocPtr& s) { merge(skilldata, "skills", s, "skills", "skill"); }
void LoadVicesVirtues(const xml::DocPtr& s) { merge(vicesvirtuesdata, "vicesvirtues", s, "vicesvirtues", "*"); }
void LoadWoDMeritData(const xml::DocPtr& s) { merge(wodmeritdata, "merits", s, "merits", "merit"); }
void LoadWoDEquipmentData(const xml::DocPtr& s) { merge(wodequipmentdata, "equipment", s, "equipment", "*"); }
void LoadWoDSAData(const xml::DocPtr& s) { merge(wodSAdata, "supernaturaladvantage", s, "supernaturaladvantage", "*"); }
void LoadNumina(const xml::DocPtr& s) { merge(numinadata, "numina", s, "numina", "*"); }
void LoadClanBloodlineData(const xml::DocPtr& s) { merge(clanbloodlinedata, "clansbloodlines", s, "clansbloodlines", "*"); }
void LoadCovenantsData(const xml::DocPtr& s) { merge(covenantsdata, "covenants", s, "covenants", "covenant"); }
void LoadDisciplineData(const xml::DocPtr& s)
{
    merge(disciplinedata, "disciplinesritualsdevotions", s, "disciplinesritualsdevotions", "*");
}
void LoadVTRMeritData(const xml::DocPtr& s) { merge(vtrmeritdata, "merits", s, "merits", "merit"); }
void LoadAuspicesTribesData(const xml::DocPtr& s) { merge(wtfauspicetribedata, "auspicestribes", s, "auspicestribes", "*"); }
void LoadGiftsData(const xml::DocPtr& s) { merge(wtfgiftdata, "gifts", s, "giftsrites", "*"); }
void LoadWTFMeritData(const xml::DocPtr& s) { merge(wtfmeritdata, "merits", s, "merits", "merit"); }
void LoadArcanaRotes(const xml::DocPtr& s) { merge(mtaarcanarotesdata, "arcanarotes", s, "arcanaspells", "*"); }
void LoadPathOrderData(const xml::DocPtr& s) { merge(mtapathorderdata, "pathsorders", s, "pathsorders", "*"); }
void LoadMTAMeritData(const xml::DocPtr& s) { merge(mtameritdata, "merits", s, "merits", "merit"); }
void LoadContractData(const xml::DocPtr& s) { merge(ctlcontractdata, "contracts", s, "contracts", "*"); }
void LoadSeemingKithCourtData(const xml::DocPtr& s)
{
    merge(ctlseemingkithcourtdata, "seemingkithcourt", s, "seemingkithcourt", "*");
}
void LoadCTLMeritData(const xml::DocPtr& s) { merge(ctlmeritdata, "merits", s, "merits", "merit"); }
void LoadSkinchangerMeritData(const xml::DocPtr& s) { merge(sknchngrmeritdata, "merits", s, "merits", "merit"); }
void LoadBooksData(const xml::DocPtr& s) { merge(booksdata, "books", s, "books", "*"); }

void ResetRulesDocuments()
{
    xml::DocPtr first;
    for (const RulesDocument& d : kRulesDocuments) {
        *d.global = xml::XmlDocument::create(QString::fromLatin1(d.root));
        if (first)
            (*d.global)->shareNameTableWith(*first);
        else
            first = *d.global;
    }
}

void EnsureDocuments()
{
    if (!booksdata)
        booksdata = xml::XmlDocument::create(QStringLiteral("books"));
    if (!prefsdata)
        prefsdata = xml::XmlDocument::create();
    for (const RulesDocument& d : kRulesDocuments)
        if (!*d.global)
            *d.global = xml::XmlDocument::create(QString::fromLatin1(d.root));
}

void ReleaseDocuments()
{
    for (const RulesDocument& d : kRulesDocuments)
        d.global->reset();
    booksdata.reset();
    prefsdata.reset();
}

SourceHandOver::SourceHandOver(const xml::DocPtr& source) { handedOver = source.get(); }
SourceHandOver::~SourceHandOver() { handedOver = nullptr; }

void SetMessageHandler(MessageHandler handler) { messageHandler() = std::move(handler); }

void ShowMessage(const QString& text)
{
    if (messageHandler())
        messageHandler()(text);
    else
        qWarning().noquote() << text;
}

}  // namespace Data
