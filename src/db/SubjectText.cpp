/*
 * Converts between the editor's multi-line text and the load-cell form, where each subject ends in
 * a carriage return.
 */
#include "db/SubjectText.h"

#include <QStringList>

namespace kranvel {

QString subjectCellText(const QString &editorText) {
    QString text = editorText;
    // CR LF is replaced before lone CR, so a Windows line end gives one break, not two.
    text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    QString cell;
    for (QString line : text.split(QLatin1Char('\n'))) {
        while (line.endsWith(QLatin1Char(' ')))
            line.chop(1);
        if (!line.isEmpty())
            cell += line + QLatin1Char('\r');
    }
    return cell;
}

QString subjectLines(const QString &cell) {
    QString text = cell;
    // "Math\rPhys\r" becomes "Math\nPhys".
    text.remove(QLatin1Char('\n'));
    if (text.endsWith(QLatin1Char('\r')))
        text.chop(1);
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return text;
}

} // namespace kranvel
