#pragma once

#include <QDate>
#include <QPushButton>

class QCalendarWidget;

namespace kranvel {

// A date picker: shows its date as dd.MM.yyyy and drops down a calendar; pickerClosed is
// emitted whenever the calendar closes, chosen or not. Setting the date from the program
// emits nothing.
class DatePicker : public QPushButton {
    Q_OBJECT
public:
    DatePicker(const QString &name, QWidget *parent);

    QDate date() const { return m_date; }
    void setDate(const QDate &date);

    QWidget *popup() const { return m_popup; }
    QCalendarWidget *calendar() const { return m_calendar; }

Q_SIGNALS:
    void pickerClosed(QDate date);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void openPopup();
    void choose(QDate date);

    QDate m_date;
    QWidget *m_popup;
    QCalendarWidget *m_calendar;
};

} // namespace kranvel
