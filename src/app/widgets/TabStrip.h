#pragma once

#include "model/Colors.h"
#include "model/Session.h"

#include <QFrame>

class QLabel;

namespace kranvel {

// One tab button of the strip: 100 x 25, filled FF0061B0 with a white caption when active,
// FFE0E0E0 with a black caption otherwise.
class TabButton : public QFrame {
    Q_OBJECT
public:
    TabButton(const QString &name, const QString &captionName, const QString &caption,
              QWidget *parent);

    void setActive(bool active);
    bool isActive() const { return m_fill == colors::Active; }
    Argb fill() const { return m_fill; }
    QLabel *caption() const { return m_caption; }

Q_SIGNALS:
    void clicked();

protected:
    void mouseReleaseEvent(QMouseEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void applyLook();

    QLabel *m_caption;
    Argb m_fill = colors::Inactive;
};

// The tab strip Rct_Tab: "Расписание", "Сетка", "Нагрузка", "Настройки".
class TabStrip : public QFrame {
    Q_OBJECT
public:
    static constexpr int Height = 25;

    explicit TabStrip(QWidget *parent);

    TabButton *button(Mode mode) const;
    // Colours the tab of mode active and the three others inactive.
    void setActiveMode(Mode mode);

Q_SIGNALS:
    void tabClicked(kranvel::Mode mode);

private:
    TabButton *m_timetable;
    TabButton *m_template;
    TabButton *m_load;
    TabButton *m_settings;
};

} // namespace kranvel
