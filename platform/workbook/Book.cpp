#include "Book.h"

#include "ImageInfo.h"
#include "PartNames.h"
#include "RelationshipTypes.h"
#include "SheetNames.h"
#include "WorksheetSchema.h"
#include "XmlText.h"

#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <cstring>
#include <algorithm>

namespace fcs::workbook {

using namespace ooxml;

namespace {

constexpr const char* kStrictNamespace = "http://purl.oclc.org/ooxml/spreadsheetml/main";
constexpr qint64 kMaxPictureSize = 64LL * 1024 * 1024;

const char* kEmptyStyles =
    "<fonts count=\"1\"><font><sz val=\"11\"/><name val=\"Calibri\"/><family val=\"2\"/></font></fonts>"
    "<fills count=\"2\"><fill><patternFill patternType=\"none\"/></fill><fill><patternFill patternType=\"gray125\"/></fill></fills>"
    "<borders count=\"1\"><border><left/><right/><top/><bottom/><diagonal/></border></borders>"
    "<cellStyleXfs count=\"1\"><xf numFmtId=\"0\" fontId=\"0\" fillId=\"0\" borderId=\"0\"/></cellStyleXfs>"
    "<cellXfs count=\"1\"><xf numFmtId=\"0\" fontId=\"0\" fillId=\"0\" borderId=\"0\" xfId=\"0\"/></cellXfs>"
    "<cellStyles count=\"1\"><cellStyle name=\"Normal\" xfId=\"0\" builtinId=\"0\"/></cellStyles>";

const char* kEmptySheet =
    "<sheetViews><sheetView workbookViewId=\"0\"/></sheetViews><sheetFormatPr defaultRowHeight=\"15\"/><sheetData/>"
    "<pageMargins left=\"0.7\" right=\"0.7\" top=\"0.75\" bottom=\"0.75\" header=\"0.3\" footer=\"0.3\"/>";

PackageError notWorkbook(const QString& path, const QString& why)
{
    return PackageError(QStringLiteral("\"%1\" is not a readable workbook: %2.").arg(path, why));
}

// The prefix the root binds to the relationships namespace, declared when missing.
std::string relationshipPrefix(pugi::xml_node root)
{
    bool found = false;
    const std::string prefix = prefixOf(root, Namespace::kRelationships, &found);
    if (found && !prefix.empty())
        return prefix;
    root.append_attribute("xmlns:r") = Namespace::kRelationships;
    return "r:";
}

void appendFragment(pugi::xml_node parent, const char* xml)
{
    parent.append_buffer(xml, std::strlen(xml));
}

} // namespace

Book::Book()
{
    newWorkbook();
}

Book::~Book() = default;

bool Book::fail(const QString& message)
{
    m_error = message;
    return false;
}

void Book::newWorkbook()
{
    m_package = Package();
    m_sheets.clear();
    m_pictures.clear();
    m_templateStrings = SharedStringTable();
    m_workbookPart = QStringLiteral("xl/workbook.xml");
    pugi::xml_node root = m_package.addXmlPart(m_workbookPart, QString::fromUtf8(ContentType::kWorkbook), "workbook",
                                               Namespace::kSpreadsheetMain)
                              .document_element();
    root.append_attribute("xmlns:r") = Namespace::kRelationships;
    root.append_child("bookViews").append_child("workbookView");
    root.append_child("sheets");
    m_package.addRelationship(QString(), QString::fromUtf8(RelType::kOfficeDocument), m_workbookPart);
    pugi::xml_node styles = m_package.addXmlPart(QStringLiteral("xl/styles.xml"), QString::fromUtf8(ContentType::kSpreadsheetStyles),
                                                 "styleSheet", Namespace::kSpreadsheetMain)
                                .document_element();
    appendFragment(styles, kEmptyStyles);
    m_package.addRelationship(m_workbookPart, QString::fromUtf8(RelType::kStyles), QStringLiteral("styles.xml"));
}

bool Book::load(const QString& path)
{
    Book loaded;
    try {
        loaded.readWorkbook(path);
    } catch (const PackageError& e) {
        return fail(e.message());
    }
    // Sheets belong to their book: they move over with everything else.
    m_package = std::move(loaded.m_package);
    m_workbookPart = loaded.m_workbookPart;
    m_templateStrings = std::move(loaded.m_templateStrings);
    m_pictures.clear();
    m_sheets.clear();
    for (auto& s : loaded.m_sheets) {
        auto sheet = std::unique_ptr<Sheet>(new Sheet(*this));
        sheet->m_name = s->m_name;
        sheet->m_part = s->m_part;
        sheet->m_relId = s->m_relId;
        sheet->m_sheetId = s->m_sheetId;
        sheet->m_state = s->m_state;
        sheet->m_xml.reset(s->m_xml);
        sheet->m_rows = std::move(s->m_rows);
        sheet->m_merges = std::move(s->m_merges);
        sheet->m_columns = std::move(s->m_columns);
        sheet->m_drawingPart = s->m_drawingPart;
        m_sheets.push_back(std::move(sheet));
    }
    clearError();
    return true;
}

void Book::readWorkbook(const QString& path)
{
    m_package = Package::open(path);
    m_workbookPart = m_package.mainPart();
    if (m_workbookPart.isEmpty() || !m_package.hasPart(m_workbookPart))
        throw notWorkbook(path, QStringLiteral("it has no workbook part"));
    pugi::xml_node root = m_package.xml(m_workbookPart).document_element();
    bool found = false;
    if (prefixOf(root, kStrictNamespace, &found); found)
        throw notWorkbook(path, QStringLiteral("it is saved as Strict Open XML, which this program does not read"));
    if (prefixOf(root, Namespace::kSpreadsheetMain, &found); !found || std::string_view(root.name()) != "workbook")
        throw notWorkbook(path, QStringLiteral("its main part is no workbook"));

    const QString sst = m_package.relatedPart(m_workbookPart, QString::fromUtf8(RelType::kSharedStrings));
    if (!sst.isEmpty() && m_package.hasPart(sst))
        m_templateStrings.read(m_package.xml(sst).document_element());
    // The calculation chain lists formula cells by place; edits make it stale, and a
    // spreadsheet program rebuilds it.
    for (const Relationship& r : m_package.relationships(m_workbookPart)) {
        if (r.type == QString::fromUtf8(RelType::kCalcChain)) {
            m_package.removePart(resolveTarget(m_workbookPart, r.target));
            m_package.removeRelationship(m_workbookPart, r.id);
        }
    }

    const std::string r = relationshipPrefix(root);
    for (pugi::xml_node s : root.child("sheets").children("sheet")) {
        const QString name = QString::fromUtf8(s.attribute("name").value());
        const auto rel = m_package.relationship(m_workbookPart, QString::fromUtf8(s.attribute((r + "id").c_str()).value()));
        if (!rel || rel->external || rel->type != QString::fromUtf8(RelType::kWorksheet))
            throw notWorkbook(path, QStringLiteral("its sheet \"%1\" is no worksheet this program reads").arg(name));
        auto sheet = std::unique_ptr<Sheet>(new Sheet(*this));
        sheet->m_name = name;
        sheet->m_part = resolveTarget(m_workbookPart, rel->target);
        sheet->m_relId = rel->id;
        sheet->m_sheetId = s.attribute("sheetId").as_int();
        sheet->m_state = s.attribute("state").value();
        if (!m_package.hasPart(sheet->m_part))
            throw notWorkbook(path, QStringLiteral("its sheet \"%1\" is missing").arg(name));
        const QByteArray bytes = m_package.partBytes(sheet->m_part);
        const pugi::xml_parse_result parsed = sheet->m_xml.load_buffer(bytes.constData(), size_t(bytes.size()), kParseOptions);
        pugi::xml_node sheetRoot = sheet->m_xml.document_element();
        bool defaultNs = false;
        const std::string prefix = prefixOf(sheetRoot, Namespace::kSpreadsheetMain, &defaultNs);
        if (!parsed || std::string_view(sheetRoot.name()) != "worksheet" || !defaultNs || !prefix.empty())
            throw notWorkbook(path, QStringLiteral("its sheet \"%1\" is damaged").arg(name));
        if (!sheet->readXml())
            throw notWorkbook(path, QStringLiteral("its sheet \"%1\" has a cell outside a sheet's limits").arg(name));
        const std::string sr = relationshipPrefix(sheetRoot);
        if (pugi::xml_node drawing = sheetRoot.child("drawing")) {
            const auto d = m_package.relationship(sheet->m_part, QString::fromUtf8(drawing.attribute((sr + "id").c_str()).value()));
            if (d && !d->external)
                sheet->m_drawingPart = resolveTarget(sheet->m_part, d->target);
            if (!sheet->m_drawingPart.isEmpty() && !m_package.hasPart(sheet->m_drawingPart))
                sheet->m_drawingPart.clear();
        }
        m_sheets.push_back(std::move(sheet));
    }
    if (m_sheets.empty())
        throw notWorkbook(path, QStringLiteral("it has no sheet"));
}

Sheet* Book::sheet(int index)
{
    return index >= 0 && index < sheetCount() ? m_sheets[size_t(index)].get() : nullptr;
}

bool Book::nameTaken(const QString& name, const Sheet* except) const
{
    return std::any_of(m_sheets.begin(), m_sheets.end(), [&](const auto& s) {
        return s.get() != except && s->m_name.compare(name, Qt::CaseInsensitive) == 0;
    });
}

pugi::xml_node Book::workbookRoot()
{
    return m_package.xml(m_workbookPart).document_element();
}

Sheet* Book::createSheet(int index, const QString& name)
{
    if (const QString problem = sheetNameProblem(name); !problem.isEmpty()) {
        fail(problem);
        return nullptr;
    }
    if (nameTaken(name, nullptr)) {
        fail(QStringLiteral("There is a sheet named \"%1\" already.").arg(name));
        return nullptr;
    }
    auto sheet = std::unique_ptr<Sheet>(new Sheet(*this));
    sheet->m_name = name;
    sheet->m_part = m_package.unusedPartName(QStringLiteral("xl/worksheets"), QStringLiteral("sheet"), QStringLiteral("xml"));
    m_package.setPartBytes(sheet->m_part, QByteArray(), QString::fromUtf8(ContentType::kWorksheet));   // written on save
    int sheetId = 0;
    for (const auto& s : m_sheets)
        sheetId = std::max(sheetId, s->m_sheetId);
    sheet->m_sheetId = sheetId + 1;
    sheet->m_relId = m_package.addRelationship(m_workbookPart, QString::fromUtf8(RelType::kWorksheet),
                                               relativeTarget(m_workbookPart, sheet->m_part));
    shiftLocalSheetIds(index);
    Sheet* raw = sheet.get();
    m_sheets.insert(m_sheets.begin() + index, std::move(sheet));
    return raw;
}

Sheet* Book::addSheet(const QString& name)
{
    return insertSheet(sheetCount(), name, nullptr);
}

Sheet* Book::insertSheet(int index, const QString& name, const Sheet* copyOf)
{
    if (index < 0 || index > sheetCount()) {
        fail(QStringLiteral("A sheet can go at index 0 to %1, not %2.").arg(sheetCount()).arg(index));
        return nullptr;
    }
    const auto source = std::find_if(m_sheets.begin(), m_sheets.end(), [&](const auto& s) { return s.get() == copyOf; });
    if (copyOf && source == m_sheets.end()) {
        fail(QStringLiteral("The sheet to copy belongs to another workbook."));
        return nullptr;
    }
    Sheet* sheet = createSheet(index, name);
    if (!sheet)
        return nullptr;
    if (copyOf) {
        copySheetContent(*copyOf, *sheet);
        const auto from = std::find_if(m_sheets.begin(), m_sheets.end(), [&](const auto& s) { return s.get() == copyOf; });
        copyLocalNames(int(from - m_sheets.begin()), index, name);
    } else {
        pugi::xml_node root = sheet->m_xml.append_child("worksheet");
        root.append_attribute("xmlns") = Namespace::kSpreadsheetMain;
        root.append_attribute("xmlns:r") = Namespace::kRelationships;
        appendFragment(root, kEmptySheet);
    }
    clearError();
    return sheet;
}

QString Book::duplicatePart(const QString& part)
{
    const QString ext = extensionOf(part);
    QString stem = part.mid(folderOf(part).size() + 1);
    stem.chop(ext.isEmpty() ? 0 : ext.size() + 1);
    stem.remove(QRegularExpression(QStringLiteral("\\d+$")));
    const QString copy = m_package.unusedPartName(folderOf(part), stem, ext);
    m_package.setPartBytes(copy, m_package.partBytes(part), m_package.contentType(part));
    // The copy points to the same parts (pictures) as the original.
    for (const Relationship& r : m_package.relationships(part)) {
        const QString target = r.external ? r.target : relativeTarget(copy, resolveTarget(part, r.target));
        m_package.addRelationship(copy, r.type, target, r.external, r.id);
    }
    return copy;
}

void Book::copySheetContent(const Sheet& from, Sheet& to)
{
    to.m_xml.reset(from.m_xml);
    // One selected tab: a copy of the selected sheet is not selected with it.
    for (pugi::xml_node view : to.m_xml.document_element().child("sheetViews").children("sheetView"))
        view.remove_attribute("tabSelected");
    to.m_rows = from.m_rows;
    to.m_merges = from.m_merges;
    to.m_columns = from.m_columns;
    to.m_state.clear();
    for (const Relationship& r : m_package.relationships(from.m_part)) {
        if (r.external) {
            m_package.addRelationship(to.m_part, r.type, r.target, true, r.id);
            continue;
        }
        const QString target = resolveTarget(from.m_part, r.target);
        if (!m_package.hasPart(target))
            continue;
        const QString copy = duplicatePart(target);
        m_package.addRelationship(to.m_part, r.type, relativeTarget(to.m_part, copy), false, r.id);
        if (target == from.m_drawingPart)
            to.m_drawingPart = copy;
    }
}

void Book::shiftLocalSheetIds(int index)
{
    pugi::xml_node root = workbookRoot();
    for (pugi::xml_node n : root.child("definedNames").children("definedName")) {
        pugi::xml_attribute local = n.attribute("localSheetId");
        if (local && local.as_int() >= index)
            local.set_value(local.as_int() + 1);
    }
    for (pugi::xml_node view : root.child("bookViews").children("workbookView")) {
        pugi::xml_attribute active = view.attribute("activeTab");
        if (active && active.as_int() >= index && index < sheetCount())
            active.set_value(active.as_int() + 1);
    }
}

void Book::copyLocalNames(int fromIndex, int toIndex, const QString& newName)
{
    const QString fromName = m_sheets[size_t(fromIndex)]->m_name;
    pugi::xml_node names = workbookRoot().child("definedNames");
    std::vector<pugi::xml_node> originals;
    for (pugi::xml_node n : names.children("definedName")) {
        if (n.attribute("localSheetId") && n.attribute("localSheetId").as_int() == fromIndex)
            originals.push_back(n);
    }
    for (pugi::xml_node n : originals) {
        pugi::xml_node copy = names.insert_copy_after(n, n);
        copy.attribute("localSheetId").set_value(toIndex);
        const QString formula = renameSheetInFormula(QString::fromUtf8(n.text().get()), fromName, newName);
        copy.text().set(toUtf8(formula).c_str());
    }
}

void Book::renameInDefinedNames(const QString& oldName, const QString& newName)
{
    for (pugi::xml_node n : workbookRoot().child("definedNames").children("definedName")) {
        const QString formula = QString::fromUtf8(n.text().get());
        const QString renamed = renameSheetInFormula(formula, oldName, newName);
        if (renamed != formula)
            n.text().set(toUtf8(renamed).c_str());
    }
}

int Book::addPicture(const QString& path)
{
    QFile file(path);
    if (!QFileInfo(path).isFile() || !file.open(QIODevice::ReadOnly)) {
        fail(QStringLiteral("The picture \"%1\" cannot be read.").arg(path));
        return -1;
    }
    if (file.size() > kMaxPictureSize) {
        fail(QStringLiteral("The picture \"%1\" is too large.").arg(path));
        return -1;
    }
    const QByteArray bytes = file.readAll();
    const std::optional<ImageInfo> info = readImageInfo(bytes);
    if (!info) {
        fail(QStringLiteral("\"%1\" is no JPEG or PNG picture.").arg(path));
        return -1;
    }
    m_pictures.push_back({bytes, info->extension, info->contentType, info->width, info->height, QString()});
    clearError();
    return int(m_pictures.size()) - 1;
}

QString Book::imagePart(int pictureId)
{
    Picture& picture = m_pictures[size_t(pictureId)];
    if (picture.part.isEmpty()) {
        picture.part = m_package.unusedPartName(QStringLiteral("xl/media"), QStringLiteral("image"), picture.extension);
        m_package.setPartBytes(picture.part, picture.bytes);
        m_package.ensureDefaultContentType(picture.extension, picture.contentType);
        if (m_package.contentType(picture.part) != picture.contentType)
            m_package.setContentType(picture.part, picture.contentType);
    }
    return picture.part;
}

QString Book::drawingOf(Sheet& sheet)
{
    if (!sheet.m_drawingPart.isEmpty())
        return sheet.m_drawingPart;
    const QString part = m_package.unusedPartName(QStringLiteral("xl/drawings"), QStringLiteral("drawing"), QStringLiteral("xml"));
    m_package.addXmlPart(part, QString::fromUtf8(ContentType::kDrawing), "xdr:wsDr", Namespace::kSpreadsheetDrawing);
    const QString id = m_package.addRelationship(sheet.m_part, QString::fromUtf8(RelType::kDrawing), relativeTarget(sheet.m_part, part));
    pugi::xml_node root = sheet.m_xml.document_element();
    const std::string r = relationshipPrefix(root);
    pugi::xml_node drawing = insertInOrder(root, "drawing", kWorksheetOrder);
    drawing.append_attribute((r + "id").c_str()) = toUtf8(id).c_str();
    sheet.m_drawingPart = part;
    return part;
}

void Book::writeWorkbook()
{
    pugi::xml_node root = workbookRoot();
    const std::string r = relationshipPrefix(root);
    pugi::xml_node sheets = root.child("sheets");
    if (!sheets)
        sheets = insertInOrder(root, "sheets", {"fileVersion", "fileSharing", "workbookPr", "workbookProtection",
                                                "bookViews", "sheets"});
    sheets.remove_children();
    for (const auto& s : m_sheets) {
        pugi::xml_node n = sheets.append_child("sheet");
        n.append_attribute("name") = toUtf8(s->m_name).c_str();
        n.append_attribute("sheetId") = s->m_sheetId;
        if (!s->m_state.empty())
            n.append_attribute("state") = s->m_state.c_str();
        n.append_attribute((r + "id").c_str()) = toUtf8(s->m_relId).c_str();
    }
}

bool Book::save(const QString& path)
{
    if (m_sheets.empty())
        return fail(QStringLiteral("A workbook needs at least one sheet."));
    try {
        SharedStringWriter strings(m_templateStrings);
        int references = 0;
        for (const auto& s : m_sheets)
            m_package.setPartBytes(s->m_part, s->toXml(strings, references));
        QString sst = m_package.relatedPart(m_workbookPart, QString::fromUtf8(RelType::kSharedStrings));
        if (sst.isEmpty() && strings.count() > 0) {
            sst = QStringLiteral("xl/sharedStrings.xml");
            m_package.addRelationship(m_workbookPart, QString::fromUtf8(RelType::kSharedStrings),
                                      relativeTarget(m_workbookPart, sst));
        }
        if (!sst.isEmpty())
            m_package.setPartBytes(sst, QByteArray::fromStdString(strings.xml(references)),
                                   QString::fromUtf8(ContentType::kSharedStrings));
        writeWorkbook();
        m_package.save(path);
    } catch (const PackageError& e) {
        return fail(e.message());
    }
    clearError();
    return true;
}

} // namespace fcs::workbook
