// A timetable file as opening a date reads it: the current format parsed for grids of
// several shapes, an older "|" file converted for the school's classes first.
#include "FuzzSupport.h"

#include "timetable/LegacyTimetable.h"
#include "timetable/TextFile.h"
#include "timetable/TimetableFile.h"

using namespace kranvel;

extern "C" int LLVMFuzzerInitialize(int *, char ***) {
    fuzz::startQt();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    static fuzz::SmallSchool school(8);
    const TextLines lines(fuzz::bytesOf(data, size));
    TMasRecord2 buffer;
    QString error;
    if (isCurrentFormat(lines.line(0))) {
        for (const auto &[rows, classes] : {std::pair{6, 0}, std::pair{6, 3}, std::pair{16, 31}})
            parseTimetable(lines, rows, classes, true, &buffer, &error);
        return 0;
    }
    Session session = school.session;
    QStringList converted;
    if (convertedTimetable(session, school.workspace.db(), lines, &converted, &error))
        parseTimetable(TextLines(windowsLines(converted)), session.grid.rowCount(),
                       session.klassvis(), true, &buffer, &error);
    return 0;
}
