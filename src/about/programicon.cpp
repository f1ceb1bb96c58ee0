/*
 * Builds the program icon from seven bundled PNG resources, one for each square pixel size.
 */
#include "about/programicon.h"

namespace kevo::about {

QIcon programIcon()
{
    QIcon icon;
    for (const int size : {16, 24, 32, 48, 64, 128, 256})
        icon.addFile(QStringLiteral(":/about/kevo-%1.png").arg(size), QSize(size, size));
    return icon;
}

} // namespace kevo::about
