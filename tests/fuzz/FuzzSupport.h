#pragma once

#include "model/Session.h"
#include "support/TestWorkspace.h"

#include <QByteArray>
#include <QString>

#include <cstddef>
#include <cstdint>

namespace kranvel::fuzz {

// The application object every target needs (the SQLite driver is a plugin); Qt's own
// warnings are dropped so that only the sanitizers speak.
void startQt();

// The bytes libFuzzer hands over.
inline QByteArray bytesOf(const uint8_t *data, size_t size) {
    return QByteArray(reinterpret_cast<const char *>(data), qsizetype(size));
}

// A workspace with the program's empty database, classes 5а, 5б and 6а, one teacher of them
// and the given lessons per day, read into a session as start-up reads it.
class SmallSchool {
public:
    explicit SmallSchool(int lessonsPerDay);

    test::TestWorkspace workspace;
    Session session;

    // Runs work in a transaction that is always rolled back, so that every input starts
    // from the same database.
    void rolledBack(const std::function<void()> &work);
};

} // namespace kranvel::fuzz
