/*
 * Lets the user pick a date and deletes the timetable files dated before it. open disables the
 * window, enables the continue button, selects today and centres the panel. The continue button
 * shows a busy bar, runs deleteOldFiles on the session's adr and the chosen date, hides the panel
 * and informs the user through prompts. The close picture hides the panel and enables the window
 * again.
 */
#include "app/panels/OldFilesPanel.h"

#include "app/widgets/ClosePicture.h"
#include "model/Session.h"
#include "model/UserPrompts.h"
#include "timetable/OldFiles.h"

#include <QCalendarWidget>
#include <QCoreApplication>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>

namespace kranvel {

namespace {

constexpr int Width = 320;
constexpr int BodyHeight = 330;

} // namespace

OldFilesPanel::OldFilesPanel(const Session &session, UserPrompts &prompts,
                             std::function<void(bool)> formEnable, QWidget *parent)
    : OverlayPanel(QStringLiteral("Удалить все файлы"), QSize(Width, BodyHeight), parent)
    , m_session(session)
    , m_prompts(prompts)
    , m_formEnable(std::move(formEnable))
    , m_calendar(new QCalendarWidget(body()))
    , m_continue(new QPushButton(QStringLiteral("Продолжить"), body()))
    , m_busy(new QProgressBar(body())) {
    setObjectName(QStringLiteral("Rct_soobDelRasp"));
    connect(new ClosePicture(QStringLiteral("Image21"), this), &ClosePicture::clicked, this,
            &OldFilesPanel::Image21Click);

    auto *text = new QLabel(
        QStringLiteral("Выберите дату до которой необходимо удалить файлы расписания"), body());
    text->setGeometry(10, 8, Width - 20, 40);
    text->setAlignment(Qt::AlignCenter);
    text->setWordWrap(true);
    m_calendar->setObjectName(QStringLiteral("Calendar1"));
    m_calendar->setGeometry(10, 52, Width - 20, 220);
    m_calendar->setLocale(QLocale(QLocale::Russian, QLocale::Russia));
    m_calendar->setFirstDayOfWeek(Qt::Monday);
    m_calendar->setVerticalHeaderFormat(QCalendarWidget::NoVerticalHeader);
    m_continue->setObjectName(QStringLiteral("Button6"));
    m_continue->setGeometry((Width - 120) / 2, 284, 120, 32);
    m_busy->setObjectName(QStringLiteral("AniIndicator1"));
    m_busy->setGeometry(10, 284, 40, 32);
    // A range of 0 to 0 makes the progress bar show a moving busy indication instead of a value.
    m_busy->setRange(0, 0);
    m_busy->setTextVisible(false);
    m_busy->hide();
    connect(m_continue, &QPushButton::clicked, this, &OldFilesPanel::Button6Click);
}

void OldFilesPanel::open() {
    m_formEnable(false);
    m_continue->setEnabled(true);
    m_calendar->setSelectedDate(QDate::currentDate());
    showCentred();
}

void OldFilesPanel::Button6Click() {
    m_busy->show();
    m_continue->setEnabled(false);
    // Lets the busy bar and the disabled button paint before deleteOldFiles holds up the event
    // loop; user input is left queued, so no click is handled meanwhile.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    deleteOldFiles(m_session.adr, m_calendar->selectedDate());
    m_busy->hide();
    hide();
    m_prompts.inform(QStringLiteral("Готово"));
}

void OldFilesPanel::Image21Click() {
    hide();
    m_formEnable(true);
}

} // namespace kranvel
