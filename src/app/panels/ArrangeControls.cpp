/*
 * Holds the controls of the automatic arrangement: start, stop and revert buttons, the
 * minimum-idle box, and four number choosers bound to Session fields. Picking an entry writes its
 * index into the chooser's field. showChoices goes the other way: it rebuilds entries 0 to max_ur
 * and sets the indices with signals blocked, so it writes nothing back. setIdle switches the
 * controls between idle and running, and the second-shift column stays hidden until
 * setSecondShiftShown(true).
 */
#include "app/panels/ArrangeControls.h"

#include "app/widgets/CircleButton.h"
#include "app/widgets/Pictures.h"
#include "model/Session.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QSignalBlocker>

#include <algorithm>

namespace kranvel {

namespace {

constexpr int ChooserWidth = 40;
constexpr int ChooserHeight = 22;
constexpr int FirstColumn = 114;
constexpr int SecondColumn = 156;
constexpr int HeaderTop = 40;
constexpr int EmptyRowTop = 58;
constexpr int LastRowTop = 92;

// The member pointer lets one lambda and one loop serve all four session fields.
struct Chooser {
    const char *name;
    int Session::*value;
    int left;
    int top;
};

// CBox11, CBox12, CBox21, CBox22 in this order.
constexpr std::array<Chooser, 4> choosers{{
    {"CBox11", &Session::cbox11, FirstColumn, EmptyRowTop},
    {"CBox12", &Session::cbox12, FirstColumn, LastRowTop},
    {"CBox21", &Session::cbox21, SecondColumn, EmptyRowTop},
    {"CBox22", &Session::cbox22, SecondColumn, LastRowTop},
}};
// Choosers from this index on form the second-shift column that setSecondShiftShown hides.
constexpr int FirstSecondShiftChooser = 2;

QLabel *makeLabel(const QString &text, QRect geometry, QWidget *parent) {
    auto *label = new QLabel(text, parent);
    label->setGeometry(geometry);
    label->setWordWrap(true);
    QFont small = label->font();
    // Shrinks the widget's default font to 90 percent.
    small.setPointSizeF(small.pointSizeF() * 0.9);
    label->setFont(small);
    return label;
}

} // namespace

ArrangeControls::ArrangeControls(Session &session, QWidget *parent)
    : QWidget(parent)
    , m_session(session)
    , m_start(new CircleButton(QStringLiteral("Circle1"), QStringLiteral("▷"),
                               QStringLiteral("Старт"), this))
    , m_stop(new CircleButton(QStringLiteral("Circle2"), QStringLiteral("◼"),
                              QStringLiteral("Стоп"), this))
    , m_revert(new CircleButton(QStringLiteral("Circle3"), QStringLiteral("🠔"),
                                QStringLiteral("Вернуть предыдущий вариант"), this,
                                pictures::backArrow(CircleButton::Diameter / 2)))
    , m_minimumIdle(new QCheckBox(QStringLiteral("Минимум окон"), this)) {
    setObjectName(QStringLiteral("arrangeControls"));
    resize(Width, Height);
    m_start->move(4, 2);
    m_stop->move(46, 2);
    m_revert->move(88, 2);

    m_firstShift = makeLabel(QStringLiteral("1 смена"),
                             QRect(FirstColumn, HeaderTop, ChooserWidth + 2, 16), this);
    m_firstShift->setObjectName(QStringLiteral("Label27"));
    m_secondShift = makeLabel(QStringLiteral("2 смена"),
                              QRect(SecondColumn, HeaderTop, ChooserWidth + 2, 16), this);
    m_secondShift->setObjectName(QStringLiteral("sLabel5"));
    makeLabel(QStringLiteral("отсутствие первых уроков"), QRect(2, EmptyRowTop - 4, 108, 30), this);
    makeLabel(QStringLiteral("максимум уроков"), QRect(2, LastRowTop - 4, 108, 30), this);

    for (std::size_t k = 0; k < choosers.size(); ++k) {
        const Chooser &place = choosers[k];
        auto *box = new QComboBox(this);
        box->setObjectName(QLatin1String(place.name));
        box->setGeometry(place.left, place.top, ChooserWidth, ChooserHeight);
        // The index is the number chosen, since entry n reads n. The -1 from an emptied box never
        // reaches the session.
        connect(box, &QComboBox::currentIndexChanged, this, [this, field = place.value](int i) {
            if (i >= 0)
                m_session.*field = i;
        });
        m_choosers[k] = box;
    }

    m_minimumIdle->setObjectName(QStringLiteral("CheckBox7"));
    m_minimumIdle->setGeometry(2, HeaderTop - 3, FirstColumn - 2, 18);
    QFont small = m_minimumIdle->font();
    small.setPointSizeF(small.pointSizeF() * 0.9);
    m_minimumIdle->setFont(small);
    m_minimumIdle->setToolTip(QStringLiteral("Подобрать расписание с наименьшим числом окон"));
    connect(m_minimumIdle, &QCheckBox::toggled, this, &ArrangeControls::minimumIdleToggled);

    connect(m_start, &CircleButton::clicked, this, &ArrangeControls::startRequested);
    connect(m_stop, &CircleButton::clicked, this, &ArrangeControls::stopRequested);
    connect(m_revert, &CircleButton::clicked, this, &ArrangeControls::revertRequested);
    showChoices();
    setSecondShiftShown(false);
}

// Example: max_ur 6 gives entries 0 to 6. A session value of 9 shows as 6 without changing the
// field, and a negative max_ur leaves just "0".
void ArrangeControls::showChoices() {
    const int maxUr = std::max(m_session.max_ur, 0);
    for (std::size_t k = 0; k < choosers.size(); ++k) {
        QComboBox *box = m_choosers[k];
        const QSignalBlocker blocker(box);
        // Entries are rebuilt only when their count differs, so an unchanged max_ur keeps the
        // existing entries.
        if (box->count() != maxUr + 1) {
            box->clear();
            for (int n = 0; n <= maxUr; ++n)
                box->addItem(QString::number(n));
        }
        box->setCurrentIndex(std::clamp(m_session.*choosers[k].value, 0, maxUr));
    }
    const QSignalBlocker blocker(m_minimumIdle);
    // Blocked as well, so setting the tick does not emit toggled and minimumIdleToggled stays
    // silent.
    m_minimumIdle->setChecked(m_session.settings.minimumIdle);
}

void ArrangeControls::setSecondShiftShown(bool shown) {
    // The shift headings go with the second column; the first column of choosers stays visible.
    m_firstShift->setVisible(shown);
    m_secondShift->setVisible(shown);
    for (std::size_t k = FirstSecondShiftChooser; k < choosers.size(); ++k)
        m_choosers[k]->setVisible(shown);
}

void ArrangeControls::setIdle(bool idle, bool revertUsable) {
    m_start->setEnabled(idle);
    // Stop is usable exactly when Start is not; Revert follows revertUsable alone.
    m_stop->setEnabled(!idle);
    m_revert->setEnabled(revertUsable);
    for (QComboBox *box : m_choosers)
        box->setEnabled(idle);
    m_minimumIdle->setEnabled(idle);
}

} // namespace kranvel
