#pragma once

#include <QWidget>

class QListWidget;
class QListWidgetItem;
class QMenu;

namespace kranvel {

struct Session;

// The subject lock list "Заблокировать": sCheckListBox1 shows session.subjectLocks, one
// ticked or unticked item per subject; its context menu PopupMenuBlokPredm offers
// N2 "Снять все блокировки". The list only reports the user's gestures.
class SubjectLockList : public QWidget {
    Q_OBJECT
public:
    SubjectLockList(const Session &session, QWidget *parent);

    // Shows the session's items and ticks: the items are rebuilt when the subjects changed,
    // otherwise only the ticks are set. Setting them reports nothing.
    void sync();

    QListWidget *list() const { return m_list; }
    QMenu *menu() const { return m_menu; }

Q_SIGNALS:
    // The user ticked or unticked item index.
    void tickChanged(int index, bool ticked);
    void removeAllRequested();

private:
    void onItemChanged(QListWidgetItem *item);

    const Session &m_session;
    QListWidget *m_list;
    QMenu *m_menu;
    bool m_syncing = false;
};

} // namespace kranvel
