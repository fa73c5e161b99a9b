#pragma once

#include <QTextBrowser>

namespace kranvel {

// A text browser for the user's guide: pictures wider than the page are shown scaled down
// to the page's width, so a screenshot never needs a horizontal scroll; a link to a section
// ("#клавиши") goes to its heading, other links open in the desktop's browser.
class GuideBrowser : public QTextBrowser {
    Q_OBJECT
public:
    static constexpr int MaxPictureWidth = 860;

    explicit GuideBrowser(QWidget *parent);

    QVariant loadResource(int type, const QUrl &name) override;

    // Scrolls the heading whose link name is fragment to the top; false when there is none.
    // A heading's link name is its text in lower case, spaces as "-", punctuation left out.
    bool showSection(const QString &fragment);
    static QString sectionName(const QString &heading);

private:
    void followLink(const QUrl &url);
};

} // namespace kranvel
