#pragma once

#include "model/Colors.h"

#include <QAbstractButton>
#include <QPixmap>

namespace kranvel {

// A round button of the group "Автоподбор": a one-character caption in a circle whose
// border turns blue under the mouse, greyed while disabled, with its hint as the tool tip.
// When the font has no glyph for the caption, the stand-in picture is drawn instead.
class CircleButton : public QAbstractButton {
    Q_OBJECT
public:
    static constexpr int Diameter = 34;

    CircleButton(const QString &name, const QString &caption, const QString &hint, QWidget *parent,
                 const QPixmap &standIn = QPixmap());

    Argb borderColor() const { return m_border; }

protected:
    void paintEvent(QPaintEvent *event) override;
    void enterEvent(QEnterEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void setBorder(Argb color);
    bool captionInFont() const;

    QPixmap m_standIn;
    Argb m_border = colors::Inactive;
};

} // namespace kranvel
