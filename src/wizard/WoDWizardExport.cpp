// Finish: the wizard's state becomes a character document of its line, which opens through
// the same reader as any character file.

#include "wizard/WoDWizard.h"

#include "app/App.h"
#include "app/WaitWindow.h"
#include "platform/Dialogs.h"
#include "platform/core/FileWriter.h"
#include "platform/core/Paths.h"
#include "wizard/core/WizardDocument.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QTemporaryFile>

namespace {

// The wait window is hidden again on every way out, an error passing through included.
struct WaitShown {
    WaitShown() { WaitWindow::instance()->showNow(); }
    ~WaitShown()
    {
        // Asks for an existing window instead of instance(), and does nothing if it is already
        // gone.
        if (WaitWindow* wait = WaitWindow::existing())
            wait->hide();
    }
};

// Ignores case, so "vampire" and "Vampire" choose the same branch in newCharacter and
// CharacterDocument.
bool isLine(const QString& type, const char* line) { return type.compare(QLatin1String(line), Qt::CaseInsensitive) == 0; }

}  // namespace

// Tries the control as a field, a popup and a label in turn. Any other kind, or a null control,
// gives an empty string, so a mistyped name ends up as missing text and not as an error.
QString WoDWizard::controlText(const QString& name, int index) const
{
    QWidget* control = findControl<QWidget>(name, index);
    if (auto* field = qobject_cast<QLineEdit*>(control))
        return field->text();
    // A popup with no row chosen counts as empty, whatever text it shows.
    if (auto* popup = qobject_cast<QComboBox*>(control))
        return popup->currentIndex() >= 0 ? popup->currentText() : QString();
    if (auto* label = qobject_cast<QLabel*>(control))
        return label->text();
    return {};
}

wizard::NewCharacter WoDWizard::newCharacter() const
{
    wizard::NewCharacter c;
    c.type = chCharacterType;
    c.name = controlText(QStringLiteral("NameField"));
    c.player = controlText(QStringLiteral("PlayerField"));
    c.chronicle = controlText(QStringLiteral("ChronicleField"));
    c.characterConcept = controlText(QStringLiteral("ConceptField"));
    c.virtue = controlText(QStringLiteral("VirtuePopup"));
    c.vice = controlText(QStringLiteral("VicePopup"));
    c.favoredAttribute = chAttributeBonus;
    // Three of the four cells are copied, and eight of the nine for skills: the spare last cell
    // stays behind.
    std::copy_n(chMentalAttributes.begin(), 3, c.mentalAttributes.begin());
    std::copy_n(chPhysicalAttributes.begin(), 3, c.physicalAttributes.begin());
    std::copy_n(chSocialAttributes.begin(), 3, c.socialAttributes.begin());
    std::copy_n(chMentalSkills.begin(), 8, c.mentalSkills.begin());
    std::copy_n(chPhysicalSkills.begin(), 8, c.physicalSkills.begin());
    std::copy_n(chSocialSkills.begin(), 8, c.socialSkills.begin());
    for (int i = 0; i < 8; ++i) {
        c.mentalSkillTexts[i] = controlText(QStringLiteral("MentalSkillText"), i);
        c.physicalSkillTexts[i] = controlText(QStringLiteral("PhysicalSkillText"), i);
        c.socialSkillTexts[i] = controlText(QStringLiteral("SocialSkillText"), i);
        c.mentalSpecialties[i] = controlText(QStringLiteral("MentalSkill"), i);
        c.physicalSpecialties[i] = controlText(QStringLiteral("PhysicalSkill"), i);
        c.socialSpecialties[i] = controlText(QStringLiteral("SocialSkill"), i);
        c.meritNames[i] = controlText(QStringLiteral("MeritField"), i);
        c.meritValues[i] = chMerit[i];
    }
    c.freeSpecialtySkill = controlText(QStringLiteral("SpecialtyPopup"));
    c.freeSpecialty = controlText(QStringLiteral("SpecialtyField"));
    // Each line keeps its own trait in its own cell. A mortal, a ghoul and a type that matches
    // none of these names take chMorality.
    c.morality = isLine(chCharacterType, "Vampire")    ? chHumanity
                 : isLine(chCharacterType, "Mage")     ? chWisdom
                 : isLine(chCharacterType, "Werewolf") ? chHarmony
                                                       : chMorality;
    c.health = chHealth;
    c.willpower = chWillpower;
    // These four are taken as the text their fields show, unlike health and willpower above, which
    // come from the wizard's numbers.
    c.size = controlText(QStringLiteral("SizeField"));
    c.defense = controlText(QStringLiteral("DefenseField"));
    c.initiative = controlText(QStringLiteral("InitiativeModField"));
    c.speed = controlText(QStringLiteral("SpeedField"));
    return c;
}

xml::DocPtr WoDWizard::CharacterDocument()
{
    charfile::Writer w = wizard::writeCommonBody(newCharacter());
    const xml::DocPtr doc = w.document();
    // The additions go into the same document behind the common body. A mortal matches no branch
    // and keeps the common body alone.
    if (isLine(chCharacterType, "Vampire"))
        ExportVampireTemplate(*doc);
    else if (isLine(chCharacterType, "Ghoul"))
        ExportGhoulTemplate(*doc);
    else if (isLine(chCharacterType, "Werewolf"))
        ExportWerewolfTemplate(*doc);
    else if (isLine(chCharacterType, "Mage"))
        ExportMageTemplate(*doc);
    return doc;
}

bool WoDWizard::ExportCharacter()
{
    QByteArray text;
    try {
        // The text is complete before a file exists, so an XML error leaves nothing to clean up.
        text = wizard::fileText(*CharacterDocument());
    } catch (const xml::XmlException& e) {
        platform::MsgBox(e.displayText(), this);
        return false;
    }
    // A name of its own in our private folder: an earlier wizard's sheet or another user
    // never meets this file, and it goes once the sheet has read it.
    QTemporaryFile file(platform::paths::tempFolder() + QStringLiteral("/tempchar-XXXXXX.xml"));
    QString error;
    // When open() fails, writeAll never runs and error stays empty; the message then takes its
    // cause from the file object.
    if (!file.open() || !platform::writeAll(file, text, &error)) {
        platform::MsgBox(platform::withCause(writeProblemMessage(), error.isEmpty() ? file.errorString() : error),
                         this);
        return false;
    }
    // Closing flushes the text for the reader, which opens the file by name. The file itself stays
    // until the file object is destroyed on return, after the sheet has loaded.
    file.close();
    WaitShown wait;
    return App::instance()->LoadXMLSheet(file.fileName(), App::Opening::NewCharacter) != nullptr;
}

void WoDWizard::FinishButton_Action()
{
    // After a failure the wizard stays open with everything entered, so the user can press Finish
    // again.
    if (ExportCharacter())
        close();
}
