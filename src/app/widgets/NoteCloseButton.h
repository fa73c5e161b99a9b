#pragma once

#include <QAbstractButton>

namespace kranvel {

// The delete button Circle_Close of a note bubble: a white circle with a red ring and a red
// "+" turned by 45 degrees, with a soft red glow.
class NoteCloseButton : public QAbstractButton {
    Q_OBJECT
public:
    static constexpr int Size = 20;

    explicit NoteCloseButton(QWidget *parent);

    QSize sizeHint() const override { return {Size, Size}; }

protected:
    void paintEvent(QPaintEvent *event) override;
};

} // namespace kranvel
