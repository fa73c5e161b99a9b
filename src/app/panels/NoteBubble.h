#pragma once

#include "server/Zametka.h"

#include <QWidget>

class QLabel;

namespace kranvel {

class NoteCloseButton;

// One note of the notes panel: the outer frame Rct_soob1 with the coloured inner box
// Rct_soob2 (date, time, author and position in the header labels, then the text with its
// mark-up and links) and the delete button Circle_Close at its top right corner.
class NoteBubble : public QWidget {
    Q_OBJECT
public:
    static constexpr int TopSpace = 15;    // Rectangle104
    static constexpr int RightSpace = 10;  // Rectangle106
    static constexpr int BottomSpace = 15; // Rectangle111

    NoteBubble(const Zametka &note, QWidget *parent);

    const QString &key() const { return m_key; }
    QWidget *box() const { return m_box; }
    QLabel *text() const { return m_text; }
    NoteCloseButton *closeButton() const { return m_close; }

Q_SIGNALS:
    // The delete button was clicked.
    void deleteRequested(const QString &key);

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    QString m_key;
    QWidget *m_box;
    QLabel *m_text;
    NoteCloseButton *m_close;
};

} // namespace kranvel
