#pragma once

#include <QUrl>
#include <QWidget>

namespace kranvel {

class GuideBrowser;

// The user's guide, shown by F1: the Markdown text of docs/guide.md with its pictures, as
// built into the program, in a window of its own beside the main window.
class GuideWindow : public QWidget {
    Q_OBJECT
public:
    explicit GuideWindow(QWidget *parent);

    static QUrl source() { return QUrl(QStringLiteral("qrc:/guide/guide.md")); }
    static QString title() { return QStringLiteral("Кранвель — руководство пользователя"); }

    GuideBrowser *browser() const { return m_browser; }

    // Shows the guide in front, loading it the first time.
    void open();

private:
    GuideBrowser *m_browser;
};

} // namespace kranvel
