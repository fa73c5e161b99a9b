/*
 * Normalises numeric cell text to the comma-decimal form the data uses, and parses integers with 0
 * for anything that is not one.
 */
#include "db/Numbers.h"

namespace kranvel {

QString chislo(const QString &s0) {
    double value = 0;
    if (!s0.isEmpty()) {
        QString text = s0.trimmed();
        text.replace(QLatin1Char('.'), QLatin1Char(','));
        // Text with more than one separator, such as "1.5,2", counts as no number and leaves 0.
        if (text.count(QLatin1Char(',')) <= 1) {
            text.replace(QLatin1Char(','), QLatin1Char('.'));
            bool ok = false;
            const double parsed = text.toDouble(&ok);
            if (ok)
                value = parsed;
        }
    }
    // -0 compares equal to 0, so negative zero is written as plain "0". Format 'g' with 15 digits
    // drops trailing zeros, so "2.50" becomes "2,5".
    if (value == 0)
        value = 0; // no negative zero
    return QString::number(value, 'g', 15).replace(QLatin1Char('.'), QLatin1Char(','));
}

int ChisloInt(const QString &s) {
    bool ok = false;
    const int value = s.toInt(&ok);
    return ok ? value : 0;
}

} // namespace kranvel
