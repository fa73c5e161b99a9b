#pragma once

#include "server/HttpClient.h"
#include "server/Zametka.h"

#include <QDate>
#include <QObject>

#include <functional>

namespace kranvel {

class ServerConversation;
class UserPrompts;

// What the status label Lab_zamet of the notes panel shows.
enum class NotesStatus {
    Hidden,      // hidden: notes are shown, or nothing happened yet
    Updating,    // "Обновление ..."
    Unreachable, // "Сервер недоступен\rПопробуйте позже."
    Empty,       // "Пусто"
};

QString notesStatusText(NotesStatus status);

// The staff notes of the edited date, downloaded from the school server after a sign-in
// answered with "zameV": the list the notes panel shows, its status, deleting a note and
// refreshing. The download never blocks; a newer one replaces one still running.
class NotesList : public QObject {
    Q_OBJECT
public:
    static constexpr int DeleteWaitMs = 2000;

    using DateSource = std::function<QDate()>;

    // date gives the edited date (sDateTimePicker3) at the moment the notes arrive.
    NotesList(ServerConversation &server, UserPrompts &prompts, DateSource date,
              QObject *parent = nullptr);

    // The wait between a note's deletion and the sign-in that reloads the list.
    void setDeleteWait(int milliseconds) { m_deleteWaitMs = milliseconds; }

    NotesStatus status() const { return m_status; }
    // The notes shown, top to bottom.
    const QList<Zametka> &notes() const { return m_notes; }
    // Image22, the refresh picture, is usable.
    bool refreshEnabled() const { return m_refreshEnabled; }
    bool isLoading() const { return m_http.isBusy(); }

    // LoadZamet: empties the list and downloads the notes file; the notes of the edited
    // date are shown, or "Пусто", or the unreachable message when there is no file.
    void LoadZamet();
    // ZametkaClose: after the question, deletes the note with key at the server and signs
    // in again after the wait, which reloads the list.
    void ZametkaClose(const QString &key);
    // Image22Click: signs in again, which reloads the list.
    void Image22Click();
    // "Пусто" in the status label when no note is shown.
    void showEmptyIfNoNotes();

    // "http://" + host + ":" + port + "/zametki/data.ini"; invalid unless port is a number
    // from 1 to 65535 and host a valid host name or address.
    static QUrl notesFileUrl(const QString &host, const QString &port);

Q_SIGNALS:
    void statusChanged(kranvel::NotesStatus status);
    void notesChanged();
    void refreshEnabledChanged(bool enabled);
    // A download ended, whatever its result.
    void loadFinished();

private:
    void onFile(const QString &text);
    void setStatus(NotesStatus status);
    void setRefreshEnabled(bool enabled);
    void clearNotes();

    ServerConversation &m_server;
    UserPrompts &m_prompts;
    DateSource m_date;
    HttpClient m_http;
    QList<Zametka> m_notes;
    NotesStatus m_status = NotesStatus::Hidden;
    bool m_refreshEnabled = true;
    int m_deleteWaitMs = DeleteWaitMs;
};

} // namespace kranvel
