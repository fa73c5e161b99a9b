/*
 * Keeps the notes panel's list and status label in step with ServerConversation. The sign-in
 * signals set the status, and notesAnnounced starts a download through this object's own
 * HttpClient. The downloaded text is parsed by readNotesFile, filtered to the date that the
 * DateSource gives when the text arrives, and published through notesChanged and statusChanged.
 * The setters emit only on a real change. Deleting a note sends a command through the server
 * connection and then a delayed sign-in.
 */
#include "server/NotesList.h"

#include "model/UserPrompts.h"
#include "server/ServerConversation.h"
#include "server/ServerRequests.h"
#include "timetable/Weekdays.h"

#include <QTimer>

namespace kranvel {

QString notesStatusText(NotesStatus status) {
    switch (status) {
    case NotesStatus::Hidden:
        break;
    case NotesStatus::Updating:
        return QStringLiteral("Обновление ...");
    case NotesStatus::Unreachable:
        return QStringLiteral("Сервер недоступен\rПопробуйте позже.");
    case NotesStatus::Empty:
        return QStringLiteral("Пусто");
    }
    // Hidden, and any value outside the enumerators, give an empty text.
    return QString();
}

NotesList::NotesList(ServerConversation &server, UserPrompts &prompts, DateSource date,
                     QObject *parent)
    : QObject(parent)
    , m_server(server)
    , m_prompts(prompts)
    , m_date(std::move(date)) {
    connect(&m_server, &ServerConversation::signInStarted, this,
            [this] { setStatus(NotesStatus::Updating); });
    connect(&m_server, &ServerConversation::signInFailed, this,
            [this] { setStatus(NotesStatus::Unreachable); });
    connect(&m_server, &ServerConversation::notesAnnounced, this, &NotesList::LoadZamet);
}

QUrl NotesList::notesFileUrl(const QString &host, const QString &port) {
    bool ok = false;
    // Example: "8080" gives 8080. "abc" fails ok, and "0" or "70000" fail the range check.
    const int number = port.toInt(&ok);
    if (!ok || number < 1 || number > 65535)
        return {};
    QUrl url;
    url.setScheme(QStringLiteral("http"));
    // StrictMode makes the URL invalid for a bad host, and the final check then returns an empty
    // QUrl.
    url.setHost(host, QUrl::StrictMode);
    url.setPort(number);
    url.setPath(QStringLiteral("/zametki/data.ini"));
    return url.isValid() && !url.host().isEmpty() ? url : QUrl();
}

void NotesList::LoadZamet() {
    // The old list is cleared before the request, so a failed download never leaves stale notes on
    // screen.
    clearNotes();
    const HttpAccess access = m_server.httpAccess();
    // An empty QUrl from a bad port is passed on anyway; ZaprosHTTP answers it with the error
    // marker, which shows the unreachable message.
    m_http.ZaprosHTTP(notesFileUrl(m_server.account().host, access.port), access.login,
                      access.password, [this](const QString &text) { onFile(text); });
}

void NotesList::onFile(const QString &text) {
    if (text == HttpClient::errorMarker()) {
        setStatus(NotesStatus::Unreachable);
    } else {
        // m_date is read now, when the file arrives, not when the download started.
        m_notes = notesOfDate(readNotesFile(text), DateShort(m_date()));
        // Hidden when there are notes, because the list itself is shown.
        setStatus(m_notes.isEmpty() ? NotesStatus::Empty : NotesStatus::Hidden);
        Q_EMIT notesChanged();
    }
    Q_EMIT loadFinished();
}

void NotesList::ZametkaClose(const QString &key) {
    if (!m_prompts.ask(QStringLiteral("Удалить запись?")))
        return;
    setRefreshEnabled(false);
    // The running download is cancelled so its callback cannot refill the list that is being
    // replaced.
    m_http.cancel();
    clearNotes();
    setStatus(NotesStatus::Updating);
    m_server.SoobsenPubl(serverRequests::deleteNote(m_server.account(), key));
    // The timer is tied to this object, so the sign-in is dropped if the list is destroyed first;
    // refresh stays disabled during the wait.
    QTimer::singleShot(m_deleteWaitMs, this, [this] {
        m_server.ServerConekt();
        setRefreshEnabled(true);
    });
}

void NotesList::Image22Click() {
    m_server.ServerConekt();
}

void NotesList::showEmptyIfNoNotes() {
    if (m_notes.isEmpty())
        setStatus(NotesStatus::Empty);
}

void NotesList::clearNotes() {
    // Emits nothing when the list is already empty, so repeated clears cause no extra repaint.
    if (m_notes.isEmpty())
        return;
    m_notes.clear();
    Q_EMIT notesChanged();
}

void NotesList::setStatus(NotesStatus status) {
    if (m_status == status)
        return;
    m_status = status;
    Q_EMIT statusChanged(status);
}

void NotesList::setRefreshEnabled(bool enabled) {
    if (m_refreshEnabled == enabled)
        return;
    m_refreshEnabled = enabled;
    Q_EMIT refreshEnabledChanged(enabled);
}

} // namespace kranvel
