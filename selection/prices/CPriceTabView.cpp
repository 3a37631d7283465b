// CPriceTabView: the controls of dialog 168 and their texts.
#include "CPriceTabView.h"

#include "CMIRANTUDoc.h"
#include "FormText.h"
#include "LocaleNumber.h"
#include "TextIds.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSplitter>
#include <QVBoxLayout>

namespace text = fcs::text;

namespace {

constexpr int kEditWidth = 170;
constexpr int kNumberWidth = 110;
constexpr int kDiscountWidth = 70;

// Edits of the offer header and their captions, top to bottom.
constexpr std::pair<int, int> kHeaderFields[] = {{1181, 1152}, {1182, 1153}, {1183, 1154}, {1184, 1155}, {1185, 1156}};
// Discounts 1 to 4: caption, edit, "%" label.
constexpr int kDiscountCaptions[] = {1188, 1189, 1190, 1191};
constexpr int kDiscountEdits[] = {1157, 1158, 1159, 1160};
constexpr int kPercentLabels[] = {1196, 1197, 1198, 1199};
constexpr int kFirstPrintOption = 1204;

} // namespace

CPriceTabView::CPriceTabView(CMdbConnection* priceDb, QWidget* parent) : fw::FormView(IDD, parent), m_priceDb(priceDb)
{
    CreateControls();
}

void CPriceTabView::CreateControls()
{
    QWidget* area = formArea();
    // The controls on the left in two columns, the Word offer's view on the right; the
    // splitter between them lets the user give the view more room. The page fits the space
    // a 1366 x 768 screen leaves it; only the view scrolls.
    auto* pageLayout = new QHBoxLayout(area);
    pageLayout->setContentsMargins(4, 4, 4, 4);
    auto* splitter = new QSplitter(Qt::Horizontal, area);
    splitter->setChildrenCollapsible(false);
    pageLayout->addWidget(splitter);
    auto* panel = new QWidget(splitter);
    splitter->addWidget(panel);

    const auto label = [this, panel](int id, const char* resourceText) {
        return registerControl(id, new QLabel(QString::fromUtf8(resourceText), panel));
    };
    const auto edit = [this, panel](int id, int width) {
        auto* e = registerControl(id, new QLineEdit(panel));
        e->setFixedWidth(width);
        // Every change, typed or set from outside (a screen reader, an automation tool),
        // except the page's own showing of the document.
        connect(e, &QLineEdit::textChanged, this, [this, id] { TakeEntry(id); });
        return e;
    };
    const auto button = [this, panel](int id, const char* resourceText) {
        auto* b = registerControl(id, new QPushButton(QString::fromUtf8(resourceText), panel));
        b->setAutoDefault(false);
        return b;
    };
    const auto captioned = [&](QGridLayout* grid, int row, int captionId, const char* caption, int editId, int width) {
        QLabel* text = label(captionId, caption);
        QLineEdit* field = edit(editId, width);
        text->setBuddy(field);
        grid->addWidget(text, row, 0);
        grid->addWidget(field, row, 1);
        return field;
    };

    auto* columns = new QHBoxLayout(panel);
    columns->setContentsMargins(0, 0, 0, 0);
    auto* left = new QVBoxLayout;
    auto* right = new QVBoxLayout;
    columns->addLayout(left);
    columns->addSpacing(12);
    columns->addLayout(right);

    // Left: the offer header, list or net prices, the totals and the button that calculates them.
    auto* header = new QGridLayout;
    left->addLayout(header);
    const char* headerTexts[] = {"Data", "Riferimento", "Cliente", "Agente", "Numero offerta"};
    for (int row = 0; row < 5; ++row)
        captioned(header, row, kHeaderFields[row].first, headerTexts[row], kHeaderFields[row].second, kEditWidth);

    auto* modeGroup = registerControl(1192, new QGroupBox(QStringLiteral("Statico"), panel));
    auto* modeLayout = new QHBoxLayout(modeGroup);
    auto* listPrice = registerControl(1186, new QRadioButton(QStringLiteral("Prezzo di listino"), modeGroup));
    auto* netPrice = registerControl(1187, new QRadioButton(QStringLiteral("Prezzo netto"), modeGroup));
    modeLayout->addWidget(listPrice);
    modeLayout->addWidget(netPrice);
    registerRadioGroup({1186, 1187});
    // However the choice is made: a click, the keyboard, or a screen reader's toggle.
    connect(listPrice, &QAbstractButton::toggled, this, [this](bool on) {
        if (on)
            OnListPrice();
    });
    connect(netPrice, &QAbstractButton::toggled, this, [this](bool on) {
        if (on)
            OnNetPrice();
    });
    left->addWidget(modeGroup);

    auto* totals = new QGridLayout;
    left->addLayout(totals);
    const std::tuple<int, int, const char*> totalFields[] = {{1194, 1161, "Total Price"}, {1193, 1162, "Net Price"}};
    int row = 0;
    for (const auto& [captionId, editId, resourceText] : totalFields) {
        QLineEdit* field = captioned(totals, row, captionId, resourceText, editId, kNumberWidth);
        field->setAlignment(Qt::AlignRight);
        totals->addWidget(new QLabel(QStringLiteral("€"), panel), row++, 2);
        // An amount the user typed is shown as amounts are once the field is left (an entry
        // that does not parse stays for the user to correct).
        connect(field, &QLineEdit::editingFinished, this, [this, editId, field] {
            double typed = 0;
            if (fw::ParseLocaleNumber(field->text(), typed))
                ShowTotal(editId);
        });
    }
    QPushButton* calculate = button(1195, "Calculate Total Price");
    connect(calculate, &QAbstractButton::clicked, this, &CPriceTabView::OnCalculateTotalPrice);
    left->addWidget(calculate, 0, Qt::AlignLeft);
    left->addStretch(1);

    // Right: the discounts of net prices, the sections of the Word offer and its buttons.
    auto* discounts = new QGridLayout;
    right->addLayout(discounts);
    for (int i = 0; i < 4; ++i) {
        captioned(discounts, i, kDiscountCaptions[i], "Sconto %", kDiscountEdits[i], kDiscountWidth)->setEnabled(false);
        discounts->addWidget(label(kPercentLabels[i], "%"), i, 2);
    }

    right->addWidget(new QLabel(QStringLiteral("Opzioni di stampa:"), panel));
    const char* optionTexts[] = {"Stampa caratteristiche costruttuttive", "Stampa dati tecnici di selezione",
                                 "Stampa offerta economica", "Stampa condizioni di fornitura",
                                 "Stampa disegno con dimensioni di ingomboro"};
    for (int i = 0; i < PrintOptionCount; ++i) {
        auto* box = registerControl(kFirstPrintOption + i, new QCheckBox(QString::fromUtf8(optionTexts[i]), panel));
        connect(box, &QCheckBox::toggled, this, [this, i](bool on) {
            m_printOptions[i] = on ? 1 : 0;
            emit entriesChanged();
        });
        right->addWidget(box);
    }
    auto* wordButtons = new QHBoxLayout;
    right->addLayout(wordButtons);
    wordButtons->addWidget(button(1202, "Crea stampa WORD:"));
    wordButtons->addWidget(button(1209, "Salva file WORD"));
    for (const auto& [id, resourceText] : {std::pair{1139, "copy"}, std::pair{1140, "Paste"}}) {
        QPushButton* hidden = button(id, resourceText);
        hidden->hide();
        wordButtons->addWidget(hidden);
    }
    wordButtons->addStretch(1);
    right->addStretch(1);

    // Where the word-processor view of the Word offer goes.
    auto* place = registerControl(1210, new QWidget(splitter));
    place->setMinimumSize(200, 120);
    place->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    splitter->addWidget(place);
    splitter->setStretchFactor(0, 0);
    splitter->setStretchFactor(1, 1);
}

