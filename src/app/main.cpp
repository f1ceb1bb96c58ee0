#include "app/startup.h"
#include "platform/instancelock.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    // Only one copy runs at a time: a second one ends at once, silently, whatever its
    // arguments. Any other outcome of the lock lets start-up go on.
    static kevo::platform::InstanceLock lock(QStringLiteral("DaredavMuteksi"));
    if (!lock.tryAcquire() && lock.heldElsewhere())
        return 0;

    QApplication app(argc, argv);
    return kevo::app::runApplication(app);
}
