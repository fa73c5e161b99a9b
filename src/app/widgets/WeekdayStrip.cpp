/*
 * Builds a row of seven day buttons with centred labels and red count badges hanging below them,
 * and turns a left click on a button into dayClicked with its day number. The strip filters the
 * buttons' events itself, so the buttons stay plain QWidgets. setActiveDay restyles all seven
 * buttons at once, and setBadge and hideBadges drive the badges. Days are 1..7 throughout and
 * index the arrays at day - 1.
 */
#include "app/widgets/WeekdayStrip.h"

#include "app/grid/GridFonts.h"
#include "app/widgets/CssColor.h"
#include "timetable/Weekdays.h"

#include <QEvent>
#include <QLabel>
#include <QMouseEvent>

namespace kranvel {

namespace {

constexpr int BadgeSize = 17;

} // namespace

WeekdayStrip::WeekdayStrip(QWidget *parent)
    : QWidget(parent) {
    setObjectName(QStringLiteral("RctSet"));
    // The extra height makes room for the badges, which start 7 px above the button bottom: 30 +
    // 17 - 7 = 40, so each badge ends exactly at the strip's bottom edge.
    setFixedSize(7 * ButtonWidth, ButtonHeight + BadgeSize - 7);
    for (int d = 1; d <= 7; ++d) {
        auto *button = new QWidget(this);
        button->setObjectName(QStringLiteral("RctSetMas%1").arg(d));
        button->setGeometry(ButtonWidth * (d - 1), 0, ButtonWidth, ButtonHeight);
        // eventFilter reads this property back to know which day to emit.
        button->setProperty("day", d);
        button->setCursor(Qt::PointingHandCursor);
        // Without WA_StyledBackground a plain QWidget would not paint the background that
        // setActiveDay sets through its style sheet.
        button->setAttribute(Qt::WA_StyledBackground);
        button->installEventFilter(this);
        auto *label = new QLabel(daySet(d), button);
        label->setObjectName(QStringLiteral("LabSetMas%1").arg(d));
        label->setGeometry(0, 0, ButtonWidth, ButtonHeight);
        label->setAlignment(Qt::AlignCenter);
        label->setFont(calibri(12));
        // The label lets mouse events through, so releases reach the button, where the filter sees
        // them.
        label->setAttribute(Qt::WA_TransparentForMouseEvents);

        // Badges are children of the strip rather than the button, because they extend below the
        // button's 30 px.
        auto *badge = new QLabel(QStringLiteral("0"), this);
        badge->setObjectName(QStringLiteral("Rct_Set_schet%1").arg(d));
        // Centred under its button: for day 1, x = (80 - 17) / 2 = 31.
        badge->setGeometry(ButtonWidth * (d - 1) + (ButtonWidth - BadgeSize) / 2, ButtonHeight - 7,
                           BadgeSize, BadgeSize);
        badge->setAlignment(Qt::AlignCenter);
        badge->setFont(calibri(12));
        badge->setStyleSheet(
            QStringLiteral("background: #FF0000; color: #FFFFFF; border-radius: 8px;"));
        badge->hide();
        m_buttons[d - 1] = button;
        m_labels[d - 1] = label;
        m_badges[d - 1] = badge;
    }
    setActiveDay(1);
}

void WeekdayStrip::setActiveDay(int day) {
    m_activeDay = day;
    for (int d = 1; d <= 7; ++d) {
        const bool active = d == day;
        m_buttons[d - 1]->setStyleSheet(
            QStringLiteral("background: %1; border: 1px solid %2;")
                .arg(cssColor(active ? colors::Active : colors::Inactive), cssColor(colors::Grey)));
        m_labels[d - 1]->setStyleSheet(
            QStringLiteral("color: %1; background: transparent; border: none;")
                .arg(cssColor(active ? colors::White : colors::Black)));
    }
}

void WeekdayStrip::hideBadges() {
    for (QLabel *badge : m_badges)
        badge->hide();
}

void WeekdayStrip::setBadge(int day, int count) {
    QLabel *badge = m_badges.at(day - 1);
    badge->setText(QString::number(count));
    // A count of 0 or less hides the badge; the text is updated either way.
    badge->setVisible(count > 0);
}

bool WeekdayStrip::eventFilter(QObject *watched, QEvent *event) {
    if (event->type() == QEvent::MouseButtonRelease) {
        auto *mouse = static_cast<QMouseEvent *>(event);
        auto *button = qobject_cast<QWidget *>(watched);
        // The filter sees the clicks of a disabled strip too; they are ignored.
        if (button && button->isEnabled() && mouse->button() == Qt::LeftButton &&
            button->rect().contains(mouse->position().toPoint())) {
            Q_EMIT dayClicked(button->property("day").toInt());
            // Returning true consumes the release, so the button does not handle it further.
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

} // namespace kranvel
