#include "WordOfferBuilder.h"

#include "EconomicRows.h"
#include "OfferPositions.h"
#include "PlaceholderFill.h"
#include "TechnicalDataFill.h"
#include "TextControl.h"
#include "WinPath.h"

#include <QSet>
#include <optional>

namespace offer {

namespace {

using fcs::wordproc::TextControl;

const QString kHeader = QStringLiteral("word\\testa.docx");
const QString kSeries = QStringLiteral("word\\SERIE.docx");
const QString kNotes = QStringLiteral("word\\nota.docx");
const QString kModel = QStringLiteral("word\\Modello.docx");
const QString kAccessoryTable = QStringLiteral("word\\InstestazioneACC.docx");
const QString kTechnicalData = QStringLiteral("word\\Datitecnici.docx");
const QString kEconomicHead = QStringLiteral("word\\OffertaEcoTesta.docx");
const QString kEconomicRows = QStringLiteral("word\\OffertaEcoriga.docx");
const QString kEconomicTotal = QStringLiteral("word\\OffertaEcototale.docx");
const QString kSupplyConditions = QStringLiteral("word\\CondizioniFornitura.docx");
const QString kDrawingFolder = QStringLiteral("DWG\\");
const QString kDocx = QStringLiteral(".docx");

const QString kAccessoryTag = QStringLiteral("[ACCESSORIO]");
const QString kEconomicTag = QStringLiteral("[STARTRIEPECO]");
const QString kEconomicTotalTag = QStringLiteral("[TOTRIEP]");
const QString kNetTotalTag = QStringLiteral("[TOTNETTO]");

constexpr int kPageCodeWidth = 4;
constexpr int kNoOption = 0;
constexpr int kFirstEconomicRow = 2;

class OfferAssembly {
public:
    OfferAssembly(TextControl& control, const SelectionContents& s, const PrintOptions& options,
                  const OfferSources& sources)
        : m_control(control), m_s(s), m_options(options), m_sources(sources)
    {
    }

    OfferBuildResult build()
    {
        if (!m_control.load(fw::NativePath(kHeader))) {
            m_result.failure = QStringLiteral("%1: %2").arg(kHeader, m_control.lastError());
            return m_result;
        }
        m_control.setEditMode(0);
        m_result.built = true;
        fillPage(0, 0, 0);

        collectVersions();
        if (m_options.constructionFeatures)
            seriesPages();
        for (int p = 0; p < positionCount(); ++p)
            modelPages(p);
        if (m_options.economicOffer)
            economicOffer();
        if (m_options.supplyConditions)
            supplyConditions();
        if (m_options.drawings)
            drawings();
        return m_result;
    }

private:
    int positionCount() const { return static_cast<int>(m_s.m_chosenNames.size()); }

    // Appends a template; where its content starts, or nothing when it could not be added.
    std::optional<int> append(const QString& windowsPath, int options)
    {
        const int start = std::max(0, m_control.textLength() - 1);
        if (!m_control.append(fw::NativePath(windowsPath), fcs::wordproc::kFormatDocx, options)) {
            const QString missing = QStringLiteral("%1: %2").arg(windowsPath, m_control.lastError());
            if (!m_result.missingFiles.contains(missing))
                m_result.missingFiles << missing;
            return std::nullopt;
        }
        return start;
    }

    // Fills the placeholders of a page from `from` with the fields of record r, position p.
    void fillPage(int from, int record, int position)
    {
        FillPlaceholders(m_control, from, kPageCodeWidth, [&](int code, bool languageText) -> std::optional<QString> {
            return languageText ? m_sources.text(code) : m_sources.field(code, record, position);
        });
    }

    // Finds a tag from `from`, clears it and returns the position where it stood.
    std::optional<int> takeTag(const QString& tag, int from)
    {
        const int at = m_control.find(tag, from);
        if (at < 0)
            return std::nullopt;
        m_control.setSelStart(at);
        m_control.setSelLength(static_cast<int>(tag.size()));
        m_control.setSelText(QString());
        m_control.setSelStart(at);
        return at;
    }

    // The table whose tag is found from `from` (the tag cleared); 0 when there is none.
    int takeTableTag(const QString& tag, int from)
    {
        if (!takeTag(tag, from))
            return 0;
        return m_control.tableAtCaret();
    }

    void writeCell(int table, int row, int column, const QString& text)
    {
        m_control.tableGoToCell(table, row, column);
        m_control.setSelText(text);
    }

    // The versions of the positions' first records, each once, in order of position.
    void collectVersions()
    {
        for (int p = 0; p < positionCount(); ++p) {
            const int first = FirstRecordOf(m_s, p);
            if (first < 0)
                continue;
            const int version = m_s.m_chosenCooling[static_cast<size_t>(first)].GetInt(kSlotVersionId);
            if (!m_versions.contains(version))
                m_versions.push_back(version);
        }
    }

    void seriesPages()
    {
        QList<int> paged;
        for (int p = 0; p < positionCount(); ++p) {
            const int first = FirstRecordOf(m_s, p);
            if (first < 0)
                continue;
            const int version = m_s.m_chosenCooling[static_cast<size_t>(first)].GetInt(kSlotVersionId);
            if (paged.contains(version))
                continue;
            paged.push_back(version);
            if (const auto start = append(kSeries, kNoOption))
                fillPage(*start, first, 0);
        }
        append(kNotes, kNoOption);
    }

