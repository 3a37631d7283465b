#pragma once
// The spreadsheet component: a workbook created empty or loaded from an .xlsx template,
// its sheets edited through Sheet and saved as .xlsx. A template keeps its styles, column
// widths, merged ranges, print settings and everything else it holds that is not changed.
//
// Calls that fail return false (or nullptr, -1) and leave the reason in errorMessage().
#include "Package.h"
#include "SharedStrings.h"
#include "Sheet.h"

#include <QString>
#include <memory>
#include <vector>

namespace fcs::workbook {

class Book {
public:
    // An empty workbook without sheets.
    Book();
    ~Book();
    Book(const Book&) = delete;
    Book& operator=(const Book&) = delete;

    // Replaces the book with the workbook at path; false (the book unchanged) when it is
    // missing, damaged or not a workbook this component reads.
    bool load(const QString& path);
    // Writes the book; an existing file is replaced only by a complete one. False when the
    // folder is missing, the file cannot be written, or the book has no sheet.
    bool save(const QString& path);

    int sheetCount() const { return int(m_sheets.size()); }
    Sheet* sheet(int index);
    // A new empty sheet at the end.
    Sheet* addSheet(const QString& name);
    // A new sheet at index (0 to sheetCount()): a copy of `copyOf` (cells, formats, widths,
    // heights, merged ranges, pictures, print settings) or, without it, empty.
    Sheet* insertSheet(int index, const QString& name, const Sheet* copyOf = nullptr);

    // Reads a JPEG or PNG picture for setPicture; its id, or -1 when the file cannot be read
    // or is no such picture.
    int addPicture(const QString& path);

    const QString& errorMessage() const { return m_error; }

private:
    friend class Sheet;
    struct Picture {
        QByteArray bytes;
        QString extension;
        QString contentType;
        int width = 0;
        int height = 0;
        QString part;   // the image part, once a sheet shows it
    };

    bool fail(const QString& message);
    void clearError() { m_error.clear(); }
    void newWorkbook();
    void readWorkbook(const QString& path);
    Sheet* createSheet(int index, const QString& name);
    void copySheetContent(const Sheet& from, Sheet& to);
    QString duplicatePart(const QString& part);
    pugi::xml_node workbookRoot();
    bool nameTaken(const QString& name, const Sheet* except) const;
    void renameInDefinedNames(const QString& oldName, const QString& newName);
    void shiftLocalSheetIds(int index);
    void copyLocalNames(int fromIndex, int toIndex, const QString& newName);
    QString imagePart(int pictureId);
    QString drawingOf(Sheet& sheet);
    void writeWorkbook();

    ooxml::Package m_package;
    QString m_workbookPart;
    std::vector<std::unique_ptr<Sheet>> m_sheets;
    SharedStringTable m_templateStrings;
    std::vector<Picture> m_pictures;
    QString m_error;
};

} // namespace fcs::workbook
