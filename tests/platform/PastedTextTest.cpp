// Text pasted or dropped into the program's text areas from outside: its words arrive, the
// pictures, stylesheets and backgrounds it names are never read, and nothing standing for a
// picture reaches the field or the saved file.

#include "data/EditStyledField.h"
#include "sheets/common/CharacterSheet.h"
#include "sheets/common/TabPanel.h"
#include "windows/DescriptionWindows.h"
#include "windows/DiceWindow.h"

#include "TestSupport.h"

#include <QApplication>
#include <QBuffer>
#include <QClipboard>
#include <QDropEvent>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTextEdit>
#include <QUrl>

#include <sys/stat.h>

#include <functional>
#include <memory>

#include <gtest/gtest.h>

using testsupport::dialogs;

namespace {

// Qt puts this character, U+FFFC, into a document's text wherever an inline picture stands, and
// toPlainText() keeps it. Searching for it therefore finds a leftover picture even if its image
// format is gone.
const QChar kObject = QChar::ObjectReplacementCharacter;

// The files outside text names: a FIFO nothing may open, and a red picture nothing may show.
struct Named {
    QString fifo;
    QString red;
};

// The picture is encoded in memory, so the same bytes can be written to a file or embedded in a
// data URL. PNG is lossless, so a decoded pixel is again exactly 255, 0, 0, well inside the limits
// showsRed() uses.
QByteArray redPng()
{
    QImage red(48, 48, QImage::Format_RGB32);
    red.fill(QColor(255, 0, 0));
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    red.save(&buffer, "PNG");
    return bytes;
}

// Formats in the order the source offers them.
QMimeData* offering(const QList<std::pair<QString, QByteArray>>& formats)
{
    // The caller owns the result: paste() hands it on to the clipboard, and drop() deletes it when
    // it returns.
    auto* data = new QMimeData;
    for (const auto& [format, bytes] : formats)
        data->setData(format, bytes);
    return data;
}

QMimeData* html(const QString& markup, const QString& text)
{
    return offering({{QStringLiteral("text/html"), markup.toUtf8()}, {QStringLiteral("text/plain"), text.toUtf8()}});
}

// Markdown offered first, as some editors do, before the plain text.
QMimeData* markdown(const QString& markup, const QString& text)
{
    return offering({{QStringLiteral("text/markdown"), markup.toUtf8()}, {QStringLiteral("text/plain"), text.toUtf8()}});
}

QString base64(const QByteArray& bytes) { return QString::fromLatin1(bytes.toBase64()); }

// What a styled field of the program puts on the clipboard when its styled text is copied.
QMimeData* ownCopy(const Named&)
{
    EditStyledField from;
    from.setHtml(QStringLiteral("<p>Grey <b>hollow</b> <span style='color:#a01010; font-size:15pt'>ridge</span></p>"
                                "<p><i>second</i> line</p>"));
    // copy() acts on the selection only, so without selectAll() it would put nothing on the
    // clipboard.
    from.selectAll();
    from.copy();
    const QMimeData* copied = QApplication::clipboard()->mimeData();
    // The clipboard owns what copy() put there and drops it when paste() sets new contents, so
    // each format's bytes are copied into an object of our own.
    auto* data = new QMimeData;
    for (const QString& format : copied->formats())
        data->setData(format, copied->data(format));
    return data;
}

// One piece of outside text and what must come of it. make builds fresh data on each call, because
// both ways of sending use the data up.
struct Source {
    const char* name;
    std::function<QMimeData*(const Named&)> make;
    QStringList words;           // each arrives
    // Null means the weight is not checked at all.
    const char* bold = nullptr;  // arrives bold where the field takes the source's markup
    bool markdown = false;       // every field takes it as Markdown; else only a rich text field as HTML
    bool asQtDoes = false;       // nothing to leave out: the field holds exactly what Qt's own would
};

// Each entry is sent to each target twice, once pasted and once dropped. Members left out keep the
// defaults in Source, so an entry without .markdown or .asQtDoes is treated as ordinary HTML with
// something to strip.
const Source kSources[] = {
    {.name = "Markdown first showing the FIFO and a red picture",
     .make = [](const Named& n) {
         // Both paths go in through one arg() call, which replaces %1 and %2 in a single pass. A
         // percent sign in the first path can then not be taken for a placeholder.
         return markdown(QStringLiteral("Moonlit **glade** ![x](%1) ![y](%2) beyond").arg(n.fifo, n.red),
                         "Moonlit glade beyond");
     },
     .words = {"Moonlit", "glade", "beyond"}, .bold = "glade", .markdown = true},
    {.name = "Markdown first whose HTML shows the FIFO and imports it as a stylesheet",
     .make = [](const Named& n) {
         // A single arg() fills every %1, so the picture, the span's background and the imported
         // stylesheet all name the FIFO.
         return markdown(QStringLiteral("Silver <img src=\"%1\"/> **thorn** <span style=\"background-image: url(%1)\">"
                                        "pact</span> <style>@import url(%1);</style> kept")
                             .arg(n.fifo),
                         "Silver thorn pact kept");
     },
     .words = {"Silver", "thorn", "pact", "kept"}, .bold = "thorn", .markdown = true},
    {.name = "HTML showing the FIFO",
     .make = [](const Named& n) {
         return html(QStringLiteral("<p>Howling <img src=\"%1\"> wind</p>").arg(n.fifo), "Howling wind");
     },
     .words = {"Howling", "wind"}},
    {.name = "HTML showing a local red picture",
     .make = [](const Named& n) {
         return html(QStringLiteral("<p>Ashen <img src=\"%1\"> bough</p>").arg(n.red), "Ashen bough");
     },
     .words = {"Ashen", "bough"}},
    {.name = "HTML showing a red picture by a file URL",
     .make = [](const Named& n) {
         const QString url = QUrl::fromLocalFile(n.red).toString();
         return html(QStringLiteral("<p>Antler <img src=\"%1\"> crown</p>").arg(url), "Antler crown");
     },
     .words = {"Antler", "crown"}},
    {.name = "HTML showing a red picture by a data URL",
     .make = [](const Named&) {
         // The picture travels inside the markup, so no file would be opened to show it. Only the
         // checks for a picture in the document and for red on the screen can notice it.
         return html(QStringLiteral("<p>Tidal <img src=\"data:image/png;base64,%1\"> pool</p>").arg(base64(redPng())),
                     "Tidal pool");
     },
     .words = {"Tidal", "pool"}},
    {.name = "HTML showing a drawing by a data URL that shows the FIFO",
     .make = [](const Named& n) {
         // The drawing arrives inline, but the FIFO it names would be opened if something rendered
         // it, so the count of readers matters here as well as the picture checks.
         const QString drawing = base64(testsupport::drawingShowing(n.fifo));
         return html(QStringLiteral("<p>Bramble <img src=\"data:image/svg+xml;base64,%1\"> gate</p>").arg(drawing),
                     "Bramble gate");
     },
     .words = {"Bramble", "gate"}},
    {.name = "HTML whose stylesheets are the FIFO",
     .make = [](const Named& n) {
         return html(QStringLiteral("<html><head><link rel=\"stylesheet\" href=\"%1\"><style>@import url(%1);</style>"
                                    "</head><body><p>Cairn <b>stone</b></p></body></html>")
                         .arg(n.fifo),
                     "Cairn stone");
     },
     .words = {"Cairn", "stone"}, .bold = "stone"},
    {.name = "HTML whose backgrounds are the FIFO",
     .make = [](const Named& n) {
         // The FIFO is named at five levels: body, paragraph, span, table and cell.
         return html(QStringLiteral("<body background=\"%1\"><p style=\"background-image: url(%1)\">Ember <span "
                                    "style=\"background-image: url(%1)\">road</span></p><table background=\"%1\">"
                                    "<tr><td background=\"%1\">Ferry</td></tr></table></body>")
                         .arg(n.fifo),
                     "Ember road Ferry");
     },
     .words = {"Ember", "road", "Ferry"}},
    // A piece whose background picture is cleared often takes the format of its neighbour, and
    // Qt merges the two pieces: the clean-up must not be walking them then.
    {.name = "Markdown first with a background picture on a word between plain ones",
     .make = [](const Named&) {
         // The picture's name is a bare relative one because this case is about merging pieces,
         // not reading files. The expected text is one whole phrase, so a piece lost or doubled in
         // the middle fails the test.
         return markdown(QStringLiteral("Dice <span style=\"background-image:url(x.png)\">rolled</span> well"),
                         "Dice rolled well");
     },
     .words = {"Dice rolled well"}, .markdown = true},
    {.name = "HTML with a background on a word between plain ones",
     .make = [](const Named&) {
         return html(QStringLiteral("<p>Rage <span style=\"background:url(bg.gif)\">and</span> fury</p>"), "Rage and fury");
     },
     .words = {"Rage and fury"}},
    {.name = "HTML with background pictures on words in a row, at a block's ends and in a table cell",
     .make = [](const Named& n) {
         // The spans around "on" and "the" touch, so two pieces with backgrounds follow each other
         // directly and the expected text reads "onthe". Others open a block, close one, or sit in
         // a table cell. Each expected phrase is the full text of one block.
         return html(QStringLiteral("<p><span style=\"background-image:url(%1)\">Dusk</span> falls <span "
                                    "style=\"background-image:url(%1)\">on</span><span style=\"background:url(%1)\">"
                                    "the</span> <span style=\"background-image:url(%1)\">moor</span></p>"
                                    "<table><tr><td>Grim <span style=\"background-image:url(%1)\">hound</span> "
                                    "bays</td><td><span style=\"background:url(%1)\">Lone</span> <b>crow</b></td></tr>"
                                    "</table><p>Last <span style=\"background-image:url(%1)\">light</span></p>")
                         .arg(n.fifo),
                     "Dusk falls onthe moor\nGrim hound bays\nLone crow\nLast light");
     },
     .words = {"Dusk falls onthe moor", "Grim hound bays", "Lone crow", "Last light"}, .bold = "crow"},
    {.name = "Markdown first with background pictures on words in a row and at a block's ends",
     .make = [](const Named& n) {
         return markdown(QStringLiteral("<span style=\"background-image:url(%1)\">Cold</span> iron <span "
                                        "style=\"background-image:url(%1)\">binds</span><span "
                                        "style=\"background:url(%1)\">the</span> <span "
                                        "style=\"background-image:url(%1)\">fae</span>")
                             .arg(n.fifo),
                         "Cold iron bindsthe fae");
     },
     .words = {"Cold iron bindsthe fae"}, .markdown = true},
    {.name = "HTML showing many pictures, side by side and apart",
     .make = [](const Named& n) {
         // The text holds 600 pictures: 300 with nothing between them, then 300 each followed by a
         // space. The first run is one unbroken stretch of picture characters, while the second
         // alternates pictures and text.
         const QString picture = QStringLiteral("<img src=\"%1\">").arg(n.fifo);
         return html(QStringLiteral("<p>Crowded %1 hall %2 door</p>").arg(picture.repeated(300), (picture + u' ').repeated(300)),
                     "Crowded hall door");
     },
     .words = {"Crowded", "hall", "door"}},
    {.name = "plain words",
     .make = [](const Named&) { return offering({{"text/plain", "Quiet river\nsecond line"}}); },
     .words = {"Quiet river", "second line"}, .asQtDoes = true},
    {.name = "styled HTML words",
     .make = [](const Named&) { return html(QStringLiteral("<p>Iron <b>oath</b> <i>kept</i></p>"), "Iron oath kept"); },
     .words = {"Iron", "oath", "kept"}, .bold = "oath", .asQtDoes = true},
    {.name = "the program's own copy of a styled field", .make = ownCopy,
     .words = {"Grey", "hollow", "ridge", "second line"}, .bold = "hollow", .asQtDoes = true},
};

// Where the text goes: its field, and the file its window saves the field to (empty when the
// window saves nothing).
struct Opened {
    QWidget* window = nullptr;
    QAbstractScrollArea* field = nullptr;
    // Kept separately because QTextEdit and QPlainTextEdit each have a document(), but their
    // common base QAbstractScrollArea has none. It belongs to the field.
    QTextDocument* document = nullptr;
    // Decides whether bold is expected from an HTML source; for Markdown sources it is not
    // consulted.
    bool takesHtml = false;
    std::function<QString()> saved;
};

QAbstractScrollArea* showOnItsPage(sheets::CharacterSheet& sheet, const char* name)
{
    // A name that matches no control gives null, which is passed back for the test's own assertion
    // to report.
    auto* field = sheet.findControl<QAbstractScrollArea>(QLatin1String(name));
    auto* tabs = sheet.findControl<sheets::TabPanel>(QStringLiteral("TabPanel1"));
    if (field && tabs)
        tabs->setValue(tabs->pageOf(field) - 1);
    return field;
}

// The line must be one of the labels in everyLine(), since the sheet is used without a null check.
// A wrong field name is milder: field and document stay null and the test stops at its assertion.
Opened sheetField(const char* line, const char* name, const QString& file)
{
    sheets::CharacterSheet* sheet = nullptr;
    for (const testsupport::LineSheet& l : testsupport::everyLine())
        if (qstrcmp(l.label, line) == 0)
            sheet = l.make();
    sheet->show();
    Opened o;
    o.window = sheet;
    o.field = showOnItsPage(*sheet, name);
    if (auto* edit = qobject_cast<QTextEdit*>(o.field))
        o.document = edit->document();
    else if (auto* area = qobject_cast<QPlainTextEdit*>(o.field))
        o.document = area->document();
    // The path is captured by value because the parameter is only a reference. The sheet is
    // captured as a bare pointer, so this may be called only while the window exists.
    o.saved = [sheet, file] {
        // The path is set before the save action so that the save goes to the test's file, which
        // is then read back as UTF-8.
        sheet->saveaspath = file;
        sheet->FileSave_Action();
        return QString::fromUtf8(testsupport::readBytes(file));
    };
    return o;
}

struct Target {
    // Also becomes the last part of the test's name, so it must be unique and hold only letters,
    // digits and underscores, as GoogleTest requires.
    const char* name;
    std::function<Opened(const QString& file)> open;
};

const Target kTargets[] = {
    {"MortalNotes", [](const QString& file) { return sheetField("Mortal", "NotesField", file); }},
    {"WerewolfRites", [](const QString& file) { return sheetField("Werewolf", "RitesField", file); }},
    {"GiftInformation",
     [](const QString&) {
         // The window comes from instance(), so it is not necessarily new. The test clears the
         // field before each source, so text left in it does no harm.
         GiftsRitesInfoWindow* window = GiftsRitesInfoWindow::instance();
         Opened o;
         o.window = window;
         o.field = window->EditField1;
         o.document = window->EditField1->document();
         // This is the one target where HTML must keep its bold words.
         o.takesHtml = true;
         return o;
     }},
    {"DiceResults",
     [](const QString&) {
         auto* window = new DiceWindow;
         window->show();
         Opened o;
         o.window = window;
         o.field = window->ResultsField;
         o.document = window->ResultsField->document();
         return o;
     }},
};

// Sends a real Ctrl+V instead of calling the field's paste slot, so the field's own key handling
// is tested too. The clipboard takes ownership of the data.
void paste(QAbstractScrollArea* field, QMimeData* data)
{
    QApplication::clipboard()->setMimeData(data);
    field->setFocus();
    QTest::keyClick(field, Qt::Key_V, Qt::ControlModifier);
}

void drop(QAbstractScrollArea* field, QMimeData* data)
{
    // Drag events only borrow their data. Owning it here, declared before the events, keeps it
    // alive through all three and frees it even if the assertion below returns early.
    const std::unique_ptr<QMimeData> owned(data);
    // A scroll area gets its drag events through its viewport, so they are sent there and not to
    // the field itself.
    QWidget* onto = field->viewport();
    const QPoint at(10, 10);
    QDragEnterEvent enter(at, Qt::CopyAction, data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(onto, &enter);
    // A failed assertion leaves only this function. The test goes on, and its checks then run on a
    // field that received nothing.
    ASSERT_TRUE(enter.isAccepted());
    QDragMoveEvent move(at, Qt::CopyAction, data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(onto, &move);
    QDropEvent dropped(QPointF(at), Qt::CopyAction, data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(onto, &dropped);
}

struct Event {
    const char* name;
    void (*send)(QAbstractScrollArea*, QMimeData*);
};
const Event kEvents[] = {{"paste", paste}, {"drop", drop}};

bool showsRed(const QImage& shown)
{
    const QImage image = shown.convertToFormat(QImage::Format_RGB32);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            // One matching pixel is enough. The test picture's 255, 0, 0 matches, while the dark
            // red text in ownCopy(), #a01010 or 160, 16, 16, does not because its red is not above
            // 200.
            if (c.red() > 200 && c.green() < 60 && c.blue() < 60)
                return true;
        }
    return false;
}

// A picture or a background picture anywhere in the text.
bool holdsPicture(const QTextDocument& document)
{
    // Walking by block also reaches the text inside table cells, since a cell's content is made of
    // blocks of the same document.
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        // The block's own formats are checked apart from its fragments because an empty block has
        // no fragments. The property is looked for rather than a loaded picture, so a mere name
        // left behind counts even if nothing could be read from it.
        if (block.blockFormat().hasProperty(QTextFormat::BackgroundImageUrl) ||
            block.charFormat().hasProperty(QTextFormat::BackgroundImageUrl))
            return true;
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextCharFormat format = it.fragment().charFormat();
            if (format.isImageFormat() || format.hasProperty(QTextFormat::BackgroundImageUrl))
                return true;
        }
    }
    return false;
}

bool arrivesBold(const QTextDocument& document, const QString& word)
{
    // Finds the first match only, so the word should not also stand earlier in the text in another
    // weight.
    QTextCursor found = document.find(word, 0, QTextDocument::FindCaseSensitively);
    if (found.isNull())
        return false;
    found.clearSelection();  // the format of the word's last character
    return found.charFormat().fontWeight() >= QFont::Bold;
}

// What Qt's own text areas make of the same data.
struct QtsTextEdit : QTextEdit {
    using QTextEdit::insertFromMimeData;
};
// insertFromMimeData() is protected in Qt's classes. The using declarations make it public without
// changing what it does, so these two behave exactly as Qt's own fields.
struct QtsPlainTextEdit : QPlainTextEdit {
    using QPlainTextEdit::insertFromMimeData;
};

QString asQtHasIt(const Opened& o, const QMimeData& data)
{
    if (auto* edit = qobject_cast<QTextEdit*>(o.field)) {
        QtsTextEdit own;
        // Rich text acceptance and font are copied from the real field because both affect the
        // HTML compared later: the first decides whether markup or plain text is inserted, and the
        // font is written into the output of toHtml().
        own.setAcceptRichText(edit->acceptRichText());
        own.setFont(edit->font());
        own.insertFromMimeData(&data);
        return own.toHtml();
    }
    QtsPlainTextEdit own;
    own.setFont(o.field->font());
    own.insertFromMimeData(&data);
    return own.document()->toHtml();
}

class PastedText : public ::testing::TestWithParam<Target> {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        named.fifo = dir.filePath(QStringLiteral("pipe"));
        named.red = dir.filePath(QStringLiteral("red.png"));
        // A FIFO makes an unwanted read visible: opening it for reading shows up as a reader,
        // where reading a plain file would leave no trace.
        ASSERT_EQ(mkfifo(QFile::encodeName(named.fifo).constData(), 0600), 0);
        testsupport::writeBytes(named.red, redPng());
    }
    void TearDown() override
    {
        // Windows are closed before the messages are checked, so a dialog raised by closing also
        // fails the test. It also happens before the temporary folder is removed with the fixture.
        testsupport::closeAllWindows();
        EXPECT_TRUE(dialogs().takeMessages().isEmpty());
    }

