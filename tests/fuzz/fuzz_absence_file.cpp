// The teachers marked absent on a date, read from the file beside its timetable.
#include "FuzzSupport.h"

#include "timetable/AbsenceFile.h"

#include <QFile>
#include <QTemporaryDir>

using namespace kranvel;

extern "C" int LLVMFuzzerInitialize(int *, char ***) {
    fuzz::startQt();
    return 0;
}

// The temporary directory and the three teacher names are made once per process. Each input
// overwrites the same dated .abs file, which readAbsences reads with those names; its result is
// unused.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    static const QTemporaryDir dir;
    static const QStringList teachers{QStringLiteral("Иванова И.И."), QStringLiteral("Петров П.П."),
                                      QStringLiteral("Ёлкина Е.Е.")};
    const QString path = dir.filePath(QStringLiteral("05.03.2025.abs"));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(fuzz::bytesOf(data, size)) != qint64(size))
        qFatal("the fuzz input could not be written");
    file.close();
    readAbsences(path, teachers);
    return 0;
}
