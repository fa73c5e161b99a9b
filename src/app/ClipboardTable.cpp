#include "app/ClipboardTable.h"

#include "reports/HtmlClipboard.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>

namespace kranvel {

QMimeData *tableMimeData(const QString &AStr, const QString &plainText) {
    auto *data = new QMimeData;
#ifdef Q_OS_WIN
    Q_UNUSED(plainText);
    // The raw buffer under the registered clipboard format of that name.
    const QByteArray buffer = htmlClipboardBuffer(AStr);
    if (!buffer.isEmpty()) {
        data->setData(QStringLiteral("application/x-qt-windows-mime;value=\"HTML Format\""),
                      buffer);
        return data;
    }
    // Too long for the six digits of the header: Qt writes its own header instead.
    data->setHtml(AStr);
#else
    data->setHtml(AStr);
    data->setText(plainText);
#endif
    return data;
}

void StrToClipboard(const QString &AStr, const QString &plainText) {
    QGuiApplication::clipboard()->setMimeData(tableMimeData(AStr, plainText));
}

} // namespace kranvel
