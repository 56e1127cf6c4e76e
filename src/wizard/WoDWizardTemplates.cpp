// The wizard's template pages: the Vampire's clan, covenant, favored attribute and disciplines,
// and the Ghoul's regnant and two disciplines. Names chosen in a popup reach the rules data as
// query variables, so a name with a quote finds its entry. Popups filled by code stay quiet:
// only the user's choice runs a Change handler.

#include "wizard/WoDWizard.h"

#include "data/core/Data.h"
#include "platform/Canvas.h"
#include "platform/Dialogs.h"
#include "sheets/common/ListBox.h"
#include "sheets/common/TraitDrawing.h"
#include "wizard/core/TemplateRules.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QComboBox>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QPlainTextEdit>

#include <algorithm>
#include <optional>

namespace {

// Callers vary only the dot count: 5 for disciplines and renown, 3 for arcana, 2 for the Ghoul's
// rows and 1 for the ritual dot. The other two layout values are shared, so changing one here
// changes each dot row this page code draws.
traits::RowLayout gapless(int dots) { return traits::RowLayout{dots, 12, 0}; }

// The value of the first child of the first node found: how a rules text is read.
std::optional<QString> rulesText(const xml::DocPtr& rules, const QString& xpath, const QString& name)
{
    // Three cases give nullopt: rules data that is not loaded, no node matching the name, and a
    // node with no child. Callers can therefore tell a missing entry from a text and choose their
    // own fallback, often an empty string. An XmlException from the query is not caught here but
    // passes to the caller.
    if (!rules)
        return std::nullopt;
    const xml::XmlNode node = rules->first(xpath, {{QStringLiteral("name"), name}});
    if (!node || node.firstChild().isNull())
        return std::nullopt;
    return node.firstChildValue();
}

// Appends to what the popup already holds and never clears it, so the caller clears first. The
// Ghoul page relies on this to put two groups of names in one popup. Without rules data the popup
// is left as it was.
void addNames(QComboBox* popup, const xml::DocPtr& rules, const QString& xpath)
{
    if (!rules)
        return;
    for (const xml::XmlNode& node : rules->xql(xpath))
        popup->addItem(node.attribute(QStringLiteral("name")));
}

void uncheck(QAbstractButton* radio)
{
    // Qt does not let the checked button of an exclusive group be unchecked, because one button
    // must stay on. The group is made non-exclusive for the moment of the change and then put
    // back. A radio without a group, or in a group that was not exclusive, is simply unchecked.
    QButtonGroup* group = radio->group();
    const bool exclusive = group && group->exclusive();
    if (exclusive)
        group->setExclusive(false);
    radio->setChecked(false);
    if (exclusive)
        group->setExclusive(true);
}

}  // namespace

// --- every template page -------------------------------------------------------------------

void WoDWizard::ClearTemplatePages()
{
    // Goes through the form table rather than a list of page controls, so a control added under
    // the template panel is reset too, if its kind has a case below. The choices kept in member
    // cells are cleared separately at the end, since resetting a widget does not touch them.
    const QString panel = QStringLiteral("TemplatePanel");
    const auto onTemplatePanel = [&](const QWidget* widget) {
        // Climbs from the widget through its containers by name until it meets the panel or runs
        // out of parents. A control nested several containers deep therefore counts as well as a
        // direct child.
        for (QString container = controls().parentOf(widget); !container.isEmpty();
             container = controls().parentOf(control(container)))
            if (container == panel)
                return true;
        return false;
    };
    // Each control of the line pages as the form made it: what a page fills from its line's
    // rules data and the user's choices on it go with the line. Emptying a popup is no choice
    // of the user's, so no Change handler runs.
    for (const sheets::ControlSpec& spec : formTable()) {
        QWidget* widget = control(QString::fromLatin1(spec.name), spec.index);
        if (!onTemplatePanel(widget))
            continue;
        const QString formText = QString::fromUtf8(spec.text);
        switch (spec.kind) {
        case sheets::Kind::PopupMenu: {
            auto* popup = static_cast<QComboBox*>(widget);
            // The blocker lives only to the end of this case's block, which is why the case has
            // its own braces.
            const QSignalBlocker quiet(popup);
            popup->clear();
            break;
        }
        case sheets::Kind::TextField:
            static_cast<QLineEdit*>(widget)->setText(formText);
            break;
        case sheets::Kind::TextArea:
            static_cast<QPlainTextEdit*>(widget)->setPlainText(formText);
            break;
        case sheets::Kind::RadioButton:
            uncheck(static_cast<QAbstractButton*>(widget));
            static_cast<QAbstractButton*>(widget)->setText(formText);
            break;
        case sheets::Kind::Canvas:
            static_cast<platform::Canvas*>(widget)->setBackdrop({});
            break;
        // Inside this switch, continue moves on to the next control of the form table, so it also
        // skips the setEnabled call below. A break would reach that call.
        case sheets::Kind::ListBox:
            // The chosen rotes are the one choice a line keeps: the list is only ever emptied
            // by the user, row by row, so rotes picked before a detour are still there.
            continue;
        default:
            continue;  // captions and frames stay as they are
        }
        // Controls that a choice enabled, such as the radios after a clan was picked, go back to
        // the enabled state the form gives them.
        widget->setEnabled(!spec.style.disabled);
    }
    // The cells the pages keep their choices in.
    chAttributeBonus.clear();
    chDisciplines.fill(0);  // the Vampire's and the Ghoul's rows share them
    // The cells are pointers to the five renown members, so writing through them changes the
    // wizard itself.
    for (int* cell : renownCells())
        *cell = 0;
    chWerewolfRitual = 0;
    chArcana.fill(0);
}

