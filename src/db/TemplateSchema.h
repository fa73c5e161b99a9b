#pragma once

#include <QStringList>

namespace kranvel {

// The schema of an empty school database, carried by the program.
class TemplateSchema {
public:
    static constexpr int DefaultLessonsPerDay = 6;
    static constexpr int SettingRows = 9;

    // Creates a new database file at path with every table, the settings rows 1..9 and
    // six rows in each of the fourteen template tables.
    static bool create(const QString &path, QString *error);

    // "SetkaUr_" + day and "SetkaKab_" + day for day 1..7.
    static QString setkaUrTable(int day);
    static QString setkaKabTable(int day);
    // The fourteen template tables: SetkaUr_1, SetkaKab_1, ... SetkaKab_7.
    static QStringList templateTables();
    // The fifteen tables that carry one column per class: Nagruzka and the template tables.
    static QStringList classTables();
};

} // namespace kranvel
