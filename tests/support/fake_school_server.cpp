// The fake school server on its own, for trying the window by hand:
//   fake_school_server [line port] [HTTP port]
// It accepts any login and password and serves a few notes for today.

#include "support/FakeSchoolServer.h"

#include <QCoreApplication>
#include <QDate>
#include <QTextStream>

using kranvel::test::FakeSchoolServer;

// Starts the fake server on the ports given on the command line, fills it with three notes, two
// for today and one for tomorrow, and logs each request until the event loop ends.
int main(int argc, char *argv[]) {
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    FakeSchoolServer server;
    // Any login and password is accepted, so the window can log in with whatever is typed.
    server.acceptAnyLogin = true;
    // Dates are written as dd.MM.yyyy; for example, 5 March 2025 becomes 05.03.2025.
    const QString today = QDate::currentDate().toString(QStringLiteral("dd.MM.yyyy"));
    const QString tomorrow = QDate::currentDate().addDays(1).toString(QStringLiteral("dd.MM.yyyy"));
    // The notes file is the concatenation of three noteRecord results. The second note carries
    // markup and a script tag, and the third is dated tomorrow, so the window can be tried by hand
    // on such text and on a note for another day.
    server.notesFile =
        FakeSchoolServer::noteRecord({today, QStringLiteral("08:15"), QStringLiteral("ivanova"),
                                      QStringLiteral("1"), QStringLiteral("Иванова М.П."),
                                      QStringLiteral("завуч"),
                                      QStringLiteral("*Педсовет* в 15:00 в _актовом зале_<br>"
                                                     "Повестка: www.school.example/sovet"),
                                      QStringLiteral("#FF0061B0")}) +
        FakeSchoolServer::noteRecord({today, QStringLiteral("09:40"), QStringLiteral("petrov"),
                                      QStringLiteral("2"), QStringLiteral("Петров С.А."),
                                      QStringLiteral("учитель физики"),
                                      QStringLiteral("Кабинет 31 ~закрыт~ открыт после 3 урока. "
                                                     "<script>alert(1)</script>"),
                                      QStringLiteral("#FF2E7D32")}) +
        FakeSchoolServer::noteRecord(
            {tomorrow, QStringLiteral("10:00"), QStringLiteral("petrov"), QStringLiteral("2"),
             QStringLiteral("Петров С.А."), QStringLiteral("учитель физики"),
             QStringLiteral("Заметка на завтра"), QStringLiteral("#FFC00000")});
    // A missing or non-numeric argument becomes 0 through toUInt. A number above 65535 is cut to
    // its low 16 bits by the cast.
    if (!server.start(quint16(args.value(1).toUInt()), quint16(args.value(2).toUInt()))) {
        QTextStream(stderr) << "cannot listen on 127.0.0.1\n";
        return 1;
    }
    // Prints the two ports the server reports.
    QTextStream(stdout) << "127.0.0.1 port " << server.port() << ", notes over HTTP on port "
                        << server.httpPort() << Qt::endl;
    // Each request line is echoed cut to its first 9 characters.
    QObject::connect(&server, &FakeSchoolServer::requestReceived, &app, [](const QString &line) {
        QTextStream(stdout) << "request " << line.left(9) << Qt::endl;
    });
    return app.exec();
}
