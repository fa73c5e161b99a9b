#pragma once

#include "app/widgets/Pictures.h"

#include <QKeySequence>
#include <QWidget>

namespace kranvel {

// A tool button of the group "Действия": a 30 x 30 picture that reacts to a click.
class ToolButton : public QWidget {
    Q_OBJECT
public:
    static constexpr int Size = 30;

    ToolButton(const QString &name, pictures::ToolPicture picture, QWidget *parent);

    // The hint shown for the button (TextKnop).
    void setHint(const QString &hint);
    QString hint() const { return m_hint; }

    // The keys that press the button, named under its hint.
    void setShortcut(const QKeySequence &keys);
    QKeySequence shortcut() const { return m_shortcut; }

    // What the hint of a feature that is not part of the program yet says.
    static QString unavailableText() { return QStringLiteral("Эта функция пока недоступна"); }

Q_SIGNALS:
    void clicked();
    void hovered(bool inside);

protected:
    void paintEvent(QPaintEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void enterEvent(QEnterEvent *event) override;
    void leaveEvent(QEvent *event) override;

private:
    void updateToolTip();

    QPixmap m_picture;
    QString m_hint;
    QKeySequence m_shortcut;
};

} // namespace kranvel
