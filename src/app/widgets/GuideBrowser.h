#pragma once

#include <QTextBrowser>

namespace kranvel {

// A text browser for the user's guide: pictures wider than the page are shown scaled down
// to the page's width, so a screenshot never needs a horizontal scroll.
class GuideBrowser : public QTextBrowser {
    Q_OBJECT
public:
    static constexpr int MaxPictureWidth = 860;

    explicit GuideBrowser(QWidget *parent);

    QVariant loadResource(int type, const QUrl &name) override;
};

} // namespace kranvel
