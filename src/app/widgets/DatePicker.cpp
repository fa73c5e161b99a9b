/*
 * A push button showing a date that opens a popup calendar beneath itself. A click or activation
 * in the calendar sets the date and hides the popup. The popup's hide, caught by the event filter,
 * reports the held date as pickerClosed, whether or not a day was chosen.
 */
#include "app/widgets/DatePicker.h"

#include "timetable/Weekdays.h"

#include <QCalendarWidget>
#include <QEvent>
#include <QVBoxLayout>

namespace kranvel {

DatePicker::DatePicker(const QString &name, QWidget *parent)
    : QPushButton(parent)
    , m_popup(new QWidget(this, Qt::Popup))
    , m_calendar(new QCalendarWidget(m_popup)) {
    setObjectName(name);
    m_popup->setObjectName(name + QStringLiteral("_calendar"));
    auto *layout = new QVBoxLayout(m_popup);
    layout->setContentsMargins(1, 1, 1, 1);
    layout->addWidget(m_calendar);
    // Russian month and day names, weeks starting on Monday.
    m_calendar->setLocale(QLocale(QLocale::Russian, QLocale::Russia));
    m_calendar->setFirstDayOfWeek(Qt::Monday);
    m_calendar->setVerticalHeaderFormat(QCalendarWidget::NoVerticalHeader);
    m_popup->installEventFilter(this);
    connect(this, &QPushButton::clicked, this, &DatePicker::openPopup);
    connect(m_calendar, &QCalendarWidget::clicked, this, &DatePicker::choose);
    connect(m_calendar, &QCalendarWidget::activated, this, &DatePicker::choose);
    setDate(QDate::currentDate());
}

void DatePicker::setDate(const QDate &date) {
    m_date = date;
    setText(DateShort(date) + QStringLiteral("  ▾"));
}

void DatePicker::openPopup() {
    // Reselecting the held date each time discards a day browsed to but not chosen on the last
    // opening.
    m_calendar->setSelectedDate(m_date);
    m_popup->adjustSize();
    // mapToGlobal is needed because a Qt::Popup is a top-level window placed in screen
    // coordinates.
    m_popup->move(mapToGlobal(QPoint(0, height())));
    m_popup->show();
    m_calendar->setFocus();
}

void DatePicker::choose(QDate date) {
    // setDate comes before hide, so the hide event reports the new date.
    setDate(date);
    m_popup->hide();
}

bool DatePicker::eventFilter(QObject *watched, QEvent *event) {
    if (watched == m_popup && event->type() == QEvent::Hide)
        Q_EMIT pickerClosed(m_date);
    return QPushButton::eventFilter(watched, event);
}

} // namespace kranvel
