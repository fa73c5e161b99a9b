#pragma once

#include <QFrame>

class QLabel;

namespace kranvel {

// An in-window panel: white, framed, with a dark title strip; it can be dragged with the
// mouse and is centred over its parent every time it is shown.
class OverlayPanel : public QFrame {
    Q_OBJECT
public:
    // bodySize is the panel below its 25-pixel title strip.
    OverlayPanel(const QString &title, QSize bodySize, QWidget *parent);

    // Centres the panel over its parent, brings it to the front and shows it.
    void showCentred();

    // The area under the title strip, where the panel's elements are placed.
    QWidget *body() const { return m_body; }
    QLabel *titleLabel() const { return m_title; }

    static constexpr int TitleHeight = 25;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    QLabel *m_title;
    QWidget *m_body;
    void centre();

    bool m_pressed = false;
    bool m_dragged = false;
    QPoint m_pressPos;
};

} // namespace kranvel
