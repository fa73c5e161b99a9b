#pragma once

#include <QHeaderView>

namespace kranvel {

// The drawn column headers of the load grid and the report tables: SG_zagol_fon fill, white
// bottom and right edges, the caption in SG_zagol_text, size 12, centred in the header moved
// 4 pixels to the right; a caption too wide for its column is drawn in a smaller size.
class LoadGridHeader : public QHeaderView {
    Q_OBJECT
public:
    explicit LoadGridHeader(QWidget *parent);

protected:
    void paintSection(QPainter *painter, const QRect &rect, int logicalIndex) const override;
};

} // namespace kranvel
