#pragma once

#include "server/NotesList.h"

#include <QGroupBox>
#include <QList>

class QLabel;
class QScrollArea;
class QToolButton;

namespace kranvel {

class NoteBubble;

// The notes panel sGroupBox9 "Заметки": the refresh picture Image22, the status label
// Lab_zamet and the scroll box Scroll_Govorim_soob with one bubble per note of the edited
// date, in the order of the notes file from top to bottom. It shows the notes list of the
// core and hands the clicks on to it.
class NotesPanel : public QGroupBox {
    Q_OBJECT
public:
    explicit NotesPanel(QWidget *parent);

    // The list shown; the panel follows its changes from now on.
    void setNotes(NotesList *notes);

    QLabel *statusLabel() const { return m_status; }
    const QList<NoteBubble *> &bubbles() const { return m_bubbles; }

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void showStatus(NotesStatus status);
    // Removes every bubble and makes one for each note of the list.
    void rebuild();
    void placeChildren();
    // Stacks the bubbles at the width of the scroll box, with the scroll bar when needed.
    void placeBubbles();

    NotesList *m_notes = nullptr;
    QToolButton *m_refresh;
    QLabel *m_status;
    QScrollArea *m_scroll;
    QWidget *m_list;
    // The bubbles shown, top to bottom (mas_rct_soob1 and the parts each holds).
    QList<NoteBubble *> m_bubbles;
};

} // namespace kranvel
