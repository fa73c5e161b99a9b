/*
 * Parses a command's arguments against its known options and positional names, producing a hash of
 * option values and a list of positional arguments. It also converts option values to bounded
 * integers and lays out the option help. parse builds into a local object and assigns *options
 * only on success, so a failure leaves the caller's object untouched.
 */
#include "cli/Options.h"

#include <algorithm>

namespace kranvel {

namespace {

QString usageOf(const CommandOption &option) {
    QString text = QStringLiteral("--") + option.name;
    if (!option.valueName.isEmpty())
        text += QLatin1Char(' ') + option.valueName;
    return text;
}

} // namespace

bool Options::parse(const QList<CommandOption> &known, const QStringList &positional,
                    const QStringList &arguments, Options *options, QString *error) {
    Options parsed;
    for (qsizetype k = 0; k < arguments.size(); ++k) {
        const QString &argument = arguments.at(k);
        // Anything that does not start with "--" is positional, and a bare "--" is too. Once every
        // positional name has its argument, the next one is reported as extra.
        if (!argument.startsWith(QLatin1String("--")) || argument.size() == 2) {
            if (parsed.m_arguments.size() == positional.size()) {
                *error = QStringLiteral("лишний аргумент «%1»").arg(argument);
                return false;
            }
            parsed.m_arguments << argument;
            continue;
        }
        const qsizetype equals = argument.indexOf(QLatin1Char('='));
        // The name ends at the first "=", so "--date=12.05.2025" gives "date". With no "=", mid(2,
        // -1) takes the rest, so "--json" gives "json".
        const QString name = argument.mid(2, equals < 0 ? -1 : equals - 2);
        const auto option =
            std::find_if(known.cbegin(), known.cend(),
                         [&name](const CommandOption &o) { return o.name == name; });
        if (option == known.cend()) {
            *error = QStringLiteral("неизвестный параметр «--%1»").arg(name);
            return false;
        }
        // Flags are stored with an empty value, so repeating a flag is caught just like repeating
        // an option with a value.
        if (parsed.m_values.contains(name)) {
            *error = QStringLiteral("параметр --%1 указан дважды").arg(name);
            return false;
        }
        QString value;
        if (option->valueName.isEmpty()) {
            if (equals >= 0) {
                *error = QStringLiteral("у параметра --%1 не бывает значения").arg(name);
                return false;
            }
        } else if (equals >= 0) {
            value = argument.mid(equals + 1);
        } else if (k + 1 < arguments.size()) {
            value = arguments.at(++k);
        } else {
            *error =
                QStringLiteral("у параметра --%1 нет значения %2").arg(name, option->valueName);
            return false;
        }
        parsed.m_values.insert(name, value);
    }
    // Only the first missing positional name is reported.
    if (parsed.m_arguments.size() < positional.size()) {
        *error =
            QStringLiteral("не указан аргумент %1").arg(positional.at(parsed.m_arguments.size()));
        return false;
    }
    *options = std::move(parsed);
    return true;
}

bool Options::number(const QString &name, qint64 min, qint64 max, qint64 *value,
                     QString *error) const {
    if (!isSet(name))
        return true;
    bool ok = false;
    // Only base-10 integers are accepted, for example with min 1 and max 7. Then "8" and "x" both
    // fail, and the message quotes the raw text.
    const qint64 n = this->value(name).toLongLong(&ok, 10);
    if (!ok || n < min || n > max) {
        *error = QStringLiteral("значение --%1 должно быть целым числом от %2 до %3, а не «%4»")
                     .arg(name)
                     .arg(min)
                     .arg(max)
                     .arg(this->value(name));
        return false;
    }
    *value = n;
    return true;
}

QStringList Options::helpLines(const QList<CommandOption> &known) {
    qsizetype width = 0;
    for (const CommandOption &option : known)
        width = std::max(width, usageOf(option).size());
    QStringList lines;
    for (const CommandOption &option : known)
        lines << QStringLiteral("  ") + usageOf(option).leftJustified(width + 2) +
                     option.description;
    return lines;
}

} // namespace kranvel
