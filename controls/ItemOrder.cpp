#include "ItemOrder.h"

#include <QCollator>
#include <QComboBox>
#include <QLocale>

namespace controls {

namespace {
QCollator makeCollator()
{
    // The C locale has no collation of its own (it compares code points, so "K" would come
    // before "°C"); the neutral English order stands in for it.
    QLocale locale;
    if (locale.language() == QLocale::C)
        locale = QLocale(QLocale::English, QLocale::UnitedStates);
    QCollator collator(locale);
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    collator.setIgnorePunctuation(false);
    collator.setNumericMode(false);
    return collator;
}
} // namespace

int CompareItemTexts(const QString& a, const QString& b)
{
    static const QCollator collator = makeCollator();
    return collator.compare(a, b);
}

int SortedInsertPosition(const QComboBox& combo, const QString& text)
{
    int low = 0;
    int high = combo.count();
    while (low < high) {
        const int mid = low + (high - low) / 2;
        if (CompareItemTexts(combo.itemText(mid), text) <= 0)
            low = mid + 1;
        else
            high = mid;
    }
    return low;
}

} // namespace controls
