#pragma once

#include <QString>

namespace kranvel {

// The workspace folder: its subfolders and the choice of the database file.
class Workspace {
public:
    // Creates "r_data", "setka" and "raspisanie" under adr; makes "data.bcs" from
    // "data.000" or, when neither exists, from the program's own template; chooses
    // "dataDemo.bcs" when present, else "data.bcs". A chosen database that fails
    // DatabaseCheck is left as it is and refused with the message for the user.
    static bool prepare(const QString &adr, QString *databasePath, QString *error);

    // The database a start-up in adr opens: "dataDemo.bcs" when present, else "data.bcs".
    static QString chosenDatabase(const QString &adr);

    // The database chosen as above when that file exists, without creating anything;
    // false with the reason when adr holds no database or it fails DatabaseCheck.
    static bool existingDatabase(const QString &adr, QString *databasePath, QString *error);

    static QString subfolder(const QString &adr, const QString &name);

private:
    static bool checkedDatabase(const QString &path, QString *databasePath, QString *error);
};

} // namespace kranvel