QPushButton* CPriceTabView::createWordButton() const
{
    return controlAs<QPushButton>(1202);
}

QPushButton* CPriceTabView::saveWordButton() const
{
    return controlAs<QPushButton>(1209);
}

void CPriceTabView::SetPageTexts()
{
    const std::pair<int, int> texts[] = {
        {1181, text::OfferDate},           {1182, text::OfferReference},         {1183, text::OfferCustomer},
        {1184, text::OfferAgent},          {1185, text::OfferNumber},            {1192, text::OfferPriceGroup},
        {1186, text::OfferListPrice},      {1187, text::OfferNetPrice},          {1188, text::OfferDiscount1},
        {1189, text::OfferDiscount2},      {1190, text::OfferDiscount3},         {1191, text::OfferDiscount4},
        {1194, text::OfferTotalPrice},     {1193, text::OfferTotalNetPrice},     {1195, text::OfferCalculateTotal},
        {1204, text::OfferPrintConstruction}, {1205, text::OfferPrintTechnicalData}, {1206, text::OfferPrintPrices},
        {1207, text::OfferPrintTerms},     {1208, text::OfferPrintDrawing},
    };
    for (const auto& [id, textId] : texts)
        SetControlText(control(id), textId);

    // The edits are named after their captions for screen readers and prompts.
    std::vector<std::pair<int, int>> captioned(std::begin(kHeaderFields), std::end(kHeaderFields));
    for (int i = 0; i < 4; ++i)
        captioned.emplace_back(kDiscountCaptions[i], kDiscountEdits[i]);
    captioned.emplace_back(1194, 1161);
    captioned.emplace_back(1193, 1162);
    for (const auto& [captionId, editId] : captioned)
        control(editId)->setAccessibleName(controlAs<QLabel>(captionId)->text());
}

CMIRANTUDoc* CPriceTabView::activeDocument() const
{
    if (auto* doc = dynamic_cast<CMIRANTUDoc*>(GetFrameDocument()))
        return doc;
    return dynamic_cast<CMIRANTUDoc*>(GetDocument());
}
