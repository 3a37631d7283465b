// CPriceTabView: the controls of dialog 168 and their texts.
#include "CPriceTabView.h"

#include "CMIRANTUDoc.h"
#include "FormText.h"
#include "TextIds.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace text = fcs::text;

namespace {

constexpr int kEditWidth = 150;
constexpr int kNumberWidth = 90;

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
    const auto label = [this, area](int id, const char* resourceText) {
        return registerControl(id, new QLabel(QString::fromUtf8(resourceText), area));
    };
    const auto edit = [this, area](int id, int width) {
        auto* e = registerControl(id, new QLineEdit(area));
        e->setFixedWidth(width);
        connect(e, &QLineEdit::textEdited, this, [this, id] { TakeEntry(id); });
        return e;
    };
    const auto button = [this, area](int id, const char* resourceText) {
        auto* b = registerControl(id, new QPushButton(QString::fromUtf8(resourceText), area));
        b->setAutoDefault(false);
        return b;
    };

    auto* pageLayout = new QHBoxLayout(area);
    auto* left = new QVBoxLayout;
    pageLayout->addLayout(left);

    // The offer header.
    auto* header = new QGridLayout;
    left->addLayout(header);
    const char* headerTexts[] = {"Data", "Riferimento", "Cliente", "Agente", "Numero offerta"};
    for (int row = 0; row < 5; ++row) {
        const auto [captionId, editId] = kHeaderFields[row];
        QLabel* caption = label(captionId, headerTexts[row]);
        QLineEdit* field = edit(editId, kEditWidth);
        caption->setBuddy(field);
        header->addWidget(caption, row, 0);
        header->addWidget(field, row, 1);
    }

    // List or net prices, and the discounts of net prices.
    auto* modeGroup = registerControl(1192, new QGroupBox(QStringLiteral("Statico"), area));
    auto* modeLayout = new QVBoxLayout(modeGroup);
    auto* listPrice = registerControl(1186, new QRadioButton(QStringLiteral("Prezzo di listino"), modeGroup));
    auto* netPrice = registerControl(1187, new QRadioButton(QStringLiteral("Prezzo netto"), modeGroup));
    modeLayout->addWidget(listPrice);
    modeLayout->addWidget(netPrice);
    registerRadioGroup({1186, 1187});
    connect(listPrice, &QAbstractButton::clicked, this, &CPriceTabView::OnListPrice);
    connect(netPrice, &QAbstractButton::clicked, this, &CPriceTabView::OnNetPrice);
    left->addWidget(modeGroup);

    auto* prices = new QGridLayout;
    left->addLayout(prices);
    for (int i = 0; i < 4; ++i) {
        QLabel* caption = label(kDiscountCaptions[i], "Sconto %");
        QLineEdit* field = edit(kDiscountEdits[i], kNumberWidth);
        field->setEnabled(false);
        caption->setBuddy(field);
        prices->addWidget(caption, i, 0);
        prices->addWidget(field, i, 1);
        prices->addWidget(label(kPercentLabels[i], "%"), i, 2);
    }

    // The totals and the button that calculates them.
    const std::tuple<int, int, const char*> totals[] = {{1194, 1161, "Total Price"}, {1193, 1162, "Net Price"}};
    int row = 4;
    for (const auto& [captionId, editId, resourceText] : totals) {
        QLabel* caption = label(captionId, resourceText);
        QLineEdit* field = edit(editId, kNumberWidth);
        caption->setBuddy(field);
        prices->addWidget(caption, row, 0);
        prices->addWidget(field, row, 1);
        prices->addWidget(new QLabel(QStringLiteral("€"), area), row, 2);
        ++row;
    }
    QPushButton* calculate = button(1195, "Calculate Total Price");
    connect(calculate, &QAbstractButton::clicked, this, &CPriceTabView::OnCalculateTotalPrice);
    left->addWidget(calculate, 0, Qt::AlignLeft);

    // The sections of the Word offer, and its buttons.
    left->addWidget(new QLabel(QStringLiteral("Opzioni di stampa:"), area));
    const char* optionTexts[] = {"Stampa caratteristiche costruttuttive", "Stampa dati tecnici di selezione",
                                 "Stampa offerta economica", "Stampa condizioni di fornitura",
                                 "Stampa disegno con dimensioni di ingomboro"};
    for (int i = 0; i < PrintOptionCount; ++i) {
        auto* box = registerControl(kFirstPrintOption + i, new QCheckBox(QString::fromUtf8(optionTexts[i]), area));
        connect(box, &QCheckBox::toggled, this, [this, i](bool on) { m_printOptions[i] = on ? 1 : 0; });
        left->addWidget(box);
    }
    auto* wordButtons = new QHBoxLayout;
    left->addLayout(wordButtons);
    wordButtons->addWidget(button(1202, "Crea stampa WORD:"));
    wordButtons->addWidget(button(1209, "Salva file WORD"));
    for (const auto& [id, resourceText] : {std::pair{1139, "copy"}, std::pair{1140, "Paste"}}) {
        QPushButton* hidden = button(id, resourceText);
        hidden->hide();
        wordButtons->addWidget(hidden);
    }
    wordButtons->addStretch(1);
    left->addStretch(1);

    // Where the word-processor view of the Word offer goes.
    auto* place = registerControl(1210, new QWidget(area));
    place->setMinimumSize(400, 300);
    place->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    pageLayout->addWidget(place, 1);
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
