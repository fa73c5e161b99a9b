#pragma once

#include "app/widgets/HoverCircleButton.h"

#include <QPixmap>

namespace kranvel {

// A round button of the group "Автоподбор": a one-character caption in the circle; it is
// greyed while disabled and does not light up then. When the font has no glyph for the
// caption, the stand-in picture is drawn instead.
class CircleButton : public HoverCircleButton {
    Q_OBJECT
public:
    static constexpr int Diameter = 34;

    CircleButton(const QString &name, const QString &caption, const QString &hint, QWidget *parent,
                 const QPixmap &standIn = QPixmap());

protected:
    void paintEvent(QPaintEvent *event) override;
    void enterEvent(QEnterEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    bool captionInFont() const;

    QPixmap m_standIn;
};

} // namespace kranvel
