#pragma once

#include <QWidget>

class QLabel;

namespace kranvel {

// OblKolUr: a callout over a lesson cell of the template with the week total of its subject
// (Label11, "Всего N").
class WeekCountCallout : public QWidget {
    Q_OBJECT
public:
    static constexpr int Width = 80;
    static constexpr int Height = 30;
    static constexpr int TailHeight = 7;

    explicit WeekCountCallout(QWidget *parent);

    // Shows the text with the callout's bottom edge at the cell's top edge and its left edge
    // at the cell's horizontal centre (cellRect in the coordinates of the parent).
    void showOver(const QRect &cellRect, const QString &text);

    QString text() const;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QLabel *m_label;
};

} // namespace kranvel
