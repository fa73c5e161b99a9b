#pragma once

#include "server/Zametka.h"

#include <QWidget>

class QLabel;

namespace kranvel {

class NoteBox;
class NoteCloseButton;

// One note of the notes panel: the outer frame Rct_soob1 with the coloured inner box
// Rct_soob2 (date, time, author and position in the header labels, then the text with its
// mark-up and links) and the delete button Circle_Close at its top right corner. Its parts
// are placed by arithmetic, not by layouts, so that a long list is laid out at once.
class NoteBubble : public QWidget {
    Q_OBJECT
public:
    static constexpr int TopSpace = 15;    // Rectangle104
    static constexpr int RightSpace = 10;  // Rectangle106
    static constexpr int BottomSpace = 15; // Rectangle111

    NoteBubble(const Zametka &note, QWidget *parent);

    // The height the bubble needs at width: the text's height at its width + 78.
    int heightFor(int width) const;

    const QString &key() const { return m_key; }
    NoteBox *box() const { return m_box; }
    QLabel *text() const { return m_text; }
    NoteCloseButton *closeButton() const { return m_close; }

Q_SIGNALS:
    // The delete button was clicked.
    void deleteRequested(const QString &key);

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    int textWidth(int width) const;

    QString m_key;
    NoteBox *m_box;
    QLabel *m_date;
    QLabel *m_name;
    QLabel *m_time;
    QLabel *m_position;
    QLabel *m_text;
    NoteCloseButton *m_close;
};

} // namespace kranvel