// --- Vampire -----------------------------------------------------------------------------

void WoDWizard::ShowVampireTemplate()
{
    try {
        auto* clans = findControl<QComboBox>(QStringLiteral("ClanPopup"));
        auto* covenants = findControl<QComboBox>(QStringLiteral("CovenantPopup"));
        // The blockers must exist before the first clear. Clearing and filling a popup both move
        // its current index, and would otherwise run the Change handlers with a name the user
        // never picked.
        const QSignalBlocker quietClans(clans);
        const QSignalBlocker quietCovenants(covenants);
        clans->clear();
        addNames(clans, Data::clanbloodlinedata, QStringLiteral("/clansbloodlines/clan"));
        // Qt selects the first row when an empty popup gets its first item. Index -1 takes that
        // back, so currentText is empty and the page opens with no clan chosen.
        clans->setCurrentIndex(-1);
        covenants->clear();
        addNames(covenants, Data::covenantsdata, QStringLiteral("/covenants/covenant"));
        covenants->setCurrentIndex(-1);
    } catch (const xml::XmlException& e) {
        platform::MsgBox(e.displayText(), this);
    }
    // Outside the try, so the dots are drawn from chDisciplines even when the rules data raised an
    // error.
    DrawDisciplineDots();
}

// Only paints: the ratings come from chDisciplines, so a caller that changes them must do so
// before calling.
void WoDWizard::DrawDisciplineDots()
{
    for (int r = 0; r < 3; ++r)
        traits::drawDotRow(findControl<platform::Canvas>(QStringLiteral("DisciplineCanvas"), r), gapless(5),
                           chDisciplines[r]);
}

void WoDWizard::ClanPopup_Change()
{
    // An empty text means no clan is selected, and the page is then left as it stands. Otherwise
    // the handler rebuilds what hangs on the clan: the two attribute captions, the three
    // discipline popups and the weakness text.
    const QString clan = findControl<QComboBox>(QStringLiteral("ClanPopup"))->currentText();
    if (clan.isEmpty())
        return;
    auto* radio1 = findControl<QAbstractButton>(QStringLiteral("AttributeRadio1"));
    auto* radio2 = findControl<QAbstractButton>(QStringLiteral("AttributeRadio2"));
    // The old clan's favored attribute would otherwise stay under the new clan's captions.
    uncheck(radio1);
    uncheck(radio2);
    chAttributeBonus.clear();
    try {
        radio1->setEnabled(true);
        radio2->setEnabled(true);
        if (const auto favored =
                rulesText(Data::clanbloodlinedata, QStringLiteral("//clan[@name=$name]/favoredattributes"), clan)) {
            // The rules text is a comma list, so "Strength,Composure" would put Strength on the
            // first radio and Composure on the second. QStringList::value gives an empty string
            // for an index past the end, so a list with a single field leaves the second caption
            // empty instead of failing.
            const QStringList fields = favored->split(u',');
            radio1->setText(fields.value(0));
            radio2->setText(fields.value(1));
        }

        const QString inClan =
            rulesText(Data::clanbloodlinedata, QStringLiteral("//clan[@name=$name]/disciplines"), clan).value_or(QString());
        QList<QComboBox*> popups;
        for (int i = 0; i < 3; ++i)
            popups.append(findControl<QComboBox>(QStringLiteral("DisciplinePopup"), i));
        // One blocker for each popup, held to the end of the try block, so that the clearing, the
        // filling and the final reset of the index all stay quiet.
        const QSignalBlocker quiet0(popups[0]);
        const QSignalBlocker quiet1(popups[1]);
        const QSignalBlocker quiet2(popups[2]);
        if (!inClan.isEmpty()) {
            // The clan's own disciplines go first, in the order of the rules text, with a
            // separator after them. The loop further down then appends the others below that line.
            // With "Auspex,Vigor" the rows are Auspex, Vigor, the separator, then the rest.
            for (QComboBox* popup : popups) {
                popup->clear();
                popup->addItems(inClan.split(u','));
                popup->insertSeparator(popup->count());
            }
        }
        if (Data::disciplinedata) {
            for (const xml::XmlNode& node : Data::disciplinedata->xql(QStringLiteral("//discipline"))) {
                const QString name = node.attribute(QStringLiteral("name"));
                // A discipline with a non-empty type attribute is not offered in this general
                // part. The clan's own were added above and must not appear a second time below
                // the separator.
                if (!node.attribute(QStringLiteral("type")).isEmpty() || inClan.contains(name, Qt::CaseInsensitive))
                    continue;
                for (QComboBox* popup : popups)
                    popup->addItem(name);
            }
        }
        // The filling selected a row by itself. Each popup goes back to no selection so that the
        // user has to pick the three disciplines.
        for (QComboBox* popup : popups)
            popup->setCurrentIndex(-1);

        if (const auto weakness =
                rulesText(Data::clanbloodlinedata, QStringLiteral("//clan[@name=$name]/weakness"), clan))
            findControl<QPlainTextEdit>(QStringLiteral("WeaknessesField"))->setPlainText(*weakness);
    } catch (const xml::XmlException& e) {
        platform::MsgBox(e.displayText(), this);
    }
}

