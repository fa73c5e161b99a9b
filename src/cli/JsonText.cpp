/*
 * Builds JSON text by plain concatenation. string escapes and quotes a text, while number and
 * boolean print literals. array and object join texts that are already JSON with ", " and do not
 * check them, so a malformed item passes through unchanged.
 */
#include "cli/JsonText.h"

namespace kranvel::json {

QString string(const QString &text) {
    QString out = QStringLiteral("\"");
    for (const QChar c : text) {
        switch (c.unicode()) {
        case '"':
            out += QLatin1String("\\\"");
            break;
        case '\\':
            out += QLatin1String("\\\\");
            break;
        case '\n':
            out += QLatin1String("\\n");
            break;
        case '\r':
            out += QLatin1String("\\r");
            break;
        case '\t':
            out += QLatin1String("\\t");
            break;
        default:
            if (c.unicode() < 0x20)
                out += QStringLiteral("\\u%1").arg(c.unicode(), 4, 16, QLatin1Char('0'));
            else
                out += c;
        }
    }
    return out + QLatin1Char('"');
}

QString number(qint64 value) {
    return QString::number(value);
}

QString boolean(bool value) {
    return value ? QStringLiteral("true") : QStringLiteral("false");
}

QString array(const QStringList &items) {
    return QLatin1Char('[') + items.join(QLatin1String(", ")) + QLatin1Char(']');
}

QString object(const QList<std::pair<QString, QString>> &members) {
    QStringList parts;
    // Only member names are escaped here; values are inserted as given and must already be JSON.
    for (const auto &[name, value] : members)
        parts << string(name) + QLatin1String(": ") + value;
    return QLatin1Char('{') + parts.join(QLatin1String(", ")) + QLatin1Char('}');
}

QString strings(const QStringList &texts) {
    QStringList items;
    for (const QString &text : texts)
        items << string(text);
    return array(items);
}

} // namespace kranvel::json
