#pragma once

#include "model/Colors.h"

#include <QWidget>

namespace kranvel {

// The coloured inner box Rct_soob2 of a note bubble: the note's colour with round corners
// and a glow of the same colour around it.
class NoteBox : public QWidget {
    Q_OBJECT
public:
    static constexpr qreal CornerRadius = 10;

    NoteBox(Argb color, QWidget *parent);

    Argb color() const { return m_color; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    Argb m_color;
};

} // namespace kranvel
