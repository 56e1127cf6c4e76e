#pragma once

// The Data module: the shared rules documents, the sourcebook list and the preferences,
// and the helpers every sheet, reader and writer uses. This half needs no window; the
// half that shows dialogs or touches menus and fields is in data/DataUi.h.

#include "data/core/StyledText.h"
#include "platform/core/Xml.h"

#include <QByteArray>
#include <QImage>
#include <QList>
#include <QString>

#include <functional>

namespace Data {

// ---- Rules documents. Every load replaces each of them, and every merge stores a new
// document in its global: take a document from its global at each use.
extern xml::DocPtr skilldata;                // root "skills"
extern xml::DocPtr vicesvirtuesdata;         // "vicesvirtues"
extern xml::DocPtr wodmeritdata;             // "merits"
extern xml::DocPtr wodequipmentdata;         // "equipment"
extern xml::DocPtr wodSAdata;                // "supernaturaladvantage"
extern xml::DocPtr numinadata;               // "numina"
extern xml::DocPtr clanbloodlinedata;        // "clansbloodlines"
extern xml::DocPtr covenantsdata;            // "covenants"
extern xml::DocPtr disciplinedata;           // "disciplinesritualsdevotions"
extern xml::DocPtr vtrmeritdata;             // "merits"
extern xml::DocPtr wtfauspicetribedata;      // "auspicestribes"
extern xml::DocPtr wtfgiftdata;              // "gifts" (its files have the root "giftsrites")
extern xml::DocPtr wtfmeritdata;             // "merits"
extern xml::DocPtr mtaarcanarotesdata;       // "arcanarotes" (its files: "arcanaspells")
extern xml::DocPtr mtapathorderdata;         // "pathsorders"
extern xml::DocPtr mtameritdata;             // "merits"
extern xml::DocPtr ctlcontractdata;          // "contracts"
extern xml::DocPtr ctlseemingkithcourtdata;  // "seemingkithcourt"
extern xml::DocPtr ctlmeritdata;             // "merits"
extern xml::DocPtr sknchngrmeritdata;        // "merits"
extern xml::DocPtr booksdata;                // "books": the sourcebook list
extern xml::DocPtr prefsdata;                // "Gloamhold"; without a root until a preferences file exists

// Set by the character manager's "Move this window" box, read by Reorder Windows.
extern bool characterWindowDrag;

// ---- Merge loaders: each copies the matching top-level entries of a parsed rules file
// to the end of its document. The source is only read. An XML error is shown and the
// loader returns normally, leaving the previous document in the global.
void LoadSkillData(const xml::DocPtr& source);
void LoadVicesVirtues(const xml::DocPtr& source);
void LoadWoDMeritData(const xml::DocPtr& source);
void LoadWoDEquipmentData(const xml::DocPtr& source);
void LoadWoDSAData(const xml::DocPtr& source);
void LoadNumina(const xml::DocPtr& source);
void LoadClanBloodlineData(const xml::DocPtr& source);
void LoadCovenantsData(const xml::DocPtr& source);
void LoadDisciplineData(const xml::DocPtr& source);
void LoadVTRMeritData(const xml::DocPtr& source);
void LoadAuspicesTribesData(const xml::DocPtr& source);
void LoadGiftsData(const xml::DocPtr& source);
void LoadWTFMeritData(const xml::DocPtr& source);
void LoadArcanaRotes(const xml::DocPtr& source);
void LoadPathOrderData(const xml::DocPtr& source);
void LoadMTAMeritData(const xml::DocPtr& source);
void LoadContractData(const xml::DocPtr& source);
void LoadSeemingKithCourtData(const xml::DocPtr& source);
void LoadCTLMeritData(const xml::DocPtr& source);
void LoadSkinchangerMeritData(const xml::DocPtr& source);
void LoadBooksData(const xml::DocPtr& source);

// While one of these lives, the loaders may move the entries out of that source instead
// of copying them. The data load hands over each file it parsed privately for the last
// loader the file feeds; every other caller's source is only read.
class SourceHandOver {
public:
    explicit SourceHandOver(const xml::DocPtr& source);
    ~SourceHandOver();
    SourceHandOver(const SourceHandOver&) = delete;
    SourceHandOver& operator=(const SourceHandOver&) = delete;
};

// Stores a new document holding only its root element in each of the twenty rules
// documents, in the order every load creates them.
void ResetRulesDocuments();
// Gives every document global that is still empty its document (with its root), so
// queries keep working even when the first load stopped early.
void EnsureDocuments();
// Releases every document (program end).
void ReleaseDocuments();

// ---- Messages. The Data module's message boxes go through this handler; the program
// routes it to its dialogs (data/DataUi.h does that when it is linked in).
using MessageHandler = std::function<void(const QString&)>;
void SetMessageHandler(MessageHandler handler);
void ShowMessage(const QString& text);

// ---- Health track: cells 0 empty, 1 bashing, 2 lethal, 3 aggravated. Both return a
// new track of the same length, sorted worst first; kinds "bash", "lethal", "agg" and
// (healing only) "all", compared ignoring case.
QList<int> AddDamageToArray(const QList<int>& track, int size, const QString& kind);
QList<int> HealDamageToArray(const QList<int>& track, int size, const QString& kind);

// ---- Styled text in a character document: appends to parent a line end and four
// blanks, then element `name` (styled="True") holding the paragraphs as `p` and the
// runs as `sr` elements.
void ConvertStyledTextToXML(const StyledText& text, const xml::DocPtr& document, xml::XmlNode parent,
                            const QString& name);
// One run per `sr` element, in list order.
StyledText ConvertXMLToStyledText(const QList<xml::XmlNode>& runs);

// ---- Pictures as text: base64 of the PNG bytes, in lines of 76 characters.
// A portrait never needs more; a hostile file must not make us allocate gigabytes.
inline constexpr qsizetype kMaxPictureBytes = 64 * 1024 * 1024;
inline constexpr qint64 kMaxPicturePixels = 64LL * 1024 * 1024;
inline constexpr int kMaxPictureSide = 16384;
QString EncodePicture(const QImage& picture);
// A null image when the bytes hold no readable PNG or a picture too large to hold.
QImage DecodePicture(const QByteArray& pngBytes);

}  // namespace Data
