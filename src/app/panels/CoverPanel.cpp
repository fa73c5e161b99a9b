/*
 * Builds and runs the panel for covering the lessons of absent teachers. open disables the rest of
 * the window through formEnable and shows the plan. showPlan fills the lessons list from the
 * plan's LessonCover entries, and showLesson fills the candidates list, the free-teacher note and
 * the button states for the chosen lesson. Buttons, double clicks and keys do not change the plan
 * here: they emit coverChosen, dropRequested, coverAllRequested or arrangeRequested with the
 * lesson's row and column, and the answer comes back as a new plan through showPlan. close
 * re-enables the window and emits closed once.
 */
#include "app/panels/CoverPanel.h"

#include "app/grid/GridFonts.h"
#include "app/widgets/ClosePicture.h"
#include "model/Session.h"

#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>

namespace kranvel {

namespace {

constexpr int Width = 780;
constexpr int BodyHeight = 430;
constexpr int ListTop = 34;
constexpr int LessonsWidth = 300;

// The caption is owned by parent and placed at a fixed geometry; the panel keeps no pointer to it.
QLabel *addLabel(const QString &text, QRect geometry, QWidget *parent) {
    auto *label = new QLabel(text, parent);
    label->setFont(calibri(14, true));
    label->setGeometry(geometry);
    return label;
}

QPushButton *addButton(const char *name, const QString &text, QRect geometry, QWidget *parent) {
    auto *button = new QPushButton(text, parent);
    button->setObjectName(QLatin1String(name));
    button->setFont(calibri(14));
    button->setGeometry(geometry);
    return button;
}

} // namespace

CoverPanel::CoverPanel(const Session &session, std::function<void(bool)> formEnable,
                       QWidget *parent)
    : OverlayPanel(QStringLiteral("Замена отсутствующих учителей"), QSize(Width, BodyHeight),
                   parent)
    , m_session(session)
    , m_formEnable(std::move(formEnable))
    , m_lessons(new QListWidget(body()))
    , m_candidates(new QListWidget(body()))
    , m_free(new QLabel(body()))
    , m_status(new QLabel(body())) {
    setObjectName(QStringLiteral("Rct_Zamena"));
    // The right column begins 20 pixels past the lessons list: with LessonsWidth 300 it starts at
    // x 320 and is 780 - 320 - 10 = 450 wide.
    const int right = LessonsWidth + 20;
    const int rightWidth = Width - right - 10;
    addLabel(QStringLiteral("Уроки отсутствующих"), QRect(10, 6, LessonsWidth, 24), body());
    addLabel(QStringLiteral("Кем заменить"), QRect(right, 6, rightWidth, 24), body());
    m_lessons->setObjectName(QStringLiteral("ListZamenaUroki"));
    m_lessons->setGeometry(10, ListTop, LessonsWidth, 280);
    m_candidates->setObjectName(QStringLiteral("ListZamenaPredmety"));
    m_candidates->setGeometry(right, ListTop, rightWidth, 200);
    for (QListWidget *list : {m_lessons, m_candidates}) {
        list->setFont(calibri(14));
        // Each list is filtered so Enter, Delete, Esc and the arrows reach eventFilter before the
        // list handles them.
        list->installEventFilter(this);
    }
    m_free->setObjectName(QStringLiteral("LabelZamenaSvobodny"));
    m_free->setFont(calibri(13));
    m_free->setWordWrap(true);
    m_free->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // The free-teacher note begins 6 pixels below the 200-pixel candidates list, at ListTop + 206.
    m_free->setGeometry(right, ListTop + 206, rightWidth, 74);
    m_status->setObjectName(QStringLiteral("LabelZamenaItog"));
    m_status->setFont(calibri(13));
    m_status->setWordWrap(true);
    m_status->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // The status line sits 6 pixels under the 280-pixel lessons list and spans both columns.
    m_status->setGeometry(10, ListTop + 286, Width - 20, 54);

    // With a body of 430 the buttons stand at 384, leaving 12 pixels under their 34-pixel height.
    const int buttonTop = BodyHeight - 46;
    m_cover = addButton("ButtonZamenit", QStringLiteral("Заменить"), QRect(10, buttonTop, 130, 34),
                        body());
    m_drop = addButton("ButtonSnyatUrok", QStringLiteral("Снять урок"),
                       QRect(150, buttonTop, 130, 34), body());
    m_coverAll = addButton("ButtonZamenitVse", QStringLiteral("Заменить всё"),
                           QRect(320, buttonTop, 150, 34), body());
    m_arrange = addButton("ButtonZamenaAvto", QStringLiteral("Автоподбор дня"),
                          QRect(480, buttonTop, 160, 34), body());
    m_close = addButton("ButtonZamenaZakryt", QStringLiteral("Закрыть"),
                        QRect(Width - 130, buttonTop, 120, 34), body());
    m_arrange->setToolTip(QStringLiteral("Закрыть замену и переставить уроки дня автоподбором"));
    // Filtering the buttons lets Enter click whichever one has focus.
    for (QPushButton *button : {m_cover, m_drop, m_coverAll, m_arrange, m_close})
        button->installEventFilter(this);

    connect(m_lessons, &QListWidget::currentRowChanged, this, &CoverPanel::showLesson);
    // A double click on a candidate does the same as the Заменить button.
    connect(m_candidates, &QListWidget::itemDoubleClicked, this, &CoverPanel::chooseCover);
    connect(m_cover, &QPushButton::clicked, this, &CoverPanel::chooseCover);
    connect(m_drop, &QPushButton::clicked, this, &CoverPanel::chooseDrop);
    connect(m_coverAll, &QPushButton::clicked, this, &CoverPanel::coverAllRequested);
    connect(m_arrange, &QPushButton::clicked, this, &CoverPanel::arrangeRequested);
    connect(m_close, &QPushButton::clicked, this, &CoverPanel::close);
    connect(new ClosePicture(QStringLiteral("ImageZamena"), this), &ClosePicture::clicked, this,
            &CoverPanel::close);
}

QString CoverPanel::className(int column) const {
    // Columns count from 1 and mas_Klass from 0, so column 1 reads entry 0; element 1 of that
    // entry is the name shown in the lists.
    return m_session.mas_Klass.value(column - 1).value(1);
}

void CoverPanel::open(const QList<LessonCover> &plan) {
    m_status->clear();
    m_formEnable(false);
    showCentred();
    // After clear, currentRow is -1, so the showPlan call below starts at the first lesson.
    m_lessons->clear();
    showPlan(plan);
    m_lessons->setFocus(Qt::OtherFocusReason);
}

void CoverPanel::showPlan(const QList<LessonCover> &plan) {
    // The row chosen before the refill is saved; -1, nothing chosen, becomes 0.
    const int chosen = qMax(0, m_lessons->currentRow());
    m_plan = plan;
    {
        // Signals are blocked during the rebuild so showLesson does not run for each row change
        // along the way, only once at the end.
        const QSignalBlocker blocker(m_lessons);
        m_lessons->clear();
        for (const LessonCover &cover : plan) {
            QString text = QStringLiteral("%1 урок, ").arg(cover.row) + className(cover.column) +
                           QStringLiteral(" — ") + cover.lesson;
            // A locked lesson is marked as locked even when it also has no candidates.
            if (cover.locked)
                text += QStringLiteral(" (заблокирован)");
            else if (cover.candidates.isEmpty())
                text += QStringLiteral(" (заменить некем)");
            auto *item = new QListWidgetItem(text, m_lessons);
            item->setToolTip(cover.teacher);
        }
    }
    if (!plan.isEmpty()) {
        const QSignalBlocker blocker(m_lessons);
        // The old row is kept but clamped. For example, if row 5 was chosen and the new plan has 3
        // lessons, row 2 is chosen.
        m_lessons->setCurrentRow(qMin(chosen, int(plan.size()) - 1));
    }
    // This call is explicit because the row change above was silent; with an empty plan it
    // receives -1.
    showLesson(m_lessons->currentRow());
}

void CoverPanel::showLesson(int index) {
    m_candidates->clear();
    m_free->clear();
    const bool any = index >= 0 && index < m_plan.size();
    // Заменить всё depends only on the plan having lessons, not on a lesson being chosen.
    m_coverAll->setEnabled(!m_plan.isEmpty());
    if (!any) {
        m_cover->setEnabled(false);
        m_drop->setEnabled(false);
        // An empty plan gets a placeholder line. A bad index with a non-empty plan leaves the
        // candidates list empty.
        if (m_plan.isEmpty()) {
            m_candidates->addItem(QStringLiteral("Все уроки заменены"));
            m_candidates->item(0)->setFlags(Qt::NoItemFlags);
        }
        return;
    }
    const LessonCover &cover = m_plan.at(index);
    // Each line shows the subject, its teachers, their lessons that day and the signed change in
    // idle periods.
    for (const CoverCandidate &candidate : cover.candidates) {
        m_candidates->addItem(candidate.lesson + QStringLiteral(" — ") +
                              candidate.teachers.join(QStringLiteral(", ")) +
                              QStringLiteral("  · уроков %1 · окна %2")
                                  .arg(candidate.lessonsThatDay())
                                  .arg(signedChange(candidate.idleChange)));
    }
    if (cover.candidates.isEmpty()) {
        m_candidates->addItem(cover.locked ? QStringLiteral("Урок заблокирован")
                                           : QStringLiteral("Свободных учителей класса нет"));
        // The placeholder cannot be chosen. chosenCandidate also returns null here, because its
        // row is outside the empty candidate list.
        m_candidates->item(0)->setFlags(Qt::NoItemFlags);
    } else {
        // The first candidate is chosen so that Enter covers at once.
        m_candidates->setCurrentRow(0);
    }
    QStringList free;
    // At most 6 free teachers are named. With 8 free, six names are shown, followed by "…".
    for (const FreeTeacher &teacher : cover.freeTeachers.mid(0, 6))
        free << teacher.name + QStringLiteral(" (уроков %1)").arg(teacher.lessonsThatDay);
    if (!free.isEmpty()) {
        m_free->setText(
            QStringLiteral("Свободны, но не ведут уроков в ") + className(cover.column) +
            QStringLiteral(": ") + free.join(QStringLiteral(", ")) +
            (cover.freeTeachers.size() > free.size() ? QStringLiteral("…") : QString()));
    }
    m_cover->setEnabled(!cover.candidates.isEmpty());
    // Снять урок works for any unlocked lesson, even one with no candidates.
    m_drop->setEnabled(!cover.locked);
    // This is emitted only for a real lesson, after both lists and the buttons are updated.
    Q_EMIT lessonShown(cover.row, cover.column);
}

const LessonCover *CoverPanel::chosenLesson() const {
    const int index = m_lessons->currentRow();
    return index >= 0 && index < m_plan.size() ? &m_plan.at(index) : nullptr;
}

const CoverCandidate *CoverPanel::chosenCandidate() const {
    const LessonCover *cover = chosenLesson();
    const int index = m_candidates->currentRow();
    // A placeholder row or an empty list gives null, so chooseCover does nothing.
    if (!cover || index < 0 || index >= cover->candidates.size())
        return nullptr;
    return &cover->candidates.at(index);
}

void CoverPanel::chooseCover() {
    const LessonCover *cover = chosenLesson();
    const CoverCandidate *candidate = chosenCandidate();
    if (cover && candidate)
        Q_EMIT coverChosen(cover->row, cover->column, candidate->lesson);
}

void CoverPanel::chooseDrop() {
    const LessonCover *cover = chosenLesson();
    // The lock is checked again because the Delete key reaches this without regard to the button's
    // state.
    if (cover && !cover->locked)
        Q_EMIT dropRequested(cover->row, cover->column);
}

void CoverPanel::setStatus(const QString &text) {
    m_status->setText(text);
}

void CoverPanel::close() {
    // Close, the close picture and Esc all lead here, so the guard keeps formEnable(true) and
    // closed to one call per opening.
    if (isHidden())
        return;
    hide();
    m_formEnable(true);
    Q_EMIT closed();
}

bool CoverPanel::eventFilter(QObject *watched, QEvent *event) {
    // The window itself is watched too, for its size; only the panel's own keys count.
    if (event->type() != QEvent::KeyPress || watched == parentWidget())
        return OverlayPanel::eventFilter(watched, event);
    // Only key presses get here, on a list or a button.
    const int key = static_cast<QKeyEvent *>(event)->key();
    const bool inList = watched == m_lessons || watched == m_candidates;
    if (key == Qt::Key_Escape) {
        close();
        return true;
    }
    const bool enter = key == Qt::Key_Return || key == Qt::Key_Enter;
    // Enter in either list, even the lessons list, covers the chosen lesson with the chosen
    // candidate.
    if (inList && enter) {
        chooseCover();
        return true;
    }
    // Enter on a focused button clicks it, since the buttons carry this filter.
    if (auto *button = qobject_cast<QPushButton *>(watched); button && enter) {
        button->click();
        return true;
    }
    // Delete in either list takes the chosen lesson out.
    if (inList && key == Qt::Key_Delete) {
        chooseDrop();
        return true;
    }
    // Right and Left move focus between the lists; Up and Down fall through to the list itself.
    if (watched == m_lessons && key == Qt::Key_Right) {
        m_candidates->setFocus(Qt::OtherFocusReason);
        return true;
    }
    if (watched == m_candidates && key == Qt::Key_Left) {
        m_lessons->setFocus(Qt::OtherFocusReason);
        return true;
    }
    return OverlayPanel::eventFilter(watched, event);
}

} // namespace kranvel
