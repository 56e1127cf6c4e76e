#pragma once

// The character creation wizard: five pages that lead from identity and attributes through
// skills, a supernatural template and merits to the derived traits. It never fills a sheet
// itself: it writes a character file of the chosen line and opens that as an ordinary sheet.
// It answers no menu item and asks nothing when it closes; several may be open at once, each
// with its own state. The form itself is the table in WoDWizardForm.cpp.

#include "platform/core/MenuItem.h"
#include "sheets/common/FormWindow.h"
#include "wizard/core/LineAdditions.h"
#include "sheets/common/core/CharacterFile.h"
#include "wizard/core/WizardDocument.h"

#include <QList>
#include <QRect>
#include <QSize>
#include <QString>

class QGroupBox;
namespace sheets {
class PopupMenu;
}

#include <array>
#include <vector>

class WoDWizard : public sheets::FormWindow {
    Q_OBJECT
public:
    explicit WoDWizard(QWidget* parent = nullptr);
    ~WoDWizard() override;

    // A new wizard, shown in front: the "Character Creator..." command and the start
    // window's wizard button.
    static WoDWizard* Open();

    // The form's rows and events (WoDWizardForm.cpp).
    static const std::vector<sheets::ControlSpec>& formTable();
    std::vector<sheets::EventSpec> formEvents();

    // --- wizard state: one spare cell beyond the rows that use each array -----------------
    std::array<int, 4> chMentalAttributes{};    // Intelligence, Wits, Resolve
    std::array<int, 4> chPhysicalAttributes{};  // Strength, Dexterity, Stamina
    std::array<int, 4> chSocialAttributes{};    // Presence, Manipulation, Composure
    QString attributeSet;                       // group of the attribute row clicked last
    std::array<int, 9> chMentalSkills{};        // Academics .. Science
    std::array<int, 9> chPhysicalSkills{};      // Athletics .. Weaponry
    std::array<int, 9> chSocialSkills{};        // Animal Ken .. Subterfuge
    QString chCharacterType;                    // the line: "WoD", "Ghoul", "Vampire", "Werewolf", "Mage"
    std::array<int, 4> chDisciplines{};         // Vampire rows 0..2, Ghoul rows 0..1
    QString chAttributeBonus;                   // the favored attribute's name
    int chRenCunning = 0;
    int chRenWisdom = 0;
    int chRenGlory = 0;
    int chRenHonor = 0;
    int chRenPurity = 0;
    int chWerewolfRitual = 0;                   // 1 while the last gift dot is traded for a ritual
    std::array<int, 5> chArcana{};              // arcana rows 0..3
    std::array<int, 9> chMerit{};               // merit rows 0..7
    int chBloodPotency = 0;
    int chPrimalUrge = 0;
    int chGnosis = 0;
    int chInitiativeMod = 0;
    int chDefense = 0;
    int chSpeed = 0;
    int chHealth = 0;
    int chWillpower = 0;
    int chSize = 0;
    int chMorality = 0;                         // a mortal's or a ghoul's
    int chHumanity = 0;                         // a vampire's
    int chWisdom = 0;                           // a mage's
    int chHarmony = 0;                          // a werewolf's

    // --- construction hooks --------------------------------------------------------------
    void Layout() override;
    void CreateControls() override;
    void AddMenuHandlers() override;
    void Event_Open() override;

    // --- drawing and checks (WoDWizardSteps.cpp) ------------------------------------------
    void DrawAttributeDots(int index, int x);
    void CheckAttributePtsSpent();
    void CheckSkillPtsSpent();
    void DrawSkillDots();
    void DrawMeritDots();
    void CheckMeritPtsSpent();
    void ShowMeritPrereqs(int index);
    void DrawPotencyDots();
    void DrawPrimalUrgeDots();
    void DrawGnosisDots();
    void CalculateTraits();

    // --- template pages (WoDWizardTemplates.cpp) -------------------------------------------
    // Every template page back as the wizard opened it: no rows, texts, captions, choices or
    // dots of a line chosen earlier. Run on every change of the template.
    void ClearTemplatePages();
    void ShowVampireTemplate();
    void DrawDisciplineDots();
    void ShowGhoulTemplate();
    void DrawGhoulDisciplineDots();
    void ShowWerewolfTemplate();
    void GetBaseRenown();
    void DrawRenownDots();
    void ListGifts();
    // Every row the page's boxes of that name may come to hold with the rules data in use;
    // none for a box that is no gift box.
    QStringList rowsGiftBoxMayHold(const QString& box) const;
    void ShowMageTemplate();
    void DrawArcanaDots();

