/*
 * Writes each input to a file of the given name in the static school's workspace, then runs
 * LegacyImport inside rolledBack on a local Session initialised from the school's. The import's
 * result and error are ignored, so only crashes and sanitizer reports count.
 */
#include "LegacyFuzz.h"

#include "FuzzSupport.h"

#include "timetable/LegacyImport.h"

#include <QDir>
#include <QFile>

namespace kranvel::fuzz {

int importLegacyFile(const QString &name, const uint8_t *data, size_t size) {
    static SmallSchool school(8);
    const QString path = QDir(school.session.adr).filePath(name);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytesOf(data, size)) != qint64(size))
        qFatal("the fuzz input could not be written");
    file.close();
    school.rolledBack([&] {
        Session session = school.session;
        LegacyImport import(session, school.workspace.db());
        QString error;
        import.run(&error);
    });
    return 0;
}

} // namespace kranvel::fuzz
