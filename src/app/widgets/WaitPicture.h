#pragma once

#include <QWidget>

namespace kranvel {

// Img_zdite: the picture that says "wait" while a longer command runs; centred over its
// parent.
class WaitPicture : public QWidget {
    Q_OBJECT
public:
    static constexpr int Size = 96;

    explicit WaitPicture(QWidget *parent);

    // Centres the picture, shows it and paints it at once (the command that follows keeps
    // the event loop busy).
    void showNow();

protected:
    void paintEvent(QPaintEvent *event) override;
};

} // namespace kranvel
