#pragma once

#include <QLabel>

namespace kranvel {

// The close picture in the title strip of an in-window panel, at its right end.
class ClosePicture : public QLabel {
    Q_OBJECT
public:
    ClosePicture(const QString &name, QWidget *panel);

Q_SIGNALS:
    void clicked();

protected:
    void mouseReleaseEvent(QMouseEvent *event) override;
};

} // namespace kranvel
