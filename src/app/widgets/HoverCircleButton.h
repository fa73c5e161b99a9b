#pragma once

#include "model/Colors.h"

#include <QAbstractButton>

namespace kranvel {

// A button drawn as a white circle, pale grey while pressed, whose border turns blue
// (FF0061B0) under the mouse and grey (FFE0E0E0) otherwise; its hint is the tool tip.
// Subclasses draw what the circle holds.
class HoverCircleButton : public QAbstractButton {
    Q_OBJECT
public:
    Argb borderColor() const { return m_border; }

protected:
    HoverCircleButton(const QString &name, const QString &hint, QWidget *parent);

    void setBorder(Argb color);
    // Draws the circle with the border and the fill of the button's state.
    void paintCircle(QPainter &p, const QRectF &circle) const;

    void enterEvent(QEnterEvent *event) override;
    void leaveEvent(QEvent *event) override;

private:
    Argb m_border = colors::Inactive;
};

} // namespace kranvel
