// CMIRANTUView: the controls of dialog 101 by their ids, and their layout. The design
// conditions fill the upper part in three columns (selection keys, air and water
// conditions, commands); the tab control takes the place of the hidden static 1053 below
// them and grows with the form. Controls the dialog keeps hidden are made and registered
// like the others.
#include "CMIRANTUView.h"

#include "CDemoTab.h"
#include "ComboDescrC.h"
#include "DAOCombo.h"
#include "UOMCombo.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {

// Widths are in Qt pixels. An entry is fixed at this width, while the combo widths below are
// minimums that the layout may exceed.
constexpr int kEditWidth = 60;
constexpr int kUnitWidth = 100;
constexpr int kModeWidth = 150;

// The texts hold accented letters, such as "Velocità", so the bytes are decoded as UTF-8; this
// source must stay saved in that encoding.
QString Resource(const char* text)
{
    return QString::fromUtf8(text);
}

// A combo box as wide as the form gives it, whatever its longest item; its list still
// shows the items whole.
void FixComboWidth(QComboBox* combo, int width)
{
    // With this policy the size hint comes from the four characters set next and not from the
    // items, so filling the list later does not widen the column.
    combo->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    combo->setMinimumContentsLength(4);
    combo->setMinimumWidth(width);
}

// A combo box at least `width` wide and as wide as its longest item, so that the chosen
// item reads whole.
void FitComboToItems(QComboBox* combo, int width)
{
    // The size hint follows the items under this policy, so the combo asks for more room when
    // SetFormTexts loads longer texts after the layout is built.
    combo->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    combo->setMinimumWidth(width);
}

} // namespace