void WoDWizard::AttributeRadio1_Action()
{
    // The bonus is taken from the caption, which ClanPopup_Change filled from the clan's rules
    // text. The check on isChecked keeps a radio that is off from writing its attribute over the
    // other one's.
    const auto* radio = findControl<QAbstractButton>(QStringLiteral("AttributeRadio1"));
    if (radio->isChecked())
        chAttributeBonus = radio->text();
}

void WoDWizard::AttributeRadio2_Action()
{
    const auto* radio = findControl<QAbstractButton>(QStringLiteral("AttributeRadio2"));
    if (radio->isChecked())
        chAttributeBonus = radio->text();
}

// Passes all three ratings to the rule, not just the clicked one, so the result can depend on what
// the other rows hold. Only the clicked row is stored and redrawn, which means the rule can change
// no other row through this call.
bool WoDWizard::DisciplineCanvas_MouseDown(int index, int x, int)
{
    if (index < 0 || index > 2)
        return false;
    chDisciplines[index] = wizard::disciplineAfterClick({chDisciplines[0], chDisciplines[1], chDisciplines[2]}, index, x);
    traits::drawDotRow(findControl<platform::Canvas>(QStringLiteral("DisciplineCanvas"), index), gapless(5),
                       chDisciplines[index]);
    return false;
}

// --- Ghoul -------------------------------------------------------------------------------

void WoDWizard::ShowGhoulTemplate()
{
    // Clans and bloodlines share one popup, split by a separator row. RegnantClanPopup_Change gets
    // only the name back, not which of the two groups it came from, and so has to look in both.
    auto* regnants = findControl<QComboBox>(QStringLiteral("RegnantClanPopup"));
    const QSignalBlocker quiet(regnants);
    regnants->clear();
    try {
        addNames(regnants, Data::clanbloodlinedata, QStringLiteral("//clan"));
        regnants->insertSeparator(regnants->count());
        addNames(regnants, Data::clanbloodlinedata, QStringLiteral("//bloodline"));
    } catch (const xml::XmlException& e) {
        platform::MsgBox(e.displayText(), this);
    }
    // Runs after the catch as well, so a popup that was only partly filled still opens with
    // nothing selected.
    regnants->setCurrentIndex(-1);
    DrawGhoulDisciplineDots();
}

void WoDWizard::RegnantClanPopup_Change()
{
    // Both rows are emptied before the lookup, so a regnant without a discipline list, or a failed
    // query, leaves no disciplines of the former regnant behind.
    QComboBox* popups[2] = {findControl<QComboBox>(QStringLiteral("GhoulDisciplinePopup"), 0),
                            findControl<QComboBox>(QStringLiteral("GhoulDisciplinePopup"), 1)};
    const QSignalBlocker quiet0(popups[0]);
    const QSignalBlocker quiet1(popups[1]);
    popups[0]->clear();
    popups[1]->clear();
    const QString regnant = findControl<QComboBox>(QStringLiteral("RegnantClanPopup"))->currentText();
    try {
        // A name is looked up as a clan and as a bloodline: a name that is both gets both lists.
        for (const char* xpath : {"//clan[@name=$name]/disciplines", "//bloodline[@name=$name]/disciplines"}) {
            const auto list = rulesText(Data::clanbloodlinedata, QString::fromLatin1(xpath), regnant);
            if (!list)
                continue;
            for (const QString& discipline : list->split(u',')) {
                if (discipline.isEmpty())
                    continue;  // "Celerity,Resilience,Vigor" contains the empty text, but it names nothing
                // Each discipline goes into exactly one of the two popups. The rule decides by the
                // discipline's name, not by its place in the list, so the order of the rules text
                // affects only the order within a popup.
                popups[wizard::isGhoulFirstRowDiscipline(discipline) ? 0 : 1]->addItem(discipline);
            }
        }
    } catch (const xml::XmlException& e) {
        platform::MsgBox(e.displayText(), this);
    }
    popups[0]->setCurrentIndex(-1);
    popups[1]->setCurrentIndex(-1);
    // Picking a regnant sets both ratings to the fixed starting values, dropping whatever an
    // earlier click on the dots had set. The redraw has to come after this.
    chDisciplines[0] = wizard::GhoulDisciplinesChosen[0];
    chDisciplines[1] = wizard::GhoulDisciplinesChosen[1];
    DrawGhoulDisciplineDots();
}

bool WoDWizard::GhoulDisciplineCanvas_MouseDown(int index, int, int)
{
    if (index < 0 || index > 1)
        return false;
    // The rule gets only the clicked row. Neither the spot within the row nor the earlier ratings
    // matter, and both ratings are replaced together.
    const auto dots = wizard::ghoulDisciplinesAfterClick(index);
    chDisciplines[0] = dots[0];
    chDisciplines[1] = dots[1];
    DrawGhoulDisciplineDots();
    return false;
}

void WoDWizard::DrawGhoulDisciplineDots()
{
    for (int r = 0; r < 2; ++r)
        traits::drawDotRow(findControl<platform::Canvas>(QStringLiteral("GhoulDisciplineCanvas"), r), gapless(2),
                           chDisciplines[r]);
}

