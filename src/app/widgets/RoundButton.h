#pragma once

#include "app/widgets/HoverCircleButton.h"

#include <QPixmap>

namespace kranvel {

// A round button of the load page: a picture in the circle and an optional numbered badge.
// A click puts the border back to grey.
class RoundButton : public HoverCircleButton {
    Q_OBJECT
public:
    static constexpr int Diameter = 44;

    RoundButton(const QString &name, const QPixmap &picture, const QString &hint,
                const QString &badge, QWidget *parent);

    QString badge() const { return m_badge; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QPixmap m_picture;
    QString m_badge;
};

} // namespace kranvel
