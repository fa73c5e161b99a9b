/*
 * An overlay table listing each teacher with a lesson count. open() fills it and disables the rest
 * of the window through formEnable. The close picture hides the panel and enables the window
 * again, so the two calls come in pairs.
 */
#include "app/panels/TeacherHoursPanel.h"

#include "app/widgets/ClosePicture.h"
#include "app/widgets/ReportGrid.h"

#include <QLabel>

namespace kranvel {

namespace {

constexpr int Width = 291;
constexpr int Height = 502;

} // namespace

TeacherHoursPanel::TeacherHoursPanel(std::function<void(bool)> formEnable, QWidget *parent)
    : OverlayPanel(QStringLiteral("Количество часов в день"), QSize(Width, Height - TitleHeight),
                   parent)
    , m_formEnable(std::move(formEnable))
    , m_table(new ReportGrid(QStringLiteral("StringGrid2"), body())) {
    setObjectName(QStringLiteral("Rct_KolUrUch"));
    titleLabel()->setObjectName(QStringLiteral("Label15"));
    connect(new ClosePicture(QStringLiteral("Image10"), this), &ClosePicture::clicked, this,
            &TeacherHoursPanel::Image10Click);
    // An 8-pixel margin on every side: the table is 291 − 16 = 275 wide and fills the body's
    // height less 16.
    m_table->setGeometry(8, 8, Width - 16, Height - TitleHeight - 16);
}

void TeacherHoursPanel::open(const QList<TeacherHours> &rows) {
    QList<QStringList> texts;
    for (const TeacherHours &row : rows)
        texts << QStringList{row.name, QString::number(row.lessons)};
    m_table->setTable({QStringLiteral("Учитель"), QStringLiteral("Кол-во часов")}, texts,
                      {170, 90});
    // The rest of the window is disabled before the panel appears, so it cannot be used while the
    // panel is open.
    m_formEnable(false);
    showCentred();
}

void TeacherHoursPanel::Image10Click() {
    // Hides the panel first, then enables the window again, reversing the order used in open().
    hide();
    m_formEnable(true);
}

} // namespace kranvel
