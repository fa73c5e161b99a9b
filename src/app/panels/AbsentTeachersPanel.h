#pragma once

#include "app/panels/OverlayPanel.h"

#include <functional>

class QListWidget;
class QPushButton;

namespace kranvel {

// "Отсутствуют…": the teachers of the school with a tick for each one absent on the date
// edited. Space ticks the current teacher, Enter is "Готово", Esc closes without a change.
class AbsentTeachersPanel : public OverlayPanel {
    Q_OBJECT
public:
    // formEnable enables (true) or disables (false) the rest of the window.
    AbsentTeachersPanel(std::function<void(bool)> formEnable, QWidget *parent);

    // Lists teachers, ticks those of absent and makes current the one named current.
    void open(const QStringList &teachers, const QStringList &absent, const QString &current);
    // The ticked teachers, in the order of the list.
    QStringList ticked() const;

    QListWidget *list() const { return m_list; }
    QPushButton *doneButton() const { return m_done; }

Q_SIGNALS:
    // "Готово": the ticks are to be taken.
    void done(const QStringList &absent);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void close(bool take);

    std::function<void(bool)> m_formEnable;
    QListWidget *m_list;
    QPushButton *m_done;
};

} // namespace kranvel
