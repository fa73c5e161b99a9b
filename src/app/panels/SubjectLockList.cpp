/*
 * Shows the session's subject locks as a checkable list and turns the user's tick changes and the
 * context-menu command into signals; it never writes to the session itself. sync() copies the
 * session into the list. While sync() runs, the m_syncing flag makes onItemChanged drop the
 * itemChanged notifications that sync() itself causes, so only the user's own clicks reach
 * tickChanged.
 */
#include "app/panels/SubjectLockList.h"

#include "app/grid/GridFonts.h"
#include "model/Session.h"

#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QVBoxLayout>

namespace kranvel {

SubjectLockList::SubjectLockList(const Session &session, QWidget *parent)
    : QWidget(parent)
    , m_session(session)
    , m_list(new QListWidget(this))
    , m_menu(new QMenu(this)) {
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(2);
    auto *caption = new QLabel(QStringLiteral("Заблокировать"), this);
    layout->addWidget(caption);
    layout->addWidget(m_list, 1);

    m_list->setObjectName(QStringLiteral("sCheckListBox1"));
    m_list->setFont(calibri(12));
    m_list->setUniformItemSizes(true);
    m_list->setContextMenuPolicy(Qt::CustomContextMenu);
    m_menu->setObjectName(QStringLiteral("PopupMenuBlokPredm"));
    QAction *removeAll = m_menu->addAction(QStringLiteral("Снять все блокировки"));
    removeAll->setObjectName(QStringLiteral("N2"));

    connect(m_list, &QListWidget::itemChanged, this, &SubjectLockList::onItemChanged);
    // The requested position is relative to the viewport, so the menu maps it to global
    // coordinates through the viewport rather than through the list.
    connect(m_list, &QWidget::customContextMenuRequested, this,
            [this](QPoint pos) { m_menu->popup(m_list->viewport()->mapToGlobal(pos)); });
    connect(removeAll, &QAction::triggered, this, &SubjectLockList::removeAllRequested);
}

void SubjectLockList::sync() {
    const QList<SubjectLockItem> &items = m_session.subjectLocks;
    // Set before any item is created or checked, because both creating items and setCheckState
    // fire itemChanged, and onItemChanged must ignore those.
    m_syncing = true;
    // The items are rebuilt only if the count differs or some subject text differs at the same
    // index. For example, session [A, B] against list [A, C] fails at k = 1 and rebuilds; a change
    // of ticks alone keeps the existing items.
    bool same = m_list->count() == items.size();
    for (int k = 0; same && k < items.size(); ++k)
        same = m_list->item(k)->text() == items.at(k).subject;
    if (!same) {
        m_list->clear();
        for (const SubjectLockItem &lock : items) {
            auto *item = new QListWidgetItem(lock.subject, m_list);
            item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable);
        }
    }
    // Runs in both branches so the ticks follow the session even when the items were kept; after
    // the check above, list row k is session item k.
    for (int k = 0; k < items.size(); ++k)
        m_list->item(k)->setCheckState(items.at(k).ticked ? Qt::Checked : Qt::Unchecked);
    m_syncing = false;
}

void SubjectLockList::onItemChanged(QListWidgetItem *item) {
    if (m_syncing)
        return;
    // The row equals the index into session.subjectLocks, because sync() keeps the list in the
    // session's order.
    Q_EMIT tickChanged(m_list->row(item), item->checkState() == Qt::Checked);
}

} // namespace kranvel