// --- Werewolf ----------------------------------------------------------------------------

namespace {

// The order here must match renownCells, the result of wizard::baseRenown and the wizard's renown
// constants, because all of them are used with the same index. Moving one entry would draw one
// renown's dots on another's canvas.
const char* const RenownCanvases[5] = {"CunningCanvas", "GloryCanvas", "HonorCanvas", "PurityCanvas", "WisdomCanvas"};

// Returns the names in document order, or an empty list when the gift data is not loaded.
// Duplicates are kept, and an XmlException goes to the caller.
QStringList giftListNames()
{
    QStringList names;
    if (Data::wtfgiftdata)
        for (const xml::XmlNode& node : Data::wtfgiftdata->xql(QStringLiteral("//giftlist")))
            names.append(node.attribute(QStringLiteral("name")));
    return names;
}

}  // namespace

// Gives the five separate members a common index, so loops can clear, fill, draw and export them.
// The pointers lead into this wizard and must not outlive it.
std::array<int*, 5> WoDWizard::renownCells()
{
    return {&chRenCunning, &chRenGlory, &chRenHonor, &chRenPurity, &chRenWisdom};
}

void WoDWizard::ShowWerewolfTemplate()
{
    auto* auspices = findControl<QComboBox>(QStringLiteral("AuspicePopup"));
    auto* tribes = findControl<QComboBox>(QStringLiteral("TribePopup"));
    const QSignalBlocker quietAuspices(auspices);
    const QSignalBlocker quietTribes(tribes);
    try {
        auspices->clear();
        addNames(auspices, Data::wtfauspicetribedata, QStringLiteral("//auspice"));
        auspices->setCurrentIndex(-1);
        tribes->clear();
        addNames(tribes, Data::wtfauspicetribedata, QStringLiteral("//tribe"));
        tribes->setCurrentIndex(-1);
    } catch (const xml::XmlException& e) {
        platform::MsgBox(e.displayText(), this);
    }
}

// The order matters: the ritual trade is undone first, because ListGifts reads chWerewolfRitual to
// build the third list. Renown is then recomputed, and ListGifts empties the gift popups, whose
// contents depended on the old renown.
void WoDWizard::AuspicePopup_Change()
{
    const QString auspice = findControl<QComboBox>(QStringLiteral("AuspicePopup"))->currentText();
    auto* specialties = findControl<QComboBox>(QStringLiteral("SpecialtyPopup"));
    {
        const QSignalBlocker quiet(specialties);
        specialties->clear();
        try {
            const auto list =
                rulesText(Data::wtfauspicetribedata, QStringLiteral("//auspice[@name=$name]/specialties"), auspice);
            // The position in this array is the group number that skillOfSpecialty returns: 0
            // mental, 1 physical, 2 social. The entries are pointers, so the skill arrays are not
            // copied.
            const std::array<const std::array<int, 9>*, 3> skills{&chMentalSkills, &chPhysicalSkills, &chSocialSkills};
            for (const QString& field : list ? list->split(u',') : QStringList()) {
                const auto [group, row] = wizard::skillOfSpecialty(field);
                // A negative group means the field matched no skill, and it must be tested first,
                // since it would otherwise index outside the array. A specialty is offered only if
                // its skill has at least one dot, so the skills must be set before the auspice is
                // chosen.
                if (group >= 0 && (*skills[group])[row] > 0)
                    specialties->addItem(field);
            }
        } catch (const xml::XmlException& e) {
            platform::MsgBox(e.displayText(), this);
            // Leaves the whole handler, so after an error the ritual, renown and gifts are not
            // touched. The blocker is released on the way out.
            return;
        }
        specialties->setCurrentIndex(-1);
    }
    // A rite traded under the old auspice is undone, so the empty ritual dot tells the truth.
    if (chWerewolfRitual != 0) {
        chWerewolfRitual = 0;
        auto* rites = findControl<QComboBox>(QStringLiteral("RitePopup"));
        const QSignalBlocker quiet(rites);
        rites->clear();
        rites->setEnabled(false);
    }
    // GetBaseRenown drops a free renown dot placed under the former auspice, so the user has to
    // place it again.
    GetBaseRenown();
    DrawRenownDots();
    ListGifts();
    traits::drawDotRow(findControl<platform::Canvas>(QStringLiteral("RitualCanvas")), gapless(1), 0);
}

void WoDWizard::SpecialtyPopup_Change()
{
    if (!findControl<QComboBox>(QStringLiteral("SpecialtyPopup"))->currentText().isEmpty())
        control(QStringLiteral("SpecialtyField"))->setEnabled(true);
}

// Works like the auspice handler for renown and gifts, but leaves the specialties and the ritual
// trade alone, since neither is read from the tribe.
void WoDWizard::TribePopup_Change()
{
    if (findControl<QComboBox>(QStringLiteral("TribePopup"))->currentText().isEmpty())
        return;
    control(QStringLiteral("SpecialtyField"))->setEnabled(true);
    GetBaseRenown();
    DrawRenownDots();
    ListGifts();
}

