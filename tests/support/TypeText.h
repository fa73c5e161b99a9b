#pragma once

#include <QCoreApplication>
#include <QKeyEvent>
#include <QWidget>

namespace kranvel::test {

// Types text into a widget character by character, Cyrillic included, as a press and a
// release of each key (QTest::keyClicks knows only ASCII).
inline void typeText(QWidget *widget, const QString &text) {
    for (const QChar ch : text) {
        QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(ch));
        QCoreApplication::sendEvent(widget, &press);
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, QString(ch));
        QCoreApplication::sendEvent(widget, &release);
    }
}

} // namespace kranvel::test
