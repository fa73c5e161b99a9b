/*
 * TabButton is a frame covered by a centred label. It is styled through a style sheet built from
 * its fill and enabled state, and it emits clicked on a left-button release inside it. TabStrip
 * places four such buttons in a row with their borders overlapping and turns each button's click
 * into tabClicked with that button's Mode. setActiveMode recolours them.
 */
#include "app/widgets/TabStrip.h"

#include "app/widgets/CssColor.h"

#include <QEvent>
#include <QLabel>
#include <QMouseEvent>

namespace kranvel {

TabButton::TabButton(const QString &name, const QString &captionName, const QString &caption,
                     QWidget *parent)
    : QFrame(parent)
    , m_caption(new QLabel(caption, this)) {
    setObjectName(name);
    setFixedSize(100, TabStrip::Height);
    setCursor(Qt::PointingHandCursor);
    m_caption->setObjectName(captionName);
    m_caption->setAlignment(Qt::AlignCenter);
    m_caption->setGeometry(0, 0, 100, TabStrip::Height);
    // The label lets mouse events pass through so the frame receives the release and can emit
    // clicked.
    m_caption->setAttribute(Qt::WA_TransparentForMouseEvents);
    applyLook();
}

void TabButton::setActive(bool active) {
    m_fill = active ? colors::Active : colors::Inactive;
    applyLook();
}

void TabButton::applyLook() {
    // The disabled grey text takes precedence over both the active and inactive colours.
    const Argb text = !isEnabled() ? 0xFF9A9A9A : isActive() ? colors::White : colors::Black;
    // In Qt style sheets "--" stands for "::" in a class name, so the first rule targets this
    // class and the second sets the label's text.
    setStyleSheet(QStringLiteral("kranvel--TabButton { background: %1; border: 1px solid %2; }"
                                 "QLabel { color: %3; font-size: 10pt; }")
                      .arg(cssColor(m_fill), cssColor(colors::Grey), cssColor(text)));
}

void TabButton::mouseReleaseEvent(QMouseEvent *event) {
    // The signal fires only when the release happens inside the button, so dragging off before
    // releasing cancels the click.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        Q_EMIT clicked();
    QFrame::mouseReleaseEvent(event);
}

void TabButton::changeEvent(QEvent *event) {
    // Restyles on every enable change so the text colour follows the enabled state.
    if (event->type() == QEvent::EnabledChange)
        applyLook();
    QFrame::changeEvent(event);
}

TabStrip::TabStrip(QWidget *parent)
    : QFrame(parent)
    , m_timetable(new TabButton(QStringLiteral("Rct_Tab_1"), QStringLiteral("SpeedB1"),
                                QStringLiteral("Расписание"), this))
    , m_template(new TabButton(QStringLiteral("Rct_Tab_5"), QStringLiteral("SpeedB5"),
                               QStringLiteral("Сетка"), this))
    , m_load(new TabButton(QStringLiteral("Rct_Tab_2"), QStringLiteral("SpeedB2"),
                           QStringLiteral("Нагрузка"), this))
    , m_settings(new TabButton(QStringLiteral("Rct_Tab_4"), QStringLiteral("SpeedB4"),
                               QStringLiteral("Настройки"), this)) {
    setObjectName(QStringLiteral("Rct_Tab"));
    setFixedHeight(Height);
    int left = 0;
    for (TabButton *tab : {m_timetable, m_template, m_load, m_settings}) {
        tab->move(left, 0);
        // Each button is placed one pixel short of the previous one's width, so adjacent 1 px
        // borders overlap: x = 0, 99, 198, 297.
        left += tab->width() - 1;
    }
    connect(m_timetable, &TabButton::clicked, this, [this] { Q_EMIT tabClicked(Mode::Timetable); });
    connect(m_template, &TabButton::clicked, this, [this] { Q_EMIT tabClicked(Mode::Template); });
    connect(m_load, &TabButton::clicked, this, [this] { Q_EMIT tabClicked(Mode::Load); });
    connect(m_settings, &TabButton::clicked, this, [this] { Q_EMIT tabClicked(Mode::Settings); });
}

TabButton *TabStrip::button(Mode mode) const {
    switch (mode) {
    case Mode::Timetable:
        return m_timetable;
    case Mode::Template:
        return m_template;
    case Mode::Load:
        return m_load;
    case Mode::Settings:
        return m_settings;
    }
    // Reached only for a value outside the four handled cases.
    return m_timetable;
}

void TabStrip::setActiveMode(Mode mode) {
    // Every button is set: only the one whose mode matches becomes active, and the others are made
    // inactive.
    for (Mode m : {Mode::Timetable, Mode::Template, Mode::Load, Mode::Settings})
        button(m)->setActive(m == mode);
}

} // namespace kranvel
