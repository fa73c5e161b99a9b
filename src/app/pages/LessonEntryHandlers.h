#pragma once

#include "app/grid/GridCellRef.h"
#include "editing/EntryOutcome.h"
#include "editing/LessonEntry.h"

#include <QObject>

class QWidget;

namespace kranvel {

class EditHistory;
class GridView;
class PickList;
class UserPrompts;
struct Session;

// The lesson entry of the day grid: the keys of lesson and room cells, clicks, the lock
// picture and the two pick lists ListBox4 (subjects of the class) and ListBox1 (rooms free
// in the row), which lie over the grid on the page. A double click opens a pick list, and so
// does Alt+Down, which puts the keyboard into it; Esc closes it.
class LessonEntryHandlers : public QObject {
    Q_OBJECT
public:
    // The locks of the keys and the choices of the pick lists become steps of history.
    LessonEntryHandlers(Session &session, UserPrompts &prompts, EditHistory &history,
                        GridView *grid, QWidget *page);

    PickList *subjectList() const { return m_subjects; }
    PickList *roomList() const { return m_rooms; }
    void hidePickLists();

Q_SIGNALS:
    // A gesture was handled; the page shows the grid again and applies the outcome.
    void handled(const kranvel::EntryOutcome &outcome);

private:
    void UrokKeyUp(int row, int column, int key);
    void KabKeyUp(int row, int column, int key);
    void onLessonKey(int row, int column, EntryKey key);
    void onRoomKey(int row, int column, EntryKey key);
    void openForKeyboard(int row, int column, CellPart part);
    void onDismissed(PickList *list);
    void RaspClick(int row, int column, CellPart part);
    void KabMouseUp(int row, int column);
    void RaspUrDblClick(int row, int column);
    void RaspKabDblClick(int row, int column);
    void ListBox4DblClick(const QString &subject);
    void ListBox1DblClick(const QString &room);
    void RaspImgClick(int row, int column);

    // Closes the list when it is open (true); a double click whose first click closed the
    // list for the same cell counts as closing it too.
    bool closeOnSecondDoubleClick(PickList *list, const CellRef &cell);
    void open(PickList *list, const CellRef &cell, const QStringList &items, int height);
    // Gives the focus back to the editor when a question took it away.
    void keepEditorFocus(bool hadFocus, EntryOutcome &outcome);

    Session &m_session;
    UserPrompts &m_prompts;
    EditHistory &m_history;
    GridView *m_grid;
    QWidget *m_page;
    PickList *m_subjects;
    PickList *m_rooms;
    CellRef m_closedByClick;
};

} // namespace kranvel
