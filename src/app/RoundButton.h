#pragma once

#include "model/Colors.h"

#include <QAbstractButton>
#include <QPixmap>

namespace kranvel {

// A round button of the load page: a picture in a circle whose border turns blue
// (FF0061B0) under the mouse and grey (FFE0E0E0) otherwise, an optional numbered badge,
// and its hint as the tool tip.
class RoundButton : public QAbstractButton {
    Q_OBJECT
public:
    static constexpr int Diameter = 44;

    RoundButton(const QString &name, const QPixmap &picture, const QString &hint,
                const QString &badge, QWidget *parent);

    Argb borderColor() const { return m_border; }
    QString badge() const { return m_badge; }
    // The border goes back to grey, as after a click.
    void resetBorder();

protected:
    void paintEvent(QPaintEvent *event) override;
    void enterEvent(QEnterEvent *event) override;
    void leaveEvent(QEvent *event) override;

private:
    void setBorder(Argb color);

    QPixmap m_picture;
    QString m_badge;
    Argb m_border = colors::Inactive;
};

} // namespace kranvel
