#include "WordOfferBuilder.h"

#include "EconomicRows.h"
#include "OfferPositions.h"
#include "PlaceholderFill.h"
#include "TechnicalDataFill.h"
#include "TextControl.h"
#include "WinPath.h"

#include <QSet>
#include <algorithm>
#include <functional>
#include <stdexcept>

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
constexpr int kMostRowsAtOnce = 1000;   // the most rows the component inserts in one call

class OfferAssembly {
public:
    OfferAssembly(TextControl& control, const SelectionContents& s, const PrintOptions& options,
                  const OfferSources& sources)
        : m_control(control), m_s(s), m_options(options), m_sources(sources)
    {
        // A field that cannot be formed is left empty and named in the result.
        m_sources.field = [this, field = sources.field](int code, int record, int position) {
            try {
                return field(code, record, position);
            } catch (const std::invalid_argument& e) {
                const QString error = QStringLiteral("field %1 of chosen record %2, position %3: %4")
                                          .arg(code).arg(record).arg(position + 1).arg(QString::fromUtf8(e.what()));
                if (!m_result.fieldErrors.contains(error))
                    m_result.fieldErrors << error;
                return QString();
            }
        };
    }

    OfferBuildResult build()
    {
        if (!m_control.load(fw::NativePath(kHeader))) {
            m_result.failure = QStringLiteral("%1: %2").arg(kHeader, m_control.lastError());
            return m_result;
        }
        m_control.setEditMode(0);
        m_result.built = true;
        fillPage(m_control, 0, 0);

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

    void noteMissing(const QString& windowsPath, const QString& why)
    {
        const QString missing = QStringLiteral("%1: %2").arg(windowsPath, why);
        if (!m_result.missingFiles.contains(missing))
            m_result.missingFiles << missing;
    }

    // Appends a template as it stands.
    void append(const QString& windowsPath, int options)
    {
        if (!m_control.append(fw::NativePath(windowsPath), fcs::wordproc::kFormatDocx, options))
            noteMissing(windowsPath, m_control.lastError());
    }

    // Appends a template after `fill` has filled it in a document of its own, so that the
    // fill sees the template alone: never what earlier pages hold, and never a long search
    // through the whole offer. The filled page goes over in memory, as a file would.
    void appendFilled(const QString& windowsPath, int options, const std::function<void(TextControl&)>& fill)
    {
        TextControl page;
        if (!page.load(fw::NativePath(windowsPath))) {
            noteMissing(windowsPath, page.lastError());
            return;
        }
        page.setEditMode(0);
        fill(page);
        if (!m_control.appendDocument(page, options))
            noteMissing(windowsPath, m_control.lastError());
    }

    // Fills the placeholders of a page with the fields of record r, position p.
    void fillPage(TextControl& page, int record, int position)
    {
        FillPlaceholders(page, 0, kPageCodeWidth, [&](int code, bool languageText) -> std::optional<QString> {
            return languageText ? m_sources.text(code) : m_sources.field(code, record, position);
        });
    }

    // Finds a tag, clears it and leaves the caret where it stood; false when it is not there.
    static bool takeTag(TextControl& page, const QString& tag)
    {
        const int at = page.find(tag, 0);
        if (at < 0)
            return false;
        page.setSelStart(at);
        page.setSelLength(static_cast<int>(tag.size()));
        page.setSelText(QString());
        page.setSelStart(at);
        return true;
    }

    // The table that holds a tag (the tag cleared); 0 when there is none.
    static int takeTableTag(TextControl& page, const QString& tag)
    {
        return takeTag(page, tag) ? page.tableAtCaret() : 0;
    }

    static void writeCell(TextControl& page, int table, int row, int column, const QString& text)
    {
        page.tableGoToCell(table, row, column);
        page.setSelText(text);
    }

    // A series page for each version of the positions' first records, in order of
    // position; the versions paged are those whose drawings the offer prints.
    void seriesPages()
    {
        for (int p = 0; p < positionCount(); ++p) {
            const int first = FirstRecordOf(m_s, p);
            if (first < 0)
                continue;
            const int version = m_s.m_chosenCooling[static_cast<size_t>(first)].GetInt(kSlotVersionId);
            if (m_versions.contains(version))
                continue;
            m_versions.push_back(version);
            appendFilled(kSeries, kNoOption, [&](TextControl& page) { fillPage(page, first, 0); });
        }
        appendFilled(kNotes, kNoOption, [&](TextControl& page) { fillPage(page, 0, 0); });
    }

    void modelPages(int p)
    {
        const int first = FirstRecordOf(m_s, p);
        if (first < 0)
            return;
        appendFilled(kModel, fcs::wordproc::kAppendOnNewPage, [&](TextControl& page) { fillPage(page, first, p); });
        appendFilled(kAccessoryTable, kNoOption, [&](TextControl& page) {
            fillPage(page, first, p);
            accessoryRows(page, first);
        });
        if (m_options.technicalData)
            appendFilled(kTechnicalData, kNoOption, [&](TextControl& page) {
                FillPlaceholders(page, 0, kTechnicalCodeWidth, TechnicalDataValues(m_sources, RecordsOf(m_s, p), p));
            });
    }

    void accessoryRows(TextControl& page, int firstRecord)
    {
        const int table = takeTableTag(page, kAccessoryTag);
        if (table == 0)
            return;
        int row = 1;
        for (const AccessoriModelli* line : AccessoryLinesOf(m_s, firstRecord)) {
            if (line->m_nAccessoryQuantity <= 0)
                continue;
            writeCell(page, table, row, 1, QString::asprintf("%d", row));
            writeCell(page, table, row, 2, QStringLiteral("%1 %2").arg(line->m_strDescription, line->m_strAccessoryCode));
            if (page.tableInsertRows())
                ++row;
        }
    }

    static void economicRow(TextControl& page, int table, int row, const EconomicRowTexts& texts)
    {
        writeCell(page, table, row, 4, texts.unitPrice);
        writeCell(page, table, row, 5, texts.quantity);
        writeCell(page, table, row, 6, texts.amount);
        writeCell(page, table, row, 7, texts.discount);
        // Written at the caret like the others: the same text in the same empty cell, without
        // indexing the whole table again for it.
        writeCell(page, table, row, 8, texts.netAmount);
    }

    // The pages without a position take the header's fields and their language texts, like
    // the header page; the rows and totals are written after, so that no value written is
    // read as a placeholder.
    void economicOffer()
    {
        appendFilled(kEconomicHead, fcs::wordproc::kAppendOnNewPage, [&](TextControl& page) { fillPage(page, 0, 0); });
        appendFilled(kEconomicRows, kNoOption, [&](TextControl& page) {
            fillPage(page, 0, 0);
            economicRows(page);
        });
        appendFilled(kEconomicTotal, kNoOption, [&](TextControl& page) {
            fillPage(page, 0, 0);
            writeTotal(page, kEconomicTotalTag);
        });
    }

    // How many rows position p adds to the economic table below the row it starts in: its
    // model row and the rows of its accessories of quantity above 0 (none without a first
    // record or without accessory lines), then the separating row where the next one starts.
    int economicRowsAdded(int p) const
    {
        const int first = FirstRecordOf(m_s, p);
        if (first < 0)
            return 1;
        const std::vector<const AccessoriModelli*> lines = AccessoryLinesOf(m_s, first);
        if (lines.empty())
            return 1;
        const auto accessories = std::count_if(lines.begin(), lines.end(),
                                               [](const AccessoriModelli* l) { return l->m_nAccessoryQuantity > 0; });
        return 2 + static_cast<int>(accessories);
    }

    // The rows of each position: the position's name in the row it starts in, its model row,
    // the rows of its accessories, and a separating row in which the next position starts.
    // The rows, all formatted like the tag's row, go in at once before they are filled: the
    // same table as one inserted before each row, without indexing the table again each time.
    void economicRows(TextControl& page)
    {
        const int table = takeTableTag(page, kEconomicTag);
        if (table == 0)
            return;
        int rowsToAdd = 0;
        for (int p = 0; p < positionCount(); ++p)
            rowsToAdd += economicRowsAdded(p);
        while (rowsToAdd > 0) {
            const int now = std::min(rowsToAdd, kMostRowsAtOnce);
            if (!page.tableInsertRows(fcs::wordproc::kInsertBelow, now))
                return;
            rowsToAdd -= now;
        }
        int row = kFirstEconomicRow;
        for (int p = 0; p < positionCount(); ++p) {
            const int first = FirstRecordOf(m_s, p);
            if (first >= 0) {
                const double unitPrice = m_s.m_chosenCooling[static_cast<size_t>(first)].GetDouble(kSlotUnitPrice);
                bool firstLine = true;
                for (const AccessoriModelli* line : AccessoryLinesOf(m_s, first)) {
                    if (firstLine) {
                        // The name the chosen-models page shows: the position's number while it has none.
                        writeCell(page, table, row, 1,
                                  line->m_strModelName.isEmpty() ? QString::number(p + 1) : line->m_strModelName);
                        ++row;
                        writeCell(page, table, row, 2, line->m_strModelText);
                        economicRow(page, table, row, EconomicRow(m_s, unitPrice, line->m_nModelQuantity));
                        firstLine = false;
                    }
                    if (line->m_nAccessoryQuantity > 0) {
                        ++row;
                        writeCell(page, table, row, 2, line->m_strDescription);
                        writeCell(page, table, row, 3, line->m_strAccessoryCode);
                        economicRow(page, table, row, EconomicRow(m_s, line->m_dPrice, line->m_nAccessoryQuantity));
                    }
                }
            }
            ++row;
        }
    }

    void writeTotal(TextControl& page, const QString& tag)
    {
        if (takeTag(page, tag))
            page.setSelText(MoneyText(m_s.m_dNetTotal));
    }

    void supplyConditions()
    {
        appendFilled(kSupplyConditions, fcs::wordproc::kAppendOnNewPage, [&](TextControl& page) {
            fillPage(page, 0, 0);
            writeTotal(page, kNetTotalTag);
        });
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
    OfferSources m_sources;
    OfferBuildResult m_result;
    QList<int> m_versions;   // with a series page, in order of position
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
    QStringList parts;
    if (!result.fieldErrors.isEmpty())
        parts << QStringLiteral("The chosen models of the selection do not match: these offer fields could not be formed "
                                "and were left empty, so the offer cannot be saved:\n%1")
                     .arg(result.fieldErrors.join(QLatin1Char('\n')));
    if (!result.missingFiles.isEmpty())
        parts << QStringLiteral("The offer was built without these files, which could not be added:\n%1")
                     .arg(result.missingFiles.join(QLatin1Char('\n')));
    return parts.join(QStringLiteral("\n\n"));
}

} // namespace offer