// Starts from zero, so calling it again never adds up, and a failed lookup leaves no renown of an
// earlier choice. An auspice or tribe not yet chosen counts as an empty text, which lets the two
// popups be filled in either order.
void WoDWizard::GetBaseRenown()
{
    for (int* cell : renownCells())
        *cell = 0;
    try {
        const auto renownOf = [](const char* xpath, const QString& name) {
            return rulesText(Data::wtfauspicetribedata, QString::fromLatin1(xpath), name).value_or(QString());
        };
        const QString auspice = renownOf("//auspice[@name=$name]/renown",
                                         findControl<QComboBox>(QStringLiteral("AuspicePopup"))->currentText());
        const QString tribe = renownOf("//tribe[@name=$name]/renown",
                                       findControl<QComboBox>(QStringLiteral("TribePopup"))->currentText());
        const auto base = wizard::baseRenown(auspice, tribe);
        const auto cells = renownCells();
        for (int r = 0; r < 5; ++r)
            *cells[r] = base[r];
    } catch (const xml::XmlException& e) {
        platform::MsgBox(e.displayText(), this);
    }
}

void WoDWizard::DrawRenownDots()
{
    const auto cells = renownCells();
    for (int r = 0; r < 5; ++r)
        traits::drawDotRow(findControl<platform::Canvas>(QString::fromLatin1(RenownCanvases[r])), gapless(5), *cells[r]);
}

// Exactly one free dot exists. Recomputing the base first takes it away from where it was, and
// only then is the clicked renown raised. With a base of Glory 2 and Honor 1, a click on Honor
// gives 2 and 2; a click on Glory after that gives 3 and 1.
bool WoDWizard::placeFreeRenown(int renown)
{
    GetBaseRenown();
    ++*renownCells()[renown];
    DrawRenownDots();
    // The highest renown limits which gifts may be chosen, so moving the free dot empties the gift
    // popups and the user picks the lists again.
    ListGifts();
    return false;
}

bool WoDWizard::CunningCanvas_MouseDown(int, int) { return placeFreeRenown(wizard::Cunning); }
bool WoDWizard::GloryCanvas_MouseDown(int, int) { return placeFreeRenown(wizard::Glory); }
bool WoDWizard::HonorCanvas_MouseDown(int, int) { return placeFreeRenown(wizard::Honor); }
bool WoDWizard::PurityCanvas_MouseDown(int, int) { return placeFreeRenown(wizard::Purity); }
bool WoDWizard::WisdomCanvas_MouseDown(int, int) { return placeFreeRenown(wizard::Wisdom); }

// Rebuilds all three list popups and empties the gifts under them. The first holds the auspice's
// lists, the second the tribe's, and the third is decided by thirdGiftLists from the ritual trade.
// The gifts come later, through GiftList_Change, once the user selects a list.
void WoDWizard::ListGifts()
{
    QComboBox* lists[3];
    QComboBox* gifts[3];
    for (int i = 0; i < 3; ++i) {
        lists[i] = findControl<QComboBox>(QStringLiteral("GiftList"), i);
        gifts[i] = findControl<QComboBox>(QStringLiteral("GiftPowersList"), i);
    }
    const QSignalBlocker quiet0(lists[0]);
    const QSignalBlocker quiet1(lists[1]);
    const QSignalBlocker quiet2(lists[2]);
    for (int i = 0; i < 3; ++i) {
        lists[i]->clear();
        gifts[i]->clear();
    }
    try {
        const auto listsOf = [](const char* xpath, const QString& name) {
            const auto text = rulesText(Data::wtfauspicetribedata, QString::fromLatin1(xpath), name);
            return text ? text->split(u',') : QStringList();
        };
        const QStringList auspiceLists =
            listsOf("//auspice[@name=$name]/gifts", findControl<QComboBox>(QStringLiteral("AuspicePopup"))->currentText());
        lists[0]->addItems(auspiceLists);
        lists[1]->addItems(
            listsOf("//tribe[@name=$name]/gifts", findControl<QComboBox>(QStringLiteral("TribePopup"))->currentText()));
        // The names of all gift lists are only queried while no rite has been traded. With the
        // trade in place the rule gets an empty list and a flag that says so.
        lists[2]->addItems(wizard::thirdGiftLists(auspiceLists, chWerewolfRitual == 0 ? giftListNames() : QStringList(),
                                                  chWerewolfRitual != 0));
    } catch (const xml::XmlException& e) {
        platform::MsgBox(e.displayText(), this);
    }
    for (QComboBox* list : lists)
        list->setCurrentIndex(-1);
}

// Collects every row the two kinds of popup could be given, without looking at what is chosen now.
// Repeated rows do no harm to a measurement, so they are not filtered. Any other box name gives an
// empty list.
QStringList WoDWizard::rowsGiftBoxMayHold(const QString& box) const
{
    // As ListGifts and GiftList_Change fill them, for any auspice, tribe, renown and list.
    QStringList rows;
    try {
        if (box == QLatin1String("GiftList")) {
            if (Data::wtfauspicetribedata)
                for (const xml::XmlNode& lists :
                     Data::wtfauspicetribedata->xql(QStringLiteral("//auspice/gifts | //tribe/gifts")))
                    if (!lists.firstChild().isNull())
                        rows += lists.firstChildValue().split(u',');
            rows += giftListNames();
        } else if (box == QLatin1String("GiftPowersList") && Data::wtfgiftdata) {
            for (const xml::XmlNode& gift : Data::wtfgiftdata->xql(QStringLiteral("//giftlist/gift")))
                rows.append(
                    wizard::giftEntry(gift.attribute(QStringLiteral("name")), gift.attribute(QStringLiteral("cost"))));
        }
    } catch (const xml::XmlException&) {
        // Measuring says nothing: the box's own filling shows what the rules data lacks.
    }
    return rows;
}

