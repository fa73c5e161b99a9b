#include "model/RussianOrder.h"

#include <QCollator>

#include <algorithm>

namespace kranvel {

namespace {

// A single collator, built on first use, that ignores case and compares digit runs as numbers, so
// "9А" sorts before "10А".
const QCollator &russianCollator() {
    static const QCollator collator = [] {
        QCollator c{QLocale(QLocale::Russian, QLocale::Russia)};
        c.setCaseSensitivity(Qt::CaseInsensitive);
        c.setNumericMode(true);
        return c;
    }();
    return collator;
}

} // namespace

bool russianLess(const QString &a, const QString &b) {
    return russianCollator().compare(a, b) < 0;
}

void sortRussian(QStringList &texts) {
    // The stable sort keeps texts that compare equal, such as ones differing only in case, in
    // their input order.
    std::stable_sort(texts.begin(), texts.end(), russianLess);
}

} // namespace kranvel
