/*
 * Lets the user tick the teachers absent on a date, in an overlay panel. open fills the list and
 * disables the rest of the window. Готово, Enter, Esc and the close picture all hide the panel and
 * enable the window again, but only Готово and Enter emit done with the ticked names, in list
 * order. A double-click toggles a tick.
 */
#include "app/panels/AbsentTeachersPanel.h"

#include "app/grid/GridFonts.h"
#include "app/widgets/ClosePicture.h"

#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>

namespace kranvel {

namespace {

// The child geometry follows from these: the list is 346 pixels high, and the 120-pixel button
// sits at x 100, y 386.
constexpr int Width = 320;
constexpr int BodyHeight = 430;

} // namespace

AbsentTeachersPanel::AbsentTeachersPanel(std::function<void(bool)> formEnable, QWidget *parent)
    : OverlayPanel(QStringLiteral("Отсутствуют"), QSize(Width, BodyHeight), parent)
    , m_formEnable(std::move(formEnable))
    , m_list(new QListWidget(body()))
    , m_done(new QPushButton(QStringLiteral("Готово"), body())) {
    setObjectName(QStringLiteral("Rct_Otsut"));
    auto *hint = new QLabel(QStringLiteral("Отметьте учителей, отсутствующих в этот день"), body());
    hint->setObjectName(QStringLiteral("LabelOtsut"));
    hint->setFont(calibri(14));
    hint->setWordWrap(true);
    hint->setGeometry(10, 6, Width - 20, 22);
    m_list->setObjectName(QStringLiteral("ListOtsut"));
    m_list->setFont(calibri(14));
    m_list->setGeometry(10, 32, Width - 20, BodyHeight - 84);
    // Both the list and the button are filtered, so Enter and Esc work whichever has focus.
    m_list->installEventFilter(this);
    m_done->setObjectName(QStringLiteral("ButtonOtsutGotovo"));
    m_done->setGeometry((Width - 120) / 2, BodyHeight - 44, 120, 32);
    m_done->installEventFilter(this);
    auto *closePicture = new ClosePicture(QStringLiteral("ImageOtsut"), this);
    connect(m_done, &QPushButton::clicked, this, [this] { close(true); });
    connect(closePicture, &ClosePicture::clicked, this, [this] { close(false); });
    connect(m_list, &QListWidget::itemDoubleClicked, this, [](QListWidgetItem *item) {
        item->setCheckState(item->checkState() == Qt::Checked ? Qt::Unchecked : Qt::Checked);
    });
}

void AbsentTeachersPanel::open(const QStringList &teachers, const QStringList &absent,
                               const QString &current) {
    m_list->clear();
    for (const QString &name : teachers) {
        auto *item = new QListWidgetItem(name, m_list);
        item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable);
        // A name in absent but missing from teachers is dropped, and the next done leaves it out.
        item->setCheckState(absent.contains(name) ? Qt::Checked : Qt::Unchecked);
        if (name == current)
            m_list->setCurrentItem(item);
    }
    // With no exact match for current, the first row becomes current; an empty list has none.
    if (!m_list->currentItem() && m_list->count() > 0)
        m_list->setCurrentRow(0);
    m_formEnable(false);
    showCentred();
    m_list->setFocus(Qt::OtherFocusReason);
}

QStringList AbsentTeachersPanel::ticked() const {
    QStringList names;
    for (int k = 0; k < m_list->count(); ++k) {
        if (m_list->item(k)->checkState() == Qt::Checked)
            names << m_list->item(k)->text();
    }
    return names;
}

void AbsentTeachersPanel::close(bool take) {
    hide();
    // The window is enabled before done is emitted, so its receivers find it usable.
    m_formEnable(true);
    if (take)
        Q_EMIT done(ticked());
}

bool AbsentTeachersPanel::eventFilter(QObject *watched, QEvent *event) {
    // The window itself is watched too, for its size; only the panel's own keys count.
    if (event->type() == QEvent::KeyPress && (watched == m_list || watched == m_done)) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            close(true);
            return true;
        }
        if (key == Qt::Key_Escape) {
            close(false);
            return true;
        }
    }
    return OverlayPanel::eventFilter(watched, event);
}

} // namespace kranvel