void WoDWizard::GiftList_Change(int index)
{
    if (index < 0 || index > 2 || findControl<QComboBox>(QStringLiteral("AuspicePopup"))->currentText().isEmpty())
        return;
    // The limit is the highest single renown, not the sum. With cells 1, 0, 2, 0, 1 it is 2, so a
    // gift of cost 2 is listed and one of cost 3 is not. DrawRenownDots is not involved: the cells
    // themselves are read.
    const auto cells = renownCells();
    int limit = 0;
    for (const int* cell : cells)
        limit = std::max(limit, *cell);
    auto* gifts = findControl<QComboBox>(QStringLiteral("GiftPowersList"), index);
    const QSignalBlocker quiet(gifts);
    gifts->clear();
    try {
        const QString list = findControl<QComboBox>(QStringLiteral("GiftList"), index)->currentText();
        if (Data::wtfgiftdata)
            for (const xml::XmlNode& gift :
                 Data::wtfgiftdata->xql(QStringLiteral("//giftlist[@name=$name]/gift"), {{QStringLiteral("name"), list}})) {
                const QString cost = gift.attribute(QStringLiteral("cost"));
                if (xml::valInt(cost) <= limit)
                    gifts->addItem(wizard::giftEntry(gift.attribute(QStringLiteral("name")), cost));
            }
    } catch (const xml::XmlException& e) {
        platform::MsgBox(e.displayText(), this);
    }
    gifts->setCurrentIndex(-1);
}

// A click switches the trade on or off. On, the third gift choice is given up and the rites become
// available; off, the rites are emptied and disabled and the gift lists come back.
bool WoDWizard::RitualCanvas_MouseDown(int, int)
{
    chWerewolfRitual = chWerewolfRitual == 0 ? 1 : 0;
    auto* rites = findControl<QComboBox>(QStringLiteral("RitePopup"));
    auto* thirdList = findControl<QComboBox>(QStringLiteral("GiftList"), 2);
    auto* thirdGifts = findControl<QComboBox>(QStringLiteral("GiftPowersList"), 2);
    const QSignalBlocker quietRites(rites);
    const QSignalBlocker quietList(thirdList);
    rites->clear();
    try {
        if (chWerewolfRitual == 1) {
            rites->setEnabled(true);
            thirdList->clear();
            thirdGifts->clear();
            // Only rites whose cost is 1 are offered, matching the single ritual dot this page can
            // give.
            if (Data::wtfgiftdata)
                for (const xml::XmlNode& rite : Data::wtfgiftdata->xql(QStringLiteral("//rite[@cost=\"1\"]")))
                    rites->addItem(rite.attribute(QStringLiteral("name")));
            rites->setCurrentIndex(-1);
        } else {
            rites->setEnabled(false);
            // The names are added after any rows already there, so the index saved here still
            // points at the same row. On an empty list it is -1, and restoring that undoes Qt's
            // own selection of the first added row.
            const int chosen = thirdList->currentIndex();
            thirdList->addItems(wizard::thirdGiftLists({}, giftListNames(), false));
            thirdList->setCurrentIndex(chosen);
        }
    } catch (const xml::XmlException& e) {
        platform::MsgBox(e.displayText(), this);
    }
    traits::drawDotRow(findControl<platform::Canvas>(QStringLiteral("RitualCanvas")), gapless(1), chWerewolfRitual);
    return false;
}

// --- Mage --------------------------------------------------------------------------------

void WoDWizard::ShowMageTemplate()
{
    try {
        auto* paths = findControl<QComboBox>(QStringLiteral("PathPopup"));
        auto* orders = findControl<QComboBox>(QStringLiteral("OrderPopup"));
        const QSignalBlocker quietPaths(paths);
        const QSignalBlocker quietOrders(orders);
        paths->clear();
        orders->clear();
        addNames(paths, Data::mtapathorderdata, QStringLiteral("//path"));
        addNames(orders, Data::mtapathorderdata, QStringLiteral("//order"));
        paths->setCurrentIndex(-1);
        orders->setCurrentIndex(-1);
    } catch (const xml::XmlException& e) {
        platform::MsgBox(e.displayText(), this);
        return;
    }
    // An index of -1 names no row, so the arcana start without the free dot placed. The copy
    // writes the result into the cells that drawing, the rotes menu and the export all read.
    const auto arcana = wizard::arcanaWithFreeDot(-1);
    std::copy(arcana.begin(), arcana.end(), chArcana.begin());
    DrawArcanaDots();
}

