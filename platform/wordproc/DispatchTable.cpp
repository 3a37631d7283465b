#include "DispatchTable.h"

#include "TextControl.h"

#include <array>

namespace fcs::wordproc {

namespace {

using Args = const QVariantList&;

int i(Args a, int n) { return a.value(n).toInt(); }
QString s(Args a, int n) { return a.value(n).toString(); }

// Load, append and save take (path, 0, format, options); the 0 is not used.
const std::array<DispatchEntry, 17> kTable = {{
    {kDispLoad, DispatchKind::Method, "load", 4,
     [](TextControl& c, Args a) { return QVariant(c.load(s(a, 0), i(a, 2)) ? 0 : -1); }},
    {kDispEditMode, DispatchKind::PropertyPut, "setEditMode", 1,
     [](TextControl& c, Args a) { c.setEditMode(i(a, 0)); return QVariant(true); }},
    {kDispAppend, DispatchKind::Method, "append", 4,
     [](TextControl& c, Args a) { return QVariant(c.append(s(a, 0), i(a, 2), i(a, 3)) ? 0 : -1); }},
    {kDispFind, DispatchKind::Method, "find", 3,
     [](TextControl& c, Args a) { return QVariant(c.find(s(a, 0), i(a, 1), i(a, 2))); }},
    {kDispSelStart, DispatchKind::PropertyPut, "setSelStart", 1,
     [](TextControl& c, Args a) { c.setSelStart(i(a, 0)); return QVariant(true); }},
    {kDispSelStart, DispatchKind::PropertyGet, "selStart", 0,
     [](TextControl& c, Args) { return QVariant(c.selStart()); }},
    {kDispSelLength, DispatchKind::PropertyPut, "setSelLength", 1,
     [](TextControl& c, Args a) { c.setSelLength(i(a, 0)); return QVariant(true); }},
    {kDispSelLength, DispatchKind::PropertyGet, "selLength", 0,
     [](TextControl& c, Args) { return QVariant(c.selLength()); }},
    {kDispSelText, DispatchKind::PropertyGet, "selText", 0,
     [](TextControl& c, Args) { return QVariant(c.selText()); }},
    {kDispSelText, DispatchKind::PropertyPut, "setSelText", 1,
     [](TextControl& c, Args a) { c.setSelText(s(a, 0)); return QVariant(true); }},
    {kDispTableAtCaret, DispatchKind::PropertyGet, "tableAtCaret", 0,
     [](TextControl& c, Args) { return QVariant(c.tableAtCaret()); }},
    {kDispTableGoToCell, DispatchKind::Method, "tableGoToCell", 3,
     [](TextControl& c, Args a) { return QVariant(c.tableGoToCell(i(a, 0), i(a, 1), i(a, 2))); }},
    {kDispTableInsertRows, DispatchKind::Method, "tableInsertRows", 2,
     [](TextControl& c, Args a) { return QVariant(c.tableInsertRows(i(a, 0), i(a, 1))); }},
    {kDispTableCellText, DispatchKind::PropertyPut, "setTableCellText", 4,
     [](TextControl& c, Args a) { return QVariant(c.setTableCellText(i(a, 0), i(a, 1), i(a, 2), s(a, 3))); }},
    {kDispSave, DispatchKind::Method, "save", 4,
     [](TextControl& c, Args a) { return QVariant(c.save(s(a, 0), i(a, 2)) ? 0 : -1); }},
    {kDispClipboard, DispatchKind::Method, "clipboardOperation", 1,
     [](TextControl& c, Args a) { return QVariant(c.clipboardOperation(i(a, 0))); }},
    {kDispRefreshAfterPaste, DispatchKind::Method, "refreshAfterPaste", 1,
     [](TextControl& c, Args a) { return QVariant(c.refreshAfterPaste(i(a, 0))); }},
}};

} // namespace

std::span<const DispatchEntry> dispatchTable()
{
    return kTable;
}

QVariant invoke(TextControl& control, int id, DispatchKind kind, const QVariantList& arguments)
{
    const DispatchEntry* entry = nullptr;
    for (const DispatchEntry& e : kTable) {
        if (e.id == id && e.kind == kind)
            entry = &e;
    }
    if (!entry) {
        control.reportInvalidCall(QStringLiteral("There is no operation %1 of this kind.").arg(id));
        return {};
    }
    if (arguments.size() != entry->argumentCount) {
        control.reportInvalidCall(QStringLiteral("Operation %1 (%2) takes %3 arguments, not %4.")
                                      .arg(id)
                                      .arg(QString::fromUtf8(entry->name))
                                      .arg(entry->argumentCount)
                                      .arg(arguments.size()));
        return {};
    }
    return entry->call(control, arguments);
}

} // namespace fcs::wordproc