    // --- the lines' additions after `notes` (WoDWizardTemplates.cpp) -----------------------
    void ExportVampireTemplate(xml::XmlDocument& doc);
    void ExportGhoulTemplate(xml::XmlDocument& doc);
    void ExportWerewolfTemplate(xml::XmlDocument& doc);
    void ExportMageTemplate(xml::XmlDocument& doc);
    // The draws of the starting vitae; empty: the system's generator. Tests seed their own.
    wizard::DrawWhole drawWhole;
    // The renown cells in the order Cunning, Glory, Honor, Purity, Wisdom.
    std::array<int*, 5> renownCells();
    // A renown click: every renown back at its base, the free dot on this one.
    bool placeFreeRenown(int renown);

    // --- Finish (WoDWizardExport.cpp) -------------------------------------------------------
    // The character of the wizard as a document of its line: the common body, then the
    // line's additions. Reads the wizard without changing it.
    xml::DocPtr CharacterDocument();
    // Writes the document to a private temporary file and opens it as a new, unsaved sheet.
    // False, with the message shown, when no sheet opened.
    bool ExportCharacter();
    static QString writeProblemMessage()
    {
        return QStringLiteral("The new character could not be written to the temporary folder.");
    }
    wizard::NewCharacter newCharacter() const;
    QString controlText(const QString& name, int index = sheets::NoIndex) const;

    // --- the werewolf frame holds its widened boxes (WoDWizard.cpp) -------------------------
    void holdWerewolfBoxes();
    void showWerewolfFrame();
    void fitWerewolfFrame();
    QSize designedWindowSize;
    QGroupBox* werewolfFrame = nullptr;
    QRect werewolfFrameDesigned;
    QList<sheets::PopupMenu*> werewolfBoxes;
    int werewolfBoxesRight = 0;  // the rightmost column the boxes may reach, measured as the page shows

    // --- control events: <Control>_<Event>; an array's handler gets the index first -------
    bool AttributeCanvas_MouseDown(int index, int x, int y);
    void NextButton_Action(int index);
    bool MentalSkillCanvas_MouseDown(int index, int x, int y);
    bool MentalSkill_ConstructContextualMenu(int index, platform::MenuItem& base, int x, int y);
    bool MentalSkill_ContextualMenuAction(int index, const platform::MenuItem& chosen);
    bool PhysicalSkillCanvas_MouseDown(int index, int x, int y);
    bool PhysicalSkill_ContextualMenuAction(int index, const platform::MenuItem& chosen);
    bool PhysicalSkill_ConstructContextualMenu(int index, platform::MenuItem& base, int x, int y);
    bool SocialSkillCanvas_MouseDown(int index, int x, int y);
    bool SocialSkill_ContextualMenuAction(int index, const platform::MenuItem& chosen);
    bool SocialSkill_ConstructContextualMenu(int index, platform::MenuItem& base, int x, int y);
    void BackButton_Action(int index);
    void TemplatePopup_Change();
    void ClanPopup_Change();
    void AttributeRadio1_Action();
    void AttributeRadio2_Action();
    bool DisciplineCanvas_MouseDown(int index, int x, int y);
    void AuspicePopup_Change();
    void SpecialtyPopup_Change();
    void TribePopup_Change();
    bool CunningCanvas_MouseDown(int x, int y);
    bool GloryCanvas_MouseDown(int x, int y);
    bool HonorCanvas_MouseDown(int x, int y);
    bool PurityCanvas_MouseDown(int x, int y);
    bool WisdomCanvas_MouseDown(int x, int y);
    void GiftList_Change(int index);
    bool RitualCanvas_MouseDown(int x, int y);
    void PathPopup_Change();
    bool ArcanaCanvas_MouseDown(int index, int x, int y);
    bool RotesListBox_KeyDown(const QString& key);
    bool RotesListBox_ContextualMenuAction(const platform::MenuItem& chosen);
    bool RotesListBox_ConstructContextualMenu(platform::MenuItem& base, int x, int y);
    void RegnantClanPopup_Change();
    bool GhoulDisciplineCanvas_MouseDown(int index, int x, int y);
    bool MeritCanvas_MouseDown(int index, int x, int y);
    void MeritCanvas_MouseEnter(int index);
    bool PotencyCanvas_MouseDown(int x, int y);
    bool PrimalUrgeCanvas_MouseDown(int x, int y);
    bool GnosisCanvas_MouseDown(int x, int y);
    void SizeField_TextChange();
    void FinishButton_Action();
    bool MeritField_ConstructContextualMenu(int index, platform::MenuItem& base, int x, int y);
    bool MeritField_ContextualMenuAction(int index, const platform::MenuItem& chosen);
    void MeritField_MouseEnter(int index);
};