void WoDWizard::PathPopup_Change()
{
    const QString path = findControl<QComboBox>(QStringLiteral("PathPopup"))->currentText();
    // Cleared before the lookup, so a query that fails does not leave the former path's attribute
    // in the field.
    auto* resistance = findControl<QLineEdit>(QStringLiteral("FavoredResistanceField"));
    resistance->clear();
    try {
        // A path without a favored attribute leaves none: the last path's would be a stale bonus.
        const auto favored =
            rulesText(Data::mtapathorderdata, QStringLiteral("//path[@name=$name]/favoredattribute"), path);
        resistance->setText(favored.value_or(QString()));
        chAttributeBonus = favored.value_or(QString());

        if (const auto ruling =
                rulesText(Data::mtapathorderdata, QStringLiteral("//path[@name=$name]/rulingarcana"), path)) {
            auto* first = findControl<QComboBox>(QStringLiteral("ArcanaPopup"), 0);
            // The first popup is limited to the path's two ruling arcana and starts on the first
            // of them. The other three, filled below, offer all arcana and start without a
            // selection.
            const QSignalBlocker quiet(first);
            const QStringList fields = ruling->split(u',');
            first->clear();
            first->addItem(fields.value(0));
            first->addItem(fields.value(1));
            first->setCurrentIndex(0);
        }

        if (Data::mtaarcanarotesdata) {
            const QList<xml::XmlNode> arcana = Data::mtaarcanarotesdata->xql(QStringLiteral("//arcana"));
            if (!arcana.isEmpty()) {
                for (int i = 1; i <= 3; ++i) {
                    auto* popup = findControl<QComboBox>(QStringLiteral("ArcanaPopup"), i);
                    const QSignalBlocker quiet(popup);
                    popup->clear();
                    // A book that adds rotes repeats its arcana: each arcanum is offered once.
                    for (const xml::XmlNode& arcanum : arcana) {
                        const QString name = arcanum.attribute(QStringLiteral("name"));
                        // The exact match also respects case, so two names are merged only if they
                        // are spelled the same. The first occurrence sets the position in the
                        // popup.
                        if (popup->findText(name, Qt::MatchExactly) < 0)
                            popup->addItem(name);
                    }
                    popup->setCurrentIndex(-1);
                }
            }
        }
    } catch (const xml::XmlException& e) {
        platform::MsgBox(e.displayText(), this);
    }
}

// The spread is computed anew from the clicked row alone, so a click moves the free dot instead of
// adding another.
bool WoDWizard::ArcanaCanvas_MouseDown(int index, int, int)
{
    const auto arcana = wizard::arcanaWithFreeDot(index);
    std::copy(arcana.begin(), arcana.end(), chArcana.begin());
    DrawArcanaDots();
    return false;
}

void WoDWizard::DrawArcanaDots()
{
    for (int r = 0; r < 4; ++r)
        traits::drawDotRow(findControl<platform::Canvas>(QStringLiteral("ArcanaCanvas"), r), gapless(3),
                           std::min(chArcana[r], 3));
}

// Builds a "New" submenu with one entry for each level from 1 to 5, then one submenu for each
// chosen arcanum. An entry's text is a name followed directly by its dot string, and
// RotesListBox_ContextualMenuAction takes it apart again by length.
bool WoDWizard::RotesListBox_ConstructContextualMenu(platform::MenuItem& base, int, int)
{
    platform::MenuItem& fresh = base.append(platform::MenuItem::submenuNamed(QStringLiteral("New")));
    for (int level = 1; level <= 5; ++level)
        fresh.append(QStringLiteral("New") + wizard::dotString(level));
    try {
        for (int i = 0; i < 4; ++i) {
            const QString arcanum = findControl<QComboBox>(QStringLiteral("ArcanaPopup"), i)->currentText();
            if (arcanum.isEmpty())
                continue;
            platform::MenuItem submenu = platform::MenuItem::submenuNamed(arcanum);
            if (Data::mtaarcanarotesdata)
                for (const xml::XmlNode& spell : Data::mtaarcanarotesdata->xql(
                         QStringLiteral("//arcana[@name=$name]/spell"), {{QStringLiteral("name"), arcanum}})) {
                    const int level = xml::valInt(spell.attribute(QStringLiteral("level")));
                    // The rating of the same row limits the rotes: with 2 dots, levels 1 and 2 are
                    // listed and level 3 is left out. An arcanum with no fitting rote still gets
                    // its submenu, just an empty one.
                    if (level <= chArcana[i])
                        submenu.append(spell.attribute(QStringLiteral("rote")) + wizard::dotString(level));
                }
            base.append(submenu);
        }
    } catch (const xml::XmlException& e) {
        platform::MsgBox(e.displayText(), this);
    }
    return false;
}

bool WoDWizard::RotesListBox_ContextualMenuAction(const platform::MenuItem& chosen)
{
    auto* rotes = findControl<sheets::ListBox>(QStringLiteral("RotesListBox"));
    // The total is summed from the rating column each time instead of being kept in a member, so
    // it stays right after rows are deleted or kept across a change of line.
    int total = 0;
    for (int r = 0; r < rotes->rowCount(); ++r)
        total += wizard::ratingOfDotString(rotes->cell(r, 1));
    if (!wizard::roteFits(total, chosen.text))
        return false;
    // Relies on the dot string taking up exactly the last five characters. "New" and its dots make
    // eight characters: the first three become the name and the last five go into column 1. A dot
    // string of another length would break both the split and the total above.
    const QString name = chosen.text.chopped(5);
    const int row = rotes->addRow(name);
    rotes->setCell(row, 1, chosen.text.right(5));
    // The placeholder name is opened for editing at once so the user can type the rote's own name.
    if (name == QLatin1String("New"))
        rotes->editCell(row, 0);
    return false;
}

