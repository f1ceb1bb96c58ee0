#pragma once

#include <QString>

namespace kevo::dbctrls {

// A declared grid column: the field it shows, its title (empty: the field's display label)
// and its width in pixels (0: from the field's width and the title).
struct GridColumn {
    GridColumn() = default;
    GridColumn(QString fieldName, QString columnTitle = {}, int pixelWidth = 0)
        : field(std::move(fieldName))
        , title(std::move(columnTitle))
        , width(pixelWidth)
    {
    }

    QString field;
    QString title;
    int width = 0;
};

} // namespace kevo::dbctrls