    void modelPages(int p)
    {
        const int first = FirstRecordOf(m_s, p);
        if (first < 0)
            return;
        if (const auto start = append(kModel, fcs::wordproc::kAppendOnNewPage))
            fillPage(*start, first, p);
        if (const auto start = append(kAccessoryTable, kNoOption))
            accessoryRows(*start, first);
        if (m_options.technicalData) {
            if (const auto start = append(kTechnicalData, kNoOption))
                FillPlaceholders(m_control, *start, kTechnicalCodeWidth, TechnicalDataValues(m_sources, RecordsOf(m_s, p), p));
        }
    }

    void accessoryRows(int from, int firstRecord)
    {
        const int table = takeTableTag(kAccessoryTag, from);
        if (table == 0)
            return;
        int row = 1;
        for (const AccessoriModelli* line : AccessoryLinesOf(m_s, firstRecord)) {
            if (line->m_nAccessoryQuantity <= 0)
                continue;
            writeCell(table, row, 1, QString::asprintf("%d", row));
            writeCell(table, row, 2, QStringLiteral("%1 %2").arg(line->m_strDescription, line->m_strAccessoryCode));
            if (m_control.tableInsertRows())
                ++row;
        }
    }

    void economicRow(int table, int row, const EconomicRowTexts& texts)
    {
        writeCell(table, row, 4, texts.unitPrice);
        writeCell(table, row, 5, texts.quantity);
        writeCell(table, row, 6, texts.amount);
        writeCell(table, row, 7, texts.discount);
        m_control.setTableCellText(table, row, 8, texts.netAmount);
    }

    void economicOffer()
    {
        append(kEconomicHead, fcs::wordproc::kAppendOnNewPage);
        if (const auto start = append(kEconomicRows, kNoOption))
            economicRows(*start);
        if (const auto start = append(kEconomicTotal, kNoOption))
            writeTotal(kEconomicTotalTag, *start);
    }

    void economicRows(int from)
    {
        const int table = takeTableTag(kEconomicTag, from);
        if (table == 0)
            return;
        int row = kFirstEconomicRow;
        for (int p = 0; p < positionCount(); ++p) {
            m_control.tableGoToCell(table, row, 1);
            const int first = FirstRecordOf(m_s, p);
            if (first >= 0) {
                const double unitPrice = m_s.m_chosenCooling[static_cast<size_t>(first)].GetDouble(kSlotUnitPrice);
                bool firstLine = true;
                for (const AccessoriModelli* line : AccessoryLinesOf(m_s, first)) {
                    if (firstLine) {
                        m_control.setSelText(line->m_strModelName);
                        if (m_control.tableInsertRows()) {
                            ++row;
                            writeCell(table, row, 2, line->m_strModelText);
                            economicRow(table, row, EconomicRow(m_s, unitPrice, line->m_nModelQuantity));
                        }
                        firstLine = false;
                    }
                    if (line->m_nAccessoryQuantity > 0 && m_control.tableInsertRows()) {
                        ++row;
                        writeCell(table, row, 2, line->m_strDescription);
                        writeCell(table, row, 3, line->m_strAccessoryCode);
                        economicRow(table, row, EconomicRow(m_s, line->m_dPrice, line->m_nAccessoryQuantity));
                    }
                }
            }
            if (m_control.tableInsertRows())
                ++row;
        }
    }

    void writeTotal(const QString& tag, int from)
    {
        if (takeTag(tag, from))
            m_control.setSelText(MoneyText(m_s.m_dNetTotal));
    }

    void supplyConditions()
    {
        if (const auto start = append(kSupplyConditions, fcs::wordproc::kAppendOnNewPage))
            writeTotal(kNetTotalTag, *start);
    }

    void drawings()
    {
        QSet<QString> appended;
        for (const int version : m_versions) {
            const std::optional<QString> file = m_sources.drawingFile(version);
            if (!file || file->isEmpty())
                continue;
            for (int p = 0; p < positionCount(); ++p) {
                const int record = FirstRecordOfVersion(m_s, p, version);
                if (record < 0)
                    continue;
                const QString link = m_sources.drawingLink(m_s.m_chosenCooling[static_cast<size_t>(record)].GetInt(kSlotModelId));
                const QString path = kDrawingFolder + *file + link + kDocx;
                if (appended.contains(path))
                    continue;
                appended.insert(path);
                append(path, fcs::wordproc::kAppendOnNewPage);
            }
        }
    }

    TextControl& m_control;
    const SelectionContents& m_s;
    const PrintOptions& m_options;
    const OfferSources& m_sources;
    OfferBuildResult m_result;
    QList<int> m_versions;
};

} // namespace

OfferBuildResult BuildWordOffer(TextControl& control, const SelectionContents& selection, const PrintOptions& options,
                                const OfferSources& sources)
{
    return OfferAssembly(control, selection, options, sources).build();
}

QString OfferBuildMessage(const OfferBuildResult& result)
{
    if (!result.built)
        return QStringLiteral("The offer cannot be built: the header template could not be loaded.\n%1").arg(result.failure);
    if (result.missingFiles.isEmpty())
        return QString();
    return QStringLiteral("The offer was built without these files, which could not be added:\n%1")
        .arg(result.missingFiles.join(QLatin1Char('\n')));
}

} // namespace offer