bool WoDWizard::RotesListBox_KeyDown(const QString& key)
{
    // 127 is the Delete character and 8 is Backspace; both remove the selected row. Other keys
    // change nothing here.
    if (key == QChar(127) || key == QChar(8)) {
        auto* rotes = findControl<sheets::ListBox>(QStringLiteral("RotesListBox"));
        const int selected = rotes->listIndex();
        if (selected >= 0)
            rotes->removeRow(selected);
        // Worked out after the removal, so the rule sees the old index together with the new row
        // count. A negative answer means there is no row to select.
        const int next = wizard::selectionAfterDelete(selected, rotes->rowCount());
        if (next >= 0)
            rotes->setListIndex(next);
    }
    return true;
}

// --- the lines' additions to the character document -----------------------------------------

void WoDWizard::ExportVampireTemplate(xml::XmlDocument& doc)
{
    wizard::VampireAdditions v;
    v.clan = findControl<QComboBox>(QStringLiteral("ClanPopup"))->currentText();
    v.covenant = findControl<QComboBox>(QStringLiteral("CovenantPopup"))->currentText();
    // Read from the field, not from the rules data, so changes the user typed into the weakness
    // text are exported. A popup without a selection gives an empty text for its entry.
    v.weakness = findControl<QPlainTextEdit>(QStringLiteral("WeaknessesField"))->toPlainText();
    for (int i = 0; i < 3; ++i) {
        v.disciplines[i] = findControl<QComboBox>(QStringLiteral("DisciplinePopup"), i)->currentText();
        v.ratings[i] = chDisciplines[i];
    }
    v.bloodPotency = chBloodPotency;
    // drawWhole is used when it is set; otherwise the system's draw takes its place. The Ghoul
    // export makes the same choice.
    wizard::appendVampireAdditions(doc.root(), v, drawWhole ? drawWhole : wizard::systemDraw());
}

void WoDWizard::ExportGhoulTemplate(xml::XmlDocument& doc)
{
    wizard::GhoulAdditions g;
    g.clan = findControl<QComboBox>(QStringLiteral("RegnantClanPopup"))->currentText();
    // The Ghoul has two rows, in the first two of the cells the Vampire page also uses. The third
    // cell is not read here.
    for (int i = 0; i < 2; ++i) {
        g.disciplines[i] = findControl<QComboBox>(QStringLiteral("GhoulDisciplinePopup"), i)->currentText();
        g.ratings[i] = chDisciplines[i];
    }
    g.health = chHealth;
    wizard::appendGhoulAdditions(doc.root(), g, drawWhole ? drawWhole : wizard::systemDraw());
}

void WoDWizard::ExportWerewolfTemplate(xml::XmlDocument& doc)
{
    wizard::WerewolfAdditions a;
    a.auspice = findControl<QComboBox>(QStringLiteral("AuspicePopup"))->currentText();
    a.tribe = findControl<QComboBox>(QStringLiteral("TribePopup"))->currentText();
    // The ability is passed on as an optional, so the code that appends it can tell an auspice
    // without an ability from one with a text.
    a.ability = rulesText(Data::wtfauspicetribedata, QStringLiteral("//auspice[@name=$name]/ability"), a.auspice);
    for (int i = 0; i < 3; ++i) {
        a.giftLists[i] = findControl<QComboBox>(QStringLiteral("GiftList"), i)->currentText();
        a.gifts[i] = findControl<QComboBox>(QStringLiteral("GiftPowersList"), i)->currentText();
    }
    const auto cells = renownCells();
    // Index r follows the order of renownCells, so the receiving side must read the array as
    // Cunning, Glory, Honor, Purity, Wisdom.
    for (int r = 0; r < 5; ++r)
        a.renown[r] = *cells[r];
    a.primalUrge = chPrimalUrge;
    a.harmony = chHarmony;
    a.ritual = chWerewolfRitual;
    a.rite = findControl<QComboBox>(QStringLiteral("RitePopup"))->currentText();
    wizard::appendWerewolfAdditions(doc.root(), a);
}

void WoDWizard::ExportMageTemplate(xml::XmlDocument& doc)
{
    wizard::MageAdditions m;
    m.path = findControl<QComboBox>(QStringLiteral("PathPopup"))->currentText();
    m.order = findControl<QComboBox>(QStringLiteral("OrderPopup"))->currentText();
    // Popup and rating are paired by row, with row 0 holding the ruling arcanum that
    // PathPopup_Change preselects. The rating is exported as stored, without the cap used for
    // drawing.
    for (int i = 0; i < 4; ++i) {
        m.arcana[i] = findControl<QComboBox>(QStringLiteral("ArcanaPopup"), i)->currentText();
        m.arcanaDots[i] = chArcana[i];
    }
    auto* rotes = findControl<sheets::ListBox>(QStringLiteral("RotesListBox"));
    // Must come before the rows are read: a name still open in the cell editor is written to its
    // cell first and so reaches the document.
    rotes->commitEdit();
    for (int r = 0; r < rotes->rowCount(); ++r)
        m.rotes.append({rotes->cell(r, 0), rotes->cell(r, 1)});
    m.gnosis = chGnosis;
    m.wisdom = chWisdom;
    wizard::appendMageAdditions(doc.root(), m);
}
