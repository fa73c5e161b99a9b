// Holds the single-instance guard named on the command line until it is killed.
#include "db/SingleInstanceGuard.h"

#include <QCoreApplication>
#include <QTextStream>
#include <QThread>

int main(int argc, char *argv[]) {
    QCoreApplication app(argc, argv);
    if (argc < 2)
        return 2;
    kranvel::SingleInstanceGuard guard(QString::fromLocal8Bit(argv[1]));
    QTextStream out(stdout);
    out << (guard.tryAcquire() ? "held" : "refused") << Qt::endl;
    for (;;)
        QThread::sleep(1);
}
