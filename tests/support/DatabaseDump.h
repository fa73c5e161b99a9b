#pragma once

#include <QString>

namespace kranvel::test {

// Every table of an SQLite file as text: its schema, then its rows in rowid order with every
// column, the engine's own tables included. Two files with the same dump hold the same data.
// An empty text when the file cannot be read.
QString dumpDatabase(const QString &path);

} // namespace kranvel::test
