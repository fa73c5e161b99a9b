#pragma once

#include "cli/CommandOption.h"

#include <QHash>
#include <QList>
#include <QStringList>

namespace kranvel {

// The options given on a command line, checked against the options a command knows.
class Options {
public:
    // Reads "--name", "--name VALUE" and "--name=VALUE" for the known options and one
    // argument for each name of positional, in order. False with the reason for an unknown
    // option, a missing value, an option given twice, a missing or an extra argument.
    static bool parse(const QList<CommandOption> &known, const QStringList &positional,
                      const QStringList &arguments, Options *options, QString *error);

    bool isSet(const QString &name) const { return m_values.contains(name); }
    QString value(const QString &name) const { return m_values.value(name); }
    // The positional argument at index.
    QString argument(qsizetype index) const { return m_arguments.value(index); }

    // The value of an option as a whole number within min..max; false with the reason when it
    // is none. An option not given leaves value as it is.
    bool number(const QString &name, qint64 min, qint64 max, qint64 *value, QString *error) const;

    // The help lines of the options, aligned.
    static QStringList helpLines(const QList<CommandOption> &known);

private:
    QHash<QString, QString> m_values;
    QStringList m_arguments;
};

} // namespace kranvel
