/*
 * Turns an HTTP reply into text: only status 200 yields any, decoded in the charset the
 * Content-Type declares, or as UTF-8 when none is declared or Qt knows no codec by that name.
 */
#include "server/HttpAnswer.h"

#include <QTextCodec>

namespace kranvel {

namespace {

// The character set a Content-Type header declares, or empty.
QByteArray declaredCharset(const QByteArray &contentType) {
    for (const QByteArray &part : contentType.split(';')) {
        const QByteArray item = part.trimmed();
        // The match ignores case and the quotes are dropped, so "Charset=\"UTF-8\"" gives UTF-8.
        if (item.toLower().startsWith("charset="))
            return item.mid(8).trimmed().replace('"', QByteArray());
    }
    return {};
}

QString decodeBody(const QByteArray &body, const QByteArray &charset) {
    QTextCodec *codec = charset.isEmpty() ? nullptr : QTextCodec::codecForName(charset);
    return codec ? codec->toUnicode(body) : QString::fromUtf8(body);
}

} // namespace

QString httpAnswerText(int status, const QByteArray &contentType, const QByteArray &body) {
    if (status != 200)
        return QString();
    QString result = decodeBody(body, declaredCharset(contentType));
    // A body that is a single line break counts as no text.
    if (result == QLatin1String("\n"))
        result.clear();
    return result;
}

} // namespace kranvel
