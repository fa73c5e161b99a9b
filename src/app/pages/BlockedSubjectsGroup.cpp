/*
 * A group box with two list grids side by side: every subject on the left and the blocked subjects
 * on the right, with two arrow buttons between them. refresh reloads both grids from the database
 * through ObnovitTabl. The "▶" arrow passes the left grid's selected name to blockSubject, and the
 * "◀" arrow passes the right grid's selected id to unblockSubject. After either arrow, only the
 * right grid is reloaded, and only when that call returns true. The session and database are held
 * by reference, so both must outlive the group.
 */
#include "app/pages/BlockedSubjectsGroup.h"

#include "app/widgets/ListGridView.h"
#include "db/ListGrids.h"

#include <QGridLayout>
#include <QLabel>
#include <QToolButton>
#include <QVBoxLayout>

namespace kranvel {

namespace {

// Passed to both ListGridView constructors, so the two grids share one width.
constexpr int SubjectNameWidth = 73;

// Builds a flat arrow button with a pointing-hand cursor and a fixed font size and colour; the
// parent given here owns it.
QToolButton *arrow(const QString &name, const QString &text, const QString &hint, QWidget *parent) {
    auto *button = new QToolButton(parent);
    button->setObjectName(name);
    button->setText(text);
    button->setToolTip(hint);
    button->setAutoRaise(true);
    button->setCursor(Qt::PointingHandCursor);
    button->setStyleSheet(QStringLiteral("QToolButton { font-size: 14pt; color: #0061B0; }"));
    return button;
}

} // namespace

// Members are built in header order, so m_blocked gets the session and database only after both
// references are bound.
BlockedSubjectsGroup::BlockedSubjectsGroup(Session &session, Database &db, UserPrompts &prompts,
                                           QWidget *parent)
    : QGroupBox(QStringLiteral("Автоматически блокировать"), parent)
    , m_session(session)
    , m_db(db)
    , m_blocked(session, db, prompts)
    , m_subjects(new ListGridView(QStringLiteral("SGSpisPredm"), SubjectNameWidth, this))
    , m_blockedGrid(new ListGridView(QStringLiteral("SGBlockPredm"), SubjectNameWidth, this)) {
    setObjectName(QStringLiteral("Rectangle80"));
    QToolButton *block = arrow(QStringLiteral("Label53"), QStringLiteral("▶"),
                               QStringLiteral("Добавить в блокируемые предметы"), this);
    QToolButton *unblock = arrow(QStringLiteral("Label54"), QStringLiteral("◀"),
                                 QStringLiteral("Удалить из блокируемых предметов"), this);

    // The stretches above and below the two arrows keep them vertically centred beside the grids.
    auto *arrows = new QVBoxLayout;
    arrows->addStretch(1);
    arrows->addWidget(block);
    arrows->addWidget(unblock);
    arrows->addStretch(1);
    auto *layout = new QGridLayout(this);
    layout->addWidget(new QLabel(QStringLiteral("Предметы"), this), 0, 0);
    layout->addWidget(new QLabel(QStringLiteral("Блокировать"), this), 0, 2);
    layout->addWidget(m_subjects, 1, 0);
    layout->addLayout(arrows, 1, 1);
    layout->addWidget(m_blockedGrid, 1, 2);
    // Only columns 0 and 2 stretch, so the arrow column keeps its buttons' width and the two grids
    // share the rest equally; row 1 takes all extra height, and the labels keep their natural
    // height.
    layout->setColumnStretch(0, 1);
    layout->setColumnStretch(2, 1);
    layout->setRowStretch(1, 1);

    connect(block, &QToolButton::clicked, this, &BlockedSubjectsGroup::Label53Click);
    connect(unblock, &QToolButton::clicked, this, &BlockedSubjectsGroup::Label54Click);
}

// Reloads the full subject list and then the blocked list; the arrow handlers call only
// refreshBlocked, since they change only the blocked set.
void BlockedSubjectsGroup::refresh() {
    m_subjects->setRows(ObnovitTabl(m_db, m_session, ListGrid::SpisPredm));
    refreshBlocked();
}

void BlockedSubjectsGroup::refreshBlocked() {
    m_blockedGrid->setRows(ObnovitTabl(m_db, m_session, ListGrid::BlockPredm));
}

// The block call takes the selected name from the left grid, while unblocking takes an id from the
// right grid; on false the blocked grid stays as shown.
void BlockedSubjectsGroup::Label53Click() {
    if (m_blocked.blockSubject(m_subjects->selectedName()))
        refreshBlocked();
}

void BlockedSubjectsGroup::Label54Click() {
    if (m_blocked.unblockSubject(m_blockedGrid->selectedId()))
        refreshBlocked();
}

} // namespace kranvel
