// The school server: the notes of a date shown from a notes file of 5,000 notes (50 of them
// for the date), from the download to the painted panel; and the window's event loop while
// a server accepts and never answers, as the longest pause between two 10 ms timer ticks
// until the user has been told.
#include "AnswerYes.h"
#include "app/panels/NotesPanel.h"
#include "model/Session.h"
#include "model/UserPrompts.h"
#include "server/NotesList.h"
#include "server/Publishing.h"
#include "server/ServerConversation.h"
#include "support/FakeSchoolServer.h"
#include "timetable/Weekdays.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>

using namespace kranvel;
using kranvel::test::FakeSchoolServer;

namespace {

const QDate Day(2026, 3, 2);

// 5,000 notes over 100 days, 50 on Day, with mark-up and links.
QString notesFile() {
    QString file;
    for (int k = 0; k < 5000; ++k) {
        const QDate date = Day.addDays(k % 100);
        file += FakeSchoolServer::noteRecord(
            {DateShort(date),
             QStringLiteral("%1:%2").arg(8 + k % 9).arg(k % 60, 2, 10, QChar(u'0')),
             QStringLiteral("user%1").arg(k % 40), QString::number(k),
             QStringLiteral("Учитель %1").arg(k), QStringLiteral("учитель"),
             QStringLiteral("Заметка %1: *важно* _завтра_ ~отменено~<br>подробности на "
                            "www.school.example/n%1 и http://a.example/x?n=%1")
                 .arg(k),
             QStringLiteral("#FF%1").arg(k % 0xFFFFFF, 6, 16, QChar(u'0'))});
    }
    return file;
}

// Messages are counted, not shown.
class CountingPrompts : public UserPrompts {
public:
    bool ask(const QString &) override { return true; }
    void inform(const QString &, MessageKind) override { ++messages; }
    int messages = 0;
};

// Runs the event loop, sleeping while nothing happens, until done() holds or limitMs have
// passed.
template <typename Done>
void runUntil(Done done, int limitMs) {
    QEventLoop loop;
    QTimer check;
    QElapsedTimer clock;
    clock.start();
    QObject::connect(&check, &QTimer::timeout, &loop, [&] {
        if (done() || clock.elapsed() >= limitMs)
            loop.quit();
    });
    check.start(1);
    if (!done())
        loop.exec();
}

void BM_ReadNotesFile(benchmark::State &state) {
    const QString file = notesFile();
    for (auto _ : state)
        benchmark::DoNotOptimize(notesOfDate(readNotesFile(file), DateShort(Day)));
}

void BM_NotesOfADate(benchmark::State &state) {
    FakeSchoolServer server;
    server.start();
    server.notesFile = notesFile();
    bench::AnswerYes prompts;
    ServerAccount account{QStringLiteral("127.0.0.1"),
                          QString::number(server.port()),
                          server.login,
                          server.password,
                          QString(),
                          true};
    ServerConversation conversation(prompts, [&] { return account; });
    NotesList notes(conversation, prompts, [] { return Day; });
    NotesPanel panel(nullptr);
    panel.setNotes(&notes);
    panel.resize(250, 140);
    panel.show();
    conversation.ServerConekt();
    runUntil([&] { return !conversation.isBusy() && !notes.isLoading(); }, 10000);

    for (auto _ : state) {
        bool loaded = false;
        const auto connection =
            QObject::connect(&notes, &NotesList::loadFinished, [&] { loaded = true; });
        notes.LoadZamet();
        runUntil([&] { return loaded; }, 10000);
        QObject::disconnect(connection);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
        benchmark::DoNotOptimize(panel.grab());
        if (panel.bubbles().size() != 50)
            state.SkipWithError("the date does not show 50 notes");
    }
}

// The longest pause of the event loop while a silent server is asked to sign in, to publish
// and for the notes file, until all three have failed.
void BM_SilentServer(benchmark::State &state) {
    FakeSchoolServer server;
    server.start();
    server.conversation = FakeSchoolServer::Conversation::Silent;
    server.http = FakeSchoolServer::Http::Silent;
    CountingPrompts prompts;
    ServerAccount account{QStringLiteral("127.0.0.1"),
                          QString::number(server.port()),
                          server.login,
                          server.password,
                          QString(),
                          true};
    for (auto _ : state) {
        ServerConversation conversation(prompts, [&] { return account; });
        NotesList notes(conversation, prompts, [] { return Day; });
        HttpClient http;
        bool httpDone = false;
        qint64 longest = 0;
        QElapsedTimer sinceTick;
        sinceTick.start();
        QTimer tick;
        QObject::connect(&tick, &QTimer::timeout,
                         [&] { longest = std::max(longest, sinceTick.restart()); });
        tick.start(10);
        conversation.ServerConekt();
        Session day;
        day.targetDate = Day;
        img_SB13Click(day, conversation, prompts);
        http.ZaprosHTTP(
            QUrl(QStringLiteral("http://127.0.0.1:%1/zametki/data.ini").arg(server.httpPort())),
            QString(), QString(), [&](const QString &) { httpDone = true; });
        runUntil(
            [&] {
                return httpDone && !conversation.isBusy() &&
                       notes.status() == NotesStatus::Unreachable;
            },
            20000);
        state.counters["longest_pause_ms"] = double(longest);
        state.counters["messages"] = prompts.messages;
    }
}

} // namespace

BENCHMARK(BM_ReadNotesFile)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_NotesOfADate)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SilentServer)->Unit(benchmark::kMillisecond)->Iterations(1);

int main(int argc, char **argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