// Builds the widgets in two halves, upper and tab control. Each control is registered under its
// dialog id as it is made, and that id is how the exchange, the texts and the handlers find it
// again through control() or controlAs(). Most combos stay empty here: SetFormTexts and
// FillUnitCombos fill them later. Qt's default focus chain follows the order of construction, so
// moving a creation can also change the way Tab travels.
void CMIRANTUView::CreateControls()
{
    QWidget* area = formArea();
    const auto label = [this](QWidget* parent, int id, const char* text) {
        return registerControl(id, new QLabel(Resource(text), parent));
    };
    const auto edit = [this](QWidget* parent, int id) {
        auto* e = registerControl(id, new QLineEdit(parent));
        e->setFixedWidth(kEditWidth);
        return e;
    };
    const auto combo = [this](QWidget* parent, int id, int width) {
        auto* c = registerControl(id, new CDAOCombo(parent));
        FixComboWidth(c, width);
        return c;
    };
    // The kinds of humidity and water outlet value: their items are long texts.
    const auto modeCombo = [&combo](QWidget* parent, int id) {
        // combo() has already applied the narrow policy; the call after it replaces that policy,
        // so the order of the two matters.
        auto* c = combo(parent, id, kModeWidth);
        FitComboToItems(c, kModeWidth);
        return c;
    };
    const auto unitCombo = [this](QWidget* parent, int id) {
        auto* c = registerControl(id, new CUOMCombo(parent));
        c->SetSorted(true);
        FixComboWidth(c, kUnitWidth);
        return c;
    };
    const auto group = [this](QWidget* parent, int id, const char* text) {
        return registerControl(id, new QGroupBox(Resource(text), parent));
    };
    const auto button = [this](QWidget* parent, int id, const char* text) {
        auto* b = registerControl(id, new QPushButton(Resource(text), parent));
        // In a QDialog an auto-default button can be pressed by Enter typed in another field;
        // switched off, Enter in an entry does not start a command by that route.
        b->setAutoDefault(false);
        return b;
    };

    auto* formLayout = new QVBoxLayout(area);
    auto* upper = new QHBoxLayout;
    formLayout->addLayout(upper);

    // Selection keys (version, pipes, season, speed, external pressure), then the commands
    // and the message field.
    auto* keys = new QGridLayout;
    upper->addLayout(keys);
    keys->addWidget(label(area, 1179, "Versione"), 0, 0);
    m_versions = registerControl(1153, new CComboDescrC(area));
    m_versions->SetSorted(true);
    FixComboWidth(m_versions, 190);
    // The label went straight into the layout without a variable, so it is fetched back by its id,
    // which needs it registered first.
    controlAs<QLabel>(1179)->setBuddy(m_versions);
    keys->addWidget(m_versions, 0, 1, 1, 3);

    auto* groups = new QHBoxLayout;
    keys->addLayout(groups, 1, 0, 1, 4);
    QGroupBox* pipesGroup = group(area, 1089, "Numero tubi impianto");
    auto* pipesLayout = new QVBoxLayout(pipesGroup);
    m_pipes = combo(pipesGroup, 1058, 110);
    pipesLayout->addWidget(m_pipes);
    pipesLayout->addStretch();
    groups->addWidget(pipesGroup);
    QGroupBox* seasonGroup = group(area, 1141, "Tipo verifica");
    auto* seasonLayout = new QVBoxLayout(seasonGroup);
    seasonLayout->addWidget(registerControl(1143, new QRadioButton(Resource("Invernale/Estiva"), seasonGroup)));
    seasonLayout->addWidget(registerControl(1144, new QRadioButton(Resource("Solo Estiva"), seasonGroup)));
    // The exchange addresses this pair by its first id, 1143, so that button has to stay first in
    // the list.
    registerRadioGroup({1143, 1144});
    groups->addWidget(seasonGroup);

    keys->addWidget(label(area, 1169, "Velocità"), 2, 0);
    m_speeds = combo(area, 1155, 170);
    controlAs<QLabel>(1169)->setBuddy(m_speeds);
    keys->addWidget(m_speeds, 2, 1, 1, 2);
    keys->addWidget(edit(area, 1055), 2, 3);
    // OnSpeedChanged shows this entry when the chosen speed is kUserAirFlowMode. While it is
    // hidden, ExchangeEntry does not let its text stop a calculation.
    control(1055)->hide();

    keys->addWidget(label(area, 1170, "Pressione estern"), 3, 0);
    m_pressureUnit = combo(area, 1163, 60);
    m_pressureUnit->SetSorted(true);
    m_pressureUnit->AddString(QStringLiteral("Pa"));
    controlAs<QLabel>(1170)->setBuddy(m_pressureUnit);
    keys->addWidget(m_pressureUnit, 3, 1);
    m_pressures = combo(area, 1165, 70);
    // Gives eleven items, "0" to "50". They must remain plain whole numbers: the exchange reads
    // the chosen text back with toInt() and finds a stored pressure by exact text, so 25.0 selects
    // "25", the item at index 5.
    for (int pa = 0; pa <= 50; pa += 5)
        m_pressures->AddString(QString::number(pa));
    keys->addWidget(m_pressures, 3, 2);
    keys->addWidget(edit(area, 1166), 3, 2);   // the same place as 1165
    // Two widgets can share a grid cell without overlapping as long as one of them is hidden; code
    // that shows this entry has to hide the combo 1165.
    control(1166)->hide();

    QFont strong = area->font();
    strong.setBold(true);
    auto* buttons = new QHBoxLayout;
    keys->addLayout(buttons, 4, 0, 1, 4);
    QPushButton* calculate = button(area, 1092, "CALCOLA");
    calculate->setFont(strong);
    calculate->setMinimumHeight(32);
    buttons->addWidget(calculate, 1);
    QPushButton* reset = button(area, 1150, "RESET SELEZIONE");
    reset->setMinimumHeight(32);
    buttons->addWidget(reset, 1);
    m_messageField = label(area, 1103, "Seleziona una seri");
    m_messageField->setAlignment(Qt::AlignCenter);
    // A long message wraps inside the column instead of pushing the whole keys column wider.
    m_messageField->setWordWrap(true);
    m_messageField->setFont(strong);
    m_messageField->setFrameShape(QFrame::StyledPanel);
    m_messageField->setMinimumHeight(34);
    keys->addWidget(m_messageField, 5, 0, 1, 4);
    // The empty row 6 takes the spare height, which keeps the rows above it packed at the top; the
    // grid of hidden options goes below it in row 7.
    keys->setRowStretch(6, 1);
    keys->setColumnStretch(3, 1);

    // Air and water conditions: label, unit or kind of value, value (and for the water
    // the outlet's kind and value); the filter options beside the last rows.
    QGroupBox* checkData = group(area, 1066, "Dati verifica modello");
    upper->addWidget(checkData, 1);
    auto* data = new QGridLayout(checkData);
    // Fills columns 0 to 2 of one row: label, kind or unit, value. The water rows 2 and 5 get
    // their outlet kind and outlet value in columns 3 and 4 by separate calls, because the other
    // rows have no such pair.
    const auto row = [&](int r, int labelId, const char* text, QWidget* kind, int valueId) {
        QLabel* rowLabel = label(checkData, labelId, text);
        rowLabel->setBuddy(kind);   // the label names the row's first field for screen readers
        data->addWidget(rowLabel, r, 0);
        data->addWidget(kind, r, 1);
        data->addWidget(edit(checkData, valueId), r, 2);
    };
    m_summerAirUnit = unitCombo(checkData, 1099);
    row(0, 1125, "Temperatura estiv", m_summerAirUnit, 1124);
    m_summerHumidityMode = modeCombo(checkData, 1156);
    row(1, 1127, "Umidità estiva", m_summerHumidityMode, 1126);
    m_summerWaterUnit = unitCombo(checkData, 1081);
    row(2, 1082, "Temperatura ingresso acqua", m_summerWaterUnit, 1073);
    m_summerWaterMode = modeCombo(checkData, 1161);
    data->addWidget(m_summerWaterMode, 2, 3);
    data->addWidget(edit(checkData, 1083), 2, 4);
    m_winterAirUnit = unitCombo(checkData, 1080);
    row(3, 1079, "Temperatura invernale", m_winterAirUnit, 1078);
    m_winterHumidityMode = modeCombo(checkData, 1157);
    row(4, 1075, "Umidità invernale", m_winterHumidityMode, 1070);
    // Hidden widgets take no room in a grid, so row 4 collapses. The three controls still exist:
    // SetWinterControlsEnabled switches the combo and the entry, and the exchange still carries
    // the humidity and its mode.
    for (int id : {1075, 1157, 1070})
        control(id)->hide();
    m_winterWaterUnit = unitCombo(checkData, 1077);
    row(5, 1076, "Temperatura ingresso acqua", m_winterWaterUnit, 1071);
    m_winterWaterMode = modeCombo(checkData, 1162);
    data->addWidget(m_winterWaterMode, 5, 3);
    data->addWidget(edit(checkData, 1072), 5, 4);
    QLabel* glycolLabel = label(checkData, 1171, "Glicole");
    data->addWidget(glycolLabel, 6, 0);
    m_glycol = combo(checkData, 1159, kModeWidth);
    glycolLabel->setBuddy(m_glycol);
    data->addWidget(m_glycol, 6, 1);
    auto* glycolPercent = new QHBoxLayout;
    glycolPercent->setSpacing(2);
    glycolPercent->addWidget(edit(checkData, 1152));
    // Overrides the width set by edit(): 60 - 14 = 46 pixels, which leaves room for the percent
    // sign beside it within the value column.
    control(1152)->setFixedWidth(kEditWidth - 14);
    glycolPercent->addWidget(new QLabel(QStringLiteral("%"), checkData));
    data->addLayout(glycolPercent, 6, 2);
    m_capacityUnit = unitCombo(checkData, 1087);
    row(7, 1074, "Potenza minima estiva richiesta", m_capacityUnit, 1063);

    QGroupBox* filters = group(checkData, 1142, "Filtro");
    auto* filtersLayout = new QGridLayout(filters);
    filtersLayout->addWidget(registerControl(1136, new QCheckBox(Resource("Filtro G4"), filters)), 0, 0);
    filtersLayout->addWidget(registerControl(1137, new QCheckBox(Resource("Filtro F6"), filters)), 0, 1);
    filtersLayout->addWidget(registerControl(1138, new QCheckBox(Resource("Plenum"), filters)), 1, 0);
    // Hiding the group hides its three check boxes too, but DoDataExchange goes on passing their
    // states to and from the document.
    filters->hide();
    data->addWidget(filters, 6, 3, 2, 2);
    // Column 5 holds nothing; it absorbs the spare width so that the fields stay together on the
    // left.
    data->setColumnStretch(5, 1);

    auto* hidden = new QGridLayout;
    keys->addLayout(hidden, 7, 0, 1, 4);
    m_pictureControl = registerControl(1151, new QLabel(area));
    // The pixmap is scaled to the label's size, so the picture does not dictate the size of the
    // column.
    m_pictureControl->setScaledContents(true);
    m_pictureControl->hide();
    hidden->addWidget(m_pictureControl, 7, 0, 1, 3);

    // Options the dialog keeps hidden: humidity of the fluid, density, hertz, control type.
    hidden->addWidget(group(area, 1067, "Ambiente"), 0, 0);
    hidden->addWidget(group(area, 1068, "Fluido"), 0, 1);
    hidden->addWidget(group(area, 1084, "Altro ingresso"), 0, 2);
    QGroupBox* hertz = group(area, 1086, "hertz");
    (new QHBoxLayout(hertz))->addWidget(edit(hertz, 1145));
    hidden->addWidget(hertz, 1, 0);
    hidden->addWidget(label(area, 1104, "Calcolo densità del fluido"), 1, 1);
    // This id has no entry in kControlTexts, so the text given here is not replaced by
    // SetFormTexts.
    hidden->addWidget(label(area, 1108, "1.205"), 1, 2);
    hidden->addWidget(edit(area, 1088), 2, 0);
    hidden->addWidget(label(area, 1094, "Peso Specifico"), 2, 1);
    hidden->addWidget(edit(area, 1095), 2, 2);
    hidden->addWidget(label(area, 1096, "Umidità %"), 3, 0);
    hidden->addWidget(label(area, 1090, "Densità"), 3, 1);
    hidden->addWidget(label(area, 1101, "Densità di funzionamento"), 3, 2);
    m_hiddenChoice1 = combo(area, 1097, 100);
    hidden->addWidget(m_hiddenChoice1, 4, 0);
    QGroupBox* controlType = group(area, 1093, "Tipo di regolazione");
    m_hiddenChoice2 = combo(controlType, 1105, 100);
    (new QHBoxLayout(controlType))->addWidget(m_hiddenChoice2);
    hidden->addWidget(controlType, 4, 1);
    m_hiddenChoice3 = combo(area, 1057, 100);
    hidden->addWidget(m_hiddenChoice3, 4, 2);
    m_hiddenChoice4 = combo(area, 1059, 100);
    hidden->addWidget(m_hiddenChoice4, 5, 0);
    m_hiddenPressureUnit = unitCombo(area, 1098);
    // Gives the combo an item even when FillUnitCombos returns early for want of a product
    // database.
    m_hiddenPressureUnit->AddString(QStringLiteral("Pa"));
    hidden->addWidget(m_hiddenPressureUnit, 5, 1);
    m_densityUnit = unitCombo(area, 1107);
    hidden->addWidget(m_densityUnit, 5, 2);
    hidden->addWidget(button(area, 1140, "Calcolare la densità"), 6, 0);
    hidden->addWidget(button(area, 1139, "Elementi della miscela"), 6, 1);
    hidden->addWidget(button(area, 1102, "Punti di regolazione"), 6, 2);
    // The entry 1145 and the combo 1105 are not listed because they sit inside the groups 1086 and
    // 1093 and vanish with them. ExchangeEntry asks for visibility up to the form, so it counts
    // 1145 as out of reach as well.
    for (int id : {1067, 1068, 1084, 1086, 1104, 1108, 1088, 1094, 1095, 1096, 1090, 1101, 1097, 1093, 1057,
                   1059, 1098, 1107, 1140, 1139, 1102})
        control(id)->hide();
    // Being disabled is enough on its own for ExchangeEntry to treat 1088 and 1095 as out of
    // reach, even if they were made visible.
    for (int id : {1088, 1095, 1107, 1139, 1102})
        control(id)->setEnabled(false);

    // The placeholder whose place the tab control takes.
    QLabel* placeholder = label(area, 1053, "");
    // A hidden widget takes no space in the box layout, so the tab control moves up into its
    // place.
    placeholder->hide();
    formLayout->addWidget(placeholder);
    m_tab = new CDemoTab(area);
    m_tab->setObjectName(QStringLiteral("tabControl"));
    // The stretch of 1 against 0 for the upper part gives the extra height of a larger window to
    // the tabs. The pages themselves are added in OnInitDialog.
    formLayout->addWidget(m_tab, 1);
}