    QTemporaryDir dir;
    Named named;
};

}  // namespace

TEST_P(PastedText, WordsArriveAndNothingTheyNameIsRead)
{
    // The watch starts before the window opens, so a read during opening is counted too.
    testsupport::FifoWatch watch(named.fifo);
    const Opened o = GetParam().open(dir.filePath(QStringLiteral("saved.xml")));
    ASSERT_TRUE(o.field && o.document);
    // setFocus() in paste() takes effect only in the active window.
    QApplication::setActiveWindow(o.window);
    for (const Event& event : kEvents) {
        for (const Source& source : kSources) {
            SCOPED_TRACE(QStringLiteral("%1 of %2").arg(event.name, source.name).toStdString());
            // Called by name because QAbstractScrollArea has no clear(), while both kinds of text
            // field have it as a slot.
            QMetaObject::invokeMethod(o.field, "clear");
            // Comparing with the count taken here pins a read on the source that caused it, and
            // later sources do not fail for it again.
            const int readersBefore = watch.readers();
            QMimeData* data = source.make(named);
            // Must come before sending: paste() gives the data away and drop() deletes it, so it
            // cannot be used afterwards.
            const QString qtsOwn = source.asQtDoes ? asQtHasIt(o, *data) : QString();
            event.send(o.field, data);
            QApplication::processEvents();

            const QString text = o.document->toPlainText();
            for (const QString& word : source.words)
                EXPECT_TRUE(text.contains(word)) << qPrintable(word) << " in " << qPrintable(text);
            EXPECT_FALSE(text.contains(kObject));
            EXPECT_FALSE(holdsPicture(*o.document));
            // grab() paints the field, so a picture that is only loaded for layout or painting is
            // fetched here. The reader count must therefore be checked after it.
            EXPECT_FALSE(showsRed(o.field->grab().toImage()));
            EXPECT_EQ(watch.readers(), readersBefore) << "the FIFO was opened";
            // Markdown must keep its bold word in every field, HTML only where the field takes it.
            // So "glade" is checked in all targets, but "stone" only in GiftInformation.
            if (source.bold && (source.markdown || o.takesHtml)) {
                EXPECT_TRUE(arrivesBold(*o.document, QLatin1String(source.bold))) << source.bold;
            }
            if (source.asQtDoes) {
                EXPECT_EQ(o.document->toHtml(), qtsOwn);
            }
            if (auto* styled = qobject_cast<EditStyledField*>(o.field)) {
                EXPECT_FALSE(styled->styledText().text().contains(kObject));
            }
            if (o.saved) {
                const QString saved = o.saved();
                // Phrases are split so that the check does not depend on how the file writes
                // spaces or changes of style: "Quiet river" is looked for as "Quiet" and "river".
                for (const QString& word : source.words)
                    for (const QString& part : word.split(QLatin1Char(' ')))
                        EXPECT_TRUE(saved.contains(part)) << qPrintable(part);
                EXPECT_FALSE(saved.contains(kObject));
            }
        }
    }
    // Catches reads outside the span checked for each source, such as one during opening or
    // saving. A read while saving would otherwise be hidden in the next source's starting count.
    EXPECT_EQ(watch.readers(), 0);
}

// Names each run after its target, as in
// Fields/PastedText.WordsArriveAndNothingTheyNameIsRead/MortalNotes, where GoogleTest would
// otherwise use a bare index.
INSTANTIATE_TEST_SUITE_P(Fields, PastedText, ::testing::ValuesIn(kTargets),
                         [](const ::testing::TestParamInfo<Target>& info) { return std::string(info.param.name); });
