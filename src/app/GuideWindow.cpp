#include "app/GuideWindow.h"

#include "app/widgets/GuideBrowser.h"

#include <QTextDocument>
#include <QVBoxLayout>

namespace kranvel {

GuideWindow::GuideWindow(QWidget *parent)
    : QWidget(parent, Qt::Window)
    , m_browser(new GuideBrowser(this)) {
    setObjectName(QStringLiteral("GuideWindow"));
    m_browser->setObjectName(QStringLiteral("GuideText"));
    setWindowTitle(title());
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_browser);
    resize(920, 720);
}

void GuideWindow::open() {
    if (m_browser->source().isEmpty())
        m_browser->setSource(source(), QTextDocument::MarkdownResource);
    show();
    raise();
    activateWindow();
}

} // namespace kranvel
