#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <utility>

namespace kranvel::json {

// JSON texts built in the order their members are given, on one line, as in
// {"date": "12.05.2025", "rows": [1, 2]}. The arguments of array and object are JSON texts.

QString string(const QString &text);
QString number(qint64 value);
QString boolean(bool value);
QString array(const QStringList &items);
QString object(const QList<std::pair<QString, QString>> &members);

// An array of JSON strings.
QString strings(const QStringList &texts);

} // namespace kranvel::json
